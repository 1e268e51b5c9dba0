// The casino roulette wheel: a small ray marcher renders the wheel seen from
// above at a slant, with soft shadows and chrome that mirrors the room, and
// the result is dithered onto the colour cube like an old web photograph.
#include "dither.h"
#include "drawing.h"

#include <QVector3D>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace images {

namespace {

using Vec = QVector3D;

constexpr int width = 270;
constexpr int height = 189;
constexpr float pi = std::numbers::pi_v<float>;

// Lengths are in wheel units: the pockets' mid-line has a radius of about
// 1; z is up, and +y points away from the camera.
constexpr int pocketCount = 38;
constexpr float zeroAngle = 0.4184f; // the green 0, on the right
constexpr float pocketAngle = 2 * pi / pocketCount;
constexpr int ballPocket = 15;
constexpr float ballRadius = 0.045f;
constexpr float armHeight = 0.924f;
constexpr float armLength = 0.338f;
constexpr float armAngle = 0.066f;
constexpr float tableLevel = 0.22f; // the wood around the wheel
constexpr float clothLevel = 0.17f; // the betting layout, set lower

// Clockwise from the single zero, as on an American wheel; 0 and 00 face
// each other.
constexpr std::array<const char *, pocketCount> pocketNumbers = {
    "0",  "28", "9",  "26", "30", "11", "7",  "20", "32", "17", "5",  "22", "34",
    "15", "3",  "24", "36", "13", "1",  "00", "27", "10", "25", "29", "12", "8",
    "19", "31", "18", "6",  "21", "33", "16", "4",  "23", "35", "14", "2",
};

// 3 x 5 digits, a row of three bits per line from the top.
constexpr std::array<int, 10> digitRows = {
    0b111'101'101'101'111, 0b010'110'010'010'111, 0b111'001'111'100'111, 0b111'001'111'001'111,
    0b101'101'111'001'001, 0b111'100'111'001'111, 0b111'100'111'101'111, 0b111'001'001'001'001,
    0b111'101'111'101'111, 0b111'101'111'001'111,
};

enum class Surface { Cloth, Table, Bowl, Rotor, Pockets, Chrome, Ball };

struct Probe {
    float distance;
    Surface surface;
};

float clamp01(float v)
{
    return std::clamp(v, 0.f, 1.f);
}

float smooth(float edge0, float edge1, float v)
{
    const float t = clamp01((v - edge0) / (edge1 - edge0));
    return t * t * (3 - 2 * t);
}

Vec mix(const Vec &a, const Vec &b, float t)
{
    return a + (b - a) * t;
}

// Value noise on an integer lattice, with a fixed hash: no randomness.
float lattice(int x, int y)
{
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.f;
}

float noise(float x, float y)
{
    const float fx = std::floor(x);
    const float fy = std::floor(y);
    const int ix = int(fx);
    const int iy = int(fy);
    const float tx = (x - fx) * (x - fx) * (3 - 2 * (x - fx));
    const float ty = (y - fy) * (y - fy) * (3 - 2 * (y - fy));
    const float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
    const float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

// A pinhole camera above the near side of the wheel, looking down at 56
// degrees and rolled a little, so that the ring comes out as a tilted oval.
// Placed so that the zero pockets, the ball and the turret land where the
// picture wants them.
struct Camera {
    Vec position;
    Vec forward;
    Vec right{1, 0, 0};
    Vec down;
    float focal = 731.7f;
    float centreX = 133.2f;
    float centreY = 91.9f;
    float roll = 0.153f;

    Camera()
    {
        const float elevation = 0.9797f;
        forward = Vec(0, std::cos(elevation), -std::sin(elevation));
        down = -Vec(0, std::sin(elevation), std::cos(elevation));
        position = Vec(0.092f, 0.224f, 0) - forward * 7.925f;
    }

    Vec ray(float px, float py) const
    {
        const float dx = px - centreX;
        const float dy = py - centreY;
        const float x = std::cos(roll) * dx + std::sin(roll) * dy;
        const float y = -std::sin(roll) * dx + std::cos(roll) * dy;
        return (forward + right * (x / focal) + down * (y / focal)).normalized();
    }

    // Where the ray through a pixel meets the level z.
    Vec onLevel(float px, float py, float z) const
    {
        const Vec dir = ray(px, py);
        return position + dir * ((z - position.z()) / dir.z());
    }
};

const Camera &camera()
{
    static const Camera c;
    return c;
}

float cross(const Vec &a, const Vec &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// The table's cloth-covered betting layout, one corner of which reaches into
// the top right of the picture; wood surrounds the wheel elsewhere.
struct Layout {
    Vec corner;
    Vec toTop;
    Vec toRight;

    Layout()
    {
        corner = camera().onLevel(238, 57, tableLevel);
        toTop = camera().onLevel(233, 0, tableLevel) - corner;
        toRight = camera().onLevel(272, 63, tableLevel) - corner;
    }

    bool covers(const Vec &p) const
    {
        const Vec d = p - corner;
        return cross(toTop, d) * cross(toTop, toRight) > 0 && cross(toRight, d) * cross(toRight, toTop) > 0;
    }
};

const Layout &layout()
{
    static const Layout l;
    return l;
}

// The height of the wheel's surface, a solid of revolution, by radius.
float wheelHeight(float r)
{
    if (r < 0.72f) // the rotor's cone, rising to the turret
        return 0.04f + 0.16f * std::pow(1 - std::max(r - 0.1f, 0.f) / 0.62f, 1.6f);
    if (r < 0.78f) // a lip around the pockets
        return 0.04f + 0.012f * std::sin((r - 0.72f) / 0.06f * pi);
    if (r < 1.02f) // the pocket floors, and the slope up to the numbers
        return 0.04f - 0.04f * smooth(0.78f, 0.8f, r) + 0.03f * smooth(0.99f, 1.02f, r);
    if (r < 1.085f)
        return 0.03f;
    if (r < 1.125f) // the rotor's chrome edge
        return 0.03f + 0.02f * std::sin((r - 1.085f) / 0.04f * pi);
    if (r < 1.165f) // the gap between the turning rotor and the bowl
        return -0.02f;
    if (r < 1.42f) // the lower track, where the diamonds sit
        return (r - 1.165f) / 0.255f * 0.1f;
    if (r < 1.6f) { // the ball track, hollowed
        const float t = (r - 1.42f) / 0.18f;
        return 0.1f + 0.14f * t * t;
    }
    if (r < 1.76f) { // the rounded rim
        const float t = (r - 1.6f) / 0.16f;
        return 0.24f + 0.05f * std::sin(t * pi) - 0.02f * t;
    }
    if (r < 1.79f) // a groove between the bowl and the table
        return 0.19f;
    return tableLevel;
}

Surface wheelSurface(float r)
{
    if (r < 0.78f)
        return Surface::Rotor;
    if (r < 1.085f)
        return Surface::Pockets;
    if (r < 1.125f)
        return Surface::Chrome;
    if (r < 1.79f)
        return Surface::Bowl;
    return Surface::Table;
}

float sphere(const Vec &p, const Vec &centre, float radius)
{
    return (p - centre).length() - radius;
}

float capsule(const Vec &p, const Vec &a, const Vec &b, float radius)
{
    const Vec ab = b - a;
    const float t = clamp01(Vec::dotProduct(p - a, ab) / ab.lengthSquared());
    return (p - (a + ab * t)).length() - radius;
}

Vec knobCentre(int arm)
{
    const float a = armAngle + arm * pi / 2;
    return Vec(armLength * std::cos(a), armLength * std::sin(a), armHeight - 0.02f);
}

// The chrome turret: a domed cup on the cone, a stem, and four arms with
// a knob at each end.
float turret(const Vec &p)
{
    const float rho = std::hypot(p.x(), p.y());
    if (rho > 0.45f || p.z() > 1.1f)
        return std::max(rho - 0.42f, p.z() - 1.05f);
    const Vec cupRadii(0.15f, 0.15f, 0.12f);
    const Vec q = (p - Vec(0, 0, 0.15f)) / cupRadii;
    const float k0 = q.length();
    const float k1 = (q / cupRadii).length();
    float d = k0 * (k0 - 1) / k1;
    d = std::min(d, sphere(p, Vec(0, 0, 0.3f), 0.05f));
    d = std::min(d, capsule(p, Vec(0, 0, 0.3f), Vec(0, 0, armHeight + 0.05f), 0.027f));
    d = std::min(d, sphere(p, Vec(0, 0, 0.5f), 0.042f));
    d = std::min(d, sphere(p, Vec(0, 0, armHeight), 0.045f));
    d = std::min(d, sphere(p, Vec(0, 0, armHeight + 0.08f), 0.035f));
    for (int arm = 0; arm < 4; ++arm) {
        d = std::min(d, capsule(p, Vec(0, 0, armHeight), knobCentre(arm), 0.021f));
        d = std::min(d, sphere(p, knobCentre(arm), 0.05f));
    }
    return d;
}

// Eight metal diamonds on the lower track, lying alternately along and
// across it.
float diamonds(const Vec &p)
{
    const float r = std::hypot(p.x(), p.y());
    if (r < 1.22f || r > 1.36f || p.z() > 0.1f)
        return std::max(std::abs(r - 1.29f) - 0.06f, p.z() - 0.09f);
    const float step = pi / 4;
    const float angle = std::atan2(p.y(), p.x()) - 0.2f;
    const float k = std::round(angle / step);
    const float along = r * (angle - k * step);
    const bool radial = int(k) % 2 == 0;
    const float a = std::abs(r - 1.29f) / (radial ? 0.07f : 0.03f);
    const float b = std::abs(along) / (radial ? 0.03f : 0.07f);
    const float c = std::abs(p.z() - wheelHeight(1.29f)) / 0.014f;
    return (a + b + c - 1) * 0.014f * 0.5f;
}

Vec ballCentre()
{
    const float angle = zeroAngle - (ballPocket - 0.1f) * pocketAngle;
    return Vec(0.915f * std::cos(angle), 0.915f * std::sin(angle), ballRadius + 0.002f);
}

Probe scene(const Vec &p)
{
    const float r = std::hypot(p.x(), p.y());
    const bool cloth = layout().covers(p);
    // Half the height above the surface: never further than the surface
    // itself, however steep its slopes.
    Probe best{(p.z() - (cloth ? clothLevel : wheelHeight(r))) * 0.5f, cloth ? Surface::Cloth : wheelSurface(r)};
    const auto consider = [&best](float distance, Surface surface) {
        if (distance < best.distance)
            best = {distance, surface};
    };
    consider(turret(p), Surface::Chrome);
    consider(diamonds(p), Surface::Chrome);
    consider(sphere(p, ballCentre(), ballRadius), Surface::Ball);
    return best;
}

Vec normalAt(const Vec &p)
{
    const float h = 0.002f;
    const auto d = [](const Vec &q) { return scene(q).distance; };
    return Vec(d(p + Vec(h, 0, 0)) - d(p - Vec(h, 0, 0)), d(p + Vec(0, h, 0)) - d(p - Vec(0, h, 0)),
               d(p + Vec(0, 0, h)) - d(p - Vec(0, 0, h)))
        .normalized();
}

const Vec keyLight = Vec(-0.35f, 0.45f, 0.82f).normalized();
const Vec fillLight = Vec(0.6f, -0.2f, 0.75f).normalized();

// The room as the chrome mirrors it: a bright lit ceiling, a darker band
// below it, warm walls at eye level, the floor and a lamp above the wheel.
Vec environment(const Vec &dir)
{
    const float up = dir.z();
    const Vec wall(0.55f, 0.5f, 0.45f);
    Vec c = up > 0 ? mix(mix(wall, Vec(0.3f, 0.29f, 0.29f), smooth(0, 0.25f, up)), Vec(0.78f, 0.78f, 0.8f),
                         smooth(0.3f, 0.6f, up))
                   : mix(wall, Vec(0.3f, 0.24f, 0.2f), smooth(0, 0.3f, -up));
    c += Vec(1, 0.97f, 0.9f) * (1.8f * std::pow(std::max(Vec::dotProduct(dir, keyLight), 0.f), 40.f));
    c += Vec(0.8f, 0.85f, 0.9f) * (0.6f * std::pow(std::max(Vec::dotProduct(dir, fillLight), 0.f), 6.f));
    return c;
}

float softShadow(const Vec &from, const Vec &dir)
{
    float light = 1;
    float t = 0.01f;
    for (int i = 0; i < 48 && t < 2; ++i) {
        const float d = scene(from + dir * t).distance;
        if (d < 0.0005f)
            return 0;
        light = std::min(light, 12 * d / t);
        t += std::max(d, 0.006f);
    }
    return clamp01(light);
}

// The colour of the pocket and number ring, with its metal frets and the
// tiny numbers. Sets *metal where a fret is hit.
Vec pocketColour(const Vec &p, float r, bool *metal)
{
    const float angle = std::atan2(p.y(), p.x());
    const float fromZero = std::remainder(zeroAngle - angle, 2 * pi);
    const float slot = fromZero / pocketAngle;
    const int pocket = (int(std::round(slot)) % pocketCount + pocketCount) % pocketCount;
    const float across = (slot - std::round(slot)) * pocketAngle * r; // clockwise from the middle
    const float toFret = pocketAngle * r / 2 - std::abs(across);
    if (toFret < (r < 1.02f ? 0.009f : 0.003f)) {
        *metal = true;
        return {};
    }
    *metal = false;
    // 0 and 00 are green; red and black alternate between them.
    Vec c = pocket % 19 == 0 ? Vec(0.02f, 0.5f, 0.12f) : pocket % 2 == 0 ? Vec(0.72f, 0.04f, 0.03f)
                                                                          : Vec(0.04f, 0.04f, 0.04f);
    if (r < 1.02f)
        return c;
    // Numbers in the band, their tops to the outside.
    const char *text = pocketNumbers[pocket];
    const int digits = text[1] ? 2 : 1;
    const float cell = 0.0115f;
    const int column = int(std::floor(across / cell + (4 * digits - 1) / 2.f));
    const int row = int(std::floor((1.078f - r) / cell));
    if (column < 0 || column >= 4 * digits - 1 || row < 0 || row >= 5 || column % 4 == 3)
        return c;
    const int bits = digitRows[text[column / 4] - '0'];
    if (bits >> ((4 - row) * 3 + (2 - column % 4)) & 1)
        c = Vec(0.85f, 0.8f, 0.62f);
    return c;
}

Vec woodGrain(float along, float across, const Vec &light, const Vec &dark)
{
    const float wobble = 2.5f * noise(along * 3, across * 2) + noise(along * 40, across * 8);
    const float rings = 0.5f + 0.5f * std::sin(across * 110 + wobble * 3);
    const float streak = noise(along * 2.5f, across * 25);
    return mix(dark, light, clamp01(0.3f + 0.35f * rings * rings + 0.4f * streak));
}

Vec shade(const Vec &p, const Vec &view, Surface surface)
{
    Vec n = normalAt(p);
    const float r = std::hypot(p.x(), p.y());
    const float angle = std::atan2(p.y(), p.x());
    Vec albedo;
    float gloss = 0;
    float shine = 0.3f;
    bool metal = surface == Surface::Chrome;
    switch (surface) {
    case Surface::Cloth:
        albedo = Vec(0.03f, 0.2f, 0.07f) * (0.85f + 0.3f * noise(p.x() * 300, p.y() * 300));
        shine = 0;
        break;
    case Surface::Table:
        albedo = woodGrain(p.y(), p.x() + 0.2f * p.y(), Vec(0.62f, 0.3f, 0.1f), Vec(0.34f, 0.14f, 0.04f));
        gloss = 0.06f;
        break;
    case Surface::Bowl:
        // Darker on the lower track, lightest on the polished ball track,
        // darker again on the rim.
        if (r < 1.42f)
            albedo = woodGrain(angle * 1.6f, r, Vec(0.66f, 0.33f, 0.11f), Vec(0.46f, 0.2f, 0.06f));
        else if (r < 1.6f)
            albedo = woodGrain(angle * 1.6f, r, Vec(0.88f, 0.5f, 0.2f), Vec(0.66f, 0.33f, 0.11f));
        else
            albedo = woodGrain(angle * 1.6f, r, Vec(0.6f, 0.28f, 0.09f), Vec(0.4f, 0.17f, 0.05f));
        if (r < 1.165f || r > 1.76f)
            albedo *= 0.35f; // deep in a groove
        gloss = r > 1.42f && r < 1.6f ? 0.14f : 0.07f;
        break;
    case Surface::Rotor:
        albedo = woodGrain(angle * 1.3f, r * 0.8f, Vec(0.7f, 0.34f, 0.11f), Vec(0.38f, 0.16f, 0.05f));
        gloss = 0.08f;
        break;
    case Surface::Pockets:
        albedo = pocketColour(p, r, &metal);
        gloss = 0.06f;
        shine = 0.4f;
        if (metal) // a fret's rounded top catches the light across it
            n = (n + Vec(-std::sin(angle), std::cos(angle), 0) * 0.5f).normalized();
        break;
    case Surface::Ball:
        albedo = Vec(0.95f, 0.95f, 0.93f);
        shine = 0.6f;
        gloss = 0.05f;
        break;
    case Surface::Chrome:
        break;
    }
    const Vec reflected = view - n * (2 * Vec::dotProduct(view, n));
    const Vec from = p + n * 0.004f;
    const float shadow = softShadow(from, keyLight);
    const float key = std::max(Vec::dotProduct(n, keyLight), 0.f) * shadow;
    const float fill = std::max(Vec::dotProduct(n, fillLight), 0.f);
    const Vec halfway = (keyLight - view).normalized();
    const float highlight = std::pow(std::max(Vec::dotProduct(n, halfway), 0.f), 90.f) * shadow;
    if (metal)
        return environment(reflected) * 0.9f + Vec(1, 1, 1) * (1.5f * highlight);
    const float facing = 1 - std::max(-Vec::dotProduct(view, n), 0.f);
    const float fresnel = gloss + (1 - gloss) * std::pow(facing, 5.f) * 0.5f;
    const Vec lit = albedo * (0.3f + 0.1f * n.z() + 0.85f * key + 0.3f * fill);
    const Vec mirrored = environment(reflected) * (fresnel * (0.4f + 0.6f * shadow));
    return lit + mirrored + Vec(1, 0.97f, 0.9f) * (shine * highlight);
}

Vec trace(const Vec &dir)
{
    const Camera &cam = camera();
    float t = (cam.position.z() - 1.1f) / -dir.z();
    for (int i = 0; i < 400; ++i) {
        const Vec p = cam.position + dir * t;
        const Probe probe = scene(p);
        if (probe.distance < 0.0006f)
            return shade(p, dir, probe.surface);
        t += probe.distance;
    }
    return {};
}

} // namespace

QImage rouletteWheelDrawing()
{
    // Three by three rays a pixel smooth the edges as a lens would.
    constexpr int samples = 3;
    std::vector<Colour> pixels(std::size_t(width) * height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Vec sum;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const float px = x + (sx + 0.5f) / samples - 0.5f;
                    const float py = y + (sy + 0.5f) / samples - 0.5f;
                    sum += trace(camera().ray(px, py));
                }
            }
            // A lens darkens the corners a little.
            const float dx = (x - width / 2.f) / width;
            const float dy = (y - height / 2.f) / height;
            const Vec c = sum / float(samples * samples) * (1 - 0.5f * (dx * dx + dy * dy));
            pixels[std::size_t(y) * width + x] = {255 * clamp01(c.x()), 255 * clamp01(c.y()), 255 * clamp01(c.z())};
        }
    }
    return ditherOntoCube(pixels, width, height, 61);
}

} // namespace images
