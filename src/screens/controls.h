#pragma once

#include "catalogue.h"

#include <QFrame>
#include <QLineEdit>
#include <QPixmap>

#include <cstdint>
#include <optional>
#include <span>

class QFont;
class QPalette;
class QWidget;

namespace screens {

// Layouts are in twips: 15 to a pixel at 96 dpi.
constexpr int pixels(int twips)
{
    return twips / 15;
}

// A colour as 0x00BBGGRR (red in the low byte), or 0x800000nn for the
// desktop's system colour nn in the Windows numbering.
using Colour = std::uint32_t;

namespace colours {
constexpr Colour Black = 0x00000000;
constexpr Colour White = 0x00FFFFFF;
constexpr Colour Blue = 0x00FF0000;
constexpr Colour Yellow = 0x0000FFFF;
constexpr Colour LightYellow = 0x0080FFFF;
constexpr Colour DarkGrey = 0x00404040;
constexpr Colour MenuBackground = 0x80000004;
constexpr Colour WindowBackground = 0x80000005;
constexpr Colour MenuText = 0x80000007;
constexpr Colour WindowText = 0x80000008;
constexpr Colour Highlight = 0x8000000D;
constexpr Colour ButtonFace = 0x8000000F;
constexpr Colour ButtonText = 0x80000012;
} // namespace colours

// System colours come from the palette the desktop gives the application.
QColor toQColor(Colour colour, const QPalette &palette);
QColor toQColor(Colour colour);

// All text is "Comic Sans MS", sized in pixels (points * 4 / 3) so that a
// layout made for 96 dpi holds at any dpi the desktop reports.
struct Font
{
    double points = 8.25;
    int weight = 400;
};
constexpr int Regular = 400;
constexpr int Bold = 700;
QFont comicSans(Font font);

enum class Kind { CommandButton, PictureBox, TextBox, Label };
enum class Align { Left, Centre };

// One row of a window's control table. A command button with a picture is
// drawn as a picture button; a picture box is sized to its picture and
// border unless fixedSize is set, which cuts the picture at the box's size.
struct Control
{
    Kind kind = Kind::Label;
    const char *name = "";
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const char *text = ""; // UTF-8
    std::optional<Font> font = std::nullopt; // unset: the window's font
    std::optional<Colour> foreColour = std::nullopt;
    std::optional<Colour> backColour = std::nullopt;
    std::optional<images::Picture> picture = std::nullopt;
    int tabIndex = 0;
    bool visible = true;
    Align align = Align::Left;
    bool border = true;            // picture box: 2-px sunken border
    bool fixedSize = false;        // picture box: cut the picture at the box's size
    bool keepSelection = false;    // text box: selection stays highlighted without the focus
    bool sizeToText = false;       // label: one line, as wide as its text
    const char *accessibleName = nullptr;
};

struct WindowLayout
{
    const char *name = "";
    const char *caption = "";
    int width = 0;  // client area, twips
    int height = 0;
    Colour background = colours::ButtonFace;
    std::optional<Font> font = std::nullopt; // unset: the toolkit's default
};

// Builds the window and its controls from the table: geometry, texts, fonts,
// colours, pictures, visibility, stacking (table order, labels beneath the
// other kinds) and focus order (tabIndex; labels and picture boxes hold
// their place but never take the focus). The first control in the focus
// order that takes the focus gets it.
void build(QWidget *window, const WindowLayout &layout, std::span<const Control> controls);

// A picture box: its picture unscaled from the top left of the inside,
// cut at the box's edges, over the box's background colour.
class PictureBox : public QFrame
{
    Q_OBJECT
public:
    explicit PictureBox(const QPixmap &picture, QWidget *parent = nullptr);
    const QPixmap &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

// A one-line text box with centred text that the user cannot edit.
class TextBox : public QLineEdit
{
    Q_OBJECT
public:
    explicit TextBox(QWidget *parent = nullptr);
    void setKeepSelection(bool keep) { m_keepSelection = keep; }
    bool keepsSelection() const { return m_keepSelection; }

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    bool m_keepSelection = false;
};

} // namespace screens
