#include "dither.h"

#include <algorithm>

namespace images {

namespace {

constexpr int cubeColours = 216;

Colour cubeColour(int index)
{
    return {float(index / 36 * 51), float(index / 6 % 6 * 51), float(index % 6 * 51)};
}

// The eye is most sensitive to green and least to blue.
float distance(const Colour &a, const Colour &b)
{
    const float dr = a.red - b.red;
    const float dg = a.green - b.green;
    const float db = a.blue - b.blue;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int nearest(const Colour &colour, const std::vector<int> &palette)
{
    int best = palette.front();
    float bestDistance = distance(colour, cubeColour(best));
    for (const int index : palette) {
        const float d = distance(colour, cubeColour(index));
        if (d < bestDistance) {
            best = index;
            bestDistance = d;
        }
    }
    return best;
}

struct Bin {
    Colour colour;
    float weight = 0;
};

// The picture's colours gathered in bins of 8 levels a channel, each with
// its mean colour and its number of pixels.
std::vector<Bin> histogram(const std::vector<Colour> &pixels)
{
    std::vector<Bin> bins(32 * 32 * 32);
    for (const Colour &c : pixels) {
        const auto level = [](float channel) { return std::clamp(int(channel), 0, 255) / 8; };
        Bin &bin = bins[level(c.red) * 1024 + level(c.green) * 32 + level(c.blue)];
        bin.colour.red += c.red;
        bin.colour.green += c.green;
        bin.colour.blue += c.blue;
        ++bin.weight;
    }
    std::erase_if(bins, [](const Bin &bin) { return bin.weight == 0; });
    for (Bin &bin : bins)
        bin.colour = {bin.colour.red / bin.weight, bin.colour.green / bin.weight, bin.colour.blue / bin.weight};
    return bins;
}

// Cube colours in the order that covers the picture best: each next one
// lowers most the squared error of showing every pixel in its nearest
// colour so far. Small areas of a colour far from the rest (a green
// pocket, a white ball) still win their colours early.
std::vector<int> coverageOrder(const std::vector<Colour> &pixels, int count)
{
    const std::vector<Bin> bins = histogram(pixels);
    std::vector<float> error(bins.size(), distance({}, {255, 255, 255}));
    std::vector<bool> taken(cubeColours, false);
    std::vector<int> order;
    while (int(order.size()) < count) {
        int best = 0;
        double bestGain = -1;
        for (int index = 0; index < cubeColours; ++index) {
            if (taken[index])
                continue;
            double gain = 0;
            for (std::size_t i = 0; i < bins.size(); ++i)
                gain += bins[i].weight * std::max(0.f, error[i] - distance(bins[i].colour, cubeColour(index)));
            if (gain > bestGain) {
                best = index;
                bestGain = gain;
            }
        }
        taken[best] = true;
        order.push_back(best);
        for (std::size_t i = 0; i < bins.size(); ++i)
            error[i] = std::min(error[i], distance(bins[i].colour, cubeColour(best)));
    }
    return order;
}

// Floyd-Steinberg error diffusion, serpentine so that the error does not
// drift to one side. Returns the cube index chosen for each pixel.
std::vector<int> diffuse(const std::vector<Colour> &pixels, int width, int height,
                         const std::vector<int> &palette)
{
    std::vector<Colour> work = pixels;
    std::vector<int> chosen(pixels.size());
    const auto spread = [&](int x, int y, const Colour &error, float share) {
        if (x < 0 || x >= width || y >= height)
            return;
        Colour &c = work[std::size_t(y) * width + x];
        c.red += error.red * share;
        c.green += error.green * share;
        c.blue += error.blue * share;
    };
    for (int y = 0; y < height; ++y) {
        const int step = y % 2 == 0 ? 1 : -1;
        for (int i = 0; i < width; ++i) {
            const int x = step > 0 ? i : width - 1 - i;
            Colour &c = work[std::size_t(y) * width + x];
            c = {std::clamp(c.red, 0.f, 255.f), std::clamp(c.green, 0.f, 255.f),
                 std::clamp(c.blue, 0.f, 255.f)};
            const int index = nearest(c, palette);
            chosen[std::size_t(y) * width + x] = index;
            const Colour target = cubeColour(index);
            const Colour error{c.red - target.red, c.green - target.green, c.blue - target.blue};
            spread(x + step, y, error, 7.f / 16);
            spread(x - step, y + 1, error, 3.f / 16);
            spread(x, y + 1, error, 5.f / 16);
            spread(x + step, y + 1, error, 1.f / 16);
        }
    }
    return chosen;
}

} // namespace

QImage ditherOntoCube(const std::vector<Colour> &pixels, int width, int height, int colourCount)
{
    // Dither onto the first colourCount colours of the coverage order; a
    // colour that the dither leaves unused gives way to the next in order.
    const std::vector<int> order = coverageOrder(pixels, std::min(colourCount + 40, cubeColours));
    std::vector<int> palette(order.begin(), order.begin() + colourCount);
    std::size_t next = std::size_t(colourCount);
    std::vector<int> chosen = diffuse(pixels, width, height, palette);
    for (;;) {
        std::vector<bool> used(cubeColours, false);
        for (const int index : chosen)
            used[index] = true;
        std::erase_if(palette, [&](int index) { return !used[index]; });
        if (int(palette.size()) == colourCount || next == order.size())
            break;
        while (int(palette.size()) < colourCount && next < order.size())
            palette.push_back(order[next++]);
        chosen = diffuse(pixels, width, height, palette);
    }

    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table(256, qRgb(0, 0, 0));
    for (int i = 0; i < cubeColours; ++i) {
        const Colour c = cubeColour(i);
        table[i] = qRgb(int(c.red), int(c.green), int(c.blue));
    }
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < width; ++x)
            line[x] = uchar(chosen[std::size_t(y) * width + x]);
    }
    return image;
}

} // namespace images
