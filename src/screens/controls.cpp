/*
 * Turns a window's constant table of controls into live Qt widgets. build() prepares the window,
 * has make() create a widget for each entry, then sets the tab order and the first focus. make()
 * picks the maker for the kind and afterwards applies what the kinds share: name, font, place and
 * visibility. Colours go through toQColor() and fonts through comicSans(). The widgets are
 * children of the window, which deletes them.
 */
#include "controls.h"
#include "pictures.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QPainter>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <cassert>
#include <vector>

namespace screens {

QColor toQColor(Colour colour, const QPalette &palette)
{
    // With the top bit clear the value is a plain colour with red in the lowest byte: 0x0000FFFF
    // gives red 255, green 255, blue 0, which is yellow. With it set, the low byte selects a
    // system colour.
    if ((colour & 0x80000000u) == 0)
        return QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
    // Qt has no menu roles; its menus draw in the window colours.
    switch (colour & 0xFF) {
    case 0x04:
        return palette.color(QPalette::Window);
    case 0x05:
        return palette.color(QPalette::Base);
    case 0x07:
        return palette.color(QPalette::WindowText);
    case 0x08:
        return palette.color(QPalette::Text);
    case 0x0D:
        return palette.color(QPalette::Highlight);
    case 0x0F:
        return palette.color(QPalette::Button);
    case 0x12:
        return palette.color(QPalette::ButtonText);
    default:
        // Without asserts the caller gets an invalid QColor, so a new system colour needs its case
        // above.
        assert(!"system colour without a palette role");
        return {};
    }
}

QColor toQColor(Colour colour)
{
    return toQColor(colour, QApplication::palette());
}

QFont comicSans(Font font)
{
    QFont qfont;
    // The fontconfig alias of Comic Neue answers to the first name; where
    // neither is installed the style hint brings the toolkit's sans.
    qfont.setFamilies({QStringLiteral("Comic Sans MS"), QStringLiteral("Comic Neue")});
    qfont.setStyleHint(QFont::SansSerif);
    // Points become pixels at 96 to the inch, whatever the screen reports, so text keeps its
    // proportion to the pixel layout: 11.25 points give 15 pixels.
    qfont.setPixelSize(qRound(font.points * 4.0 / 3.0));
    qfont.setWeight(static_cast<QFont::Weight>(font.weight));
    return qfont;
}

PictureBox::PictureBox(const QPixmap &picture, QWidget *parent)
    : QFrame(parent)
    , m_picture(picture)
{
}

// Paints background, picture and frame in that order. The clip keeps a picture larger than the box
// off the frame.
void PictureBox::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    painter.fillRect(inside, palette().color(QPalette::Window));
    painter.setClipRect(inside);
    painter.drawPixmap(inside.topLeft(), m_picture);
    // QFrame opens a painter of its own on this widget, and only one may be active at a time.
    painter.end();
    QFrame::paintEvent(event);
}

TextBox::TextBox(QWidget *parent)
    : QLineEdit(parent)
{
    setReadOnly(true);
    setAlignment(Qt::AlignCenter);
}

void TextBox::focusOutEvent(QFocusEvent *event)
{
    if (!m_keepSelection) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // QLineEdit drops the selection when it loses the focus; put it back.
    const int start = selectionStart();
    // Start and length must be read before the base class runs. Without a selection the start is
    // -1 and nothing is put back.
    const int length = selectedText().size();
    QLineEdit::focusOutEvent(event);
    if (start >= 0)
        setSelection(start, length);
}

namespace {

// Works on a copy of the widget's current palette, so roles set by earlier calls survive. A system
// colour is also resolved against that copy and sees those changes.
void setColour(QWidget *widget, QPalette::ColorRole role, Colour colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, toQColor(colour, palette));
    widget->setPalette(palette);
}

QWidget *makeButton(const Control &control, QWidget *window)
{
    auto *button = new QPushButton(QString::fromUtf8(control.text), window);
    if (control.picture) {
        const QPixmap picture = images::picture(*control.picture);
        button->setIcon(QIcon(picture));
        // Icons are otherwise scaled down to the style's default size.
        button->setIconSize(picture.size());
    }
    return button;
}

QWidget *makePictureBox(const Control &control, QWidget *window)
{
    assert(control.picture);
    auto *box = new PictureBox(images::picture(*control.picture), window);
    if (control.border)
        box->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setColour(box, QPalette::Window, control.backColour.value_or(colours::ButtonFace));
    return box;
}

QWidget *makeTextBox(const Control &control, QWidget *window)
{
    auto *box = new TextBox(window);
    box->setText(QString::fromUtf8(control.text));
    box->setKeepSelection(control.keepSelection);
    setColour(box, QPalette::Text, control.foreColour.value_or(colours::WindowText));
    setColour(box, QPalette::Base, control.backColour.value_or(colours::WindowBackground));
    // Qt draws an inactive window with the Inactive colours; copying the Active ones keeps the
    // selection looking the same there.
    if (control.keepSelection) {
        QPalette palette = box->palette();
        for (const auto role : {QPalette::Highlight, QPalette::HighlightedText})
            palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
        box->setPalette(palette);
    }
    return box;
}

QWidget *makeLabel(const Control &control, QWidget *window)
{
    auto *label = new QLabel(QString::fromUtf8(control.text), window);
    // Keeps Qt from reading markup into the text.
    label->setTextFormat(Qt::PlainText);
    // A label sized to its text must stay on one line, or adjustSize() in make() could wrap it.
    label->setWordWrap(!control.sizeToText);
    label->setAlignment((control.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    setColour(label, QPalette::WindowText, control.foreColour.value_or(colours::ButtonText));
    return label;
}

QWidget *make(const Control &control, QWidget *window)
{
    QWidget *widget = nullptr;
    switch (control.kind) {
    case Kind::CommandButton:
        widget = makeButton(control, window);
        break;
    case Kind::PictureBox:
        widget = makePictureBox(control, window);
        break;
    case Kind::TextBox:
        widget = makeTextBox(control, window);
        break;
    case Kind::Label:
        widget = makeLabel(control, window);
        break;
    }
    widget->setObjectName(QString::fromLatin1(control.name));
    if (control.font)
        widget->setFont(comicSans(*control.font));
    if (control.accessibleName)
        widget->setAccessibleName(QString::fromUtf8(control.accessibleName));
    widget->setGeometry(pixels(control.left), pixels(control.top), pixels(control.width), pixels(control.height));
    // The picture decides the size and the table only the position: 132 by 124 pixels with a frame
    // of 2 give 136 by 128. This has to follow setGeometry(), which would undo it.
    if (control.kind == Kind::PictureBox && !control.fixedSize) {
        const auto *box = static_cast<PictureBox *>(widget);
        const int frame = 2 * box->frameWidth();
        widget->resize(box->picture().size() + QSize(frame, frame));
    }
    // Measures the text, so the font must be in place by now, whether set above or inherited from
    // the window.
    if (control.sizeToText)
        widget->adjustSize();
    // An explicit false keeps the control hidden when the window is shown later.
    widget->setVisible(control.visible);
    return widget;
}

bool takesFocus(Kind kind)
{
    return kind == Kind::CommandButton || kind == Kind::TextBox;
}

} // namespace

void build(QWidget *window, const WindowLayout &layout, std::span<const Control> controls)
{
    window->setObjectName(QString::fromLatin1(layout.name));
    window->setWindowTitle(QString::fromUtf8(layout.caption));
    window->resize(pixels(layout.width), pixels(layout.height));
    if (layout.font)
        window->setFont(comicSans(*layout.font));

    // Later children are drawn over earlier ones: create the labels first,
    // then the other kinds, each from the bottom of the table up.
    std::vector<std::pair<const Control *, QWidget *>> made;
    // A table of button, picture, label is created as label, picture, button, which leaves the
    // button on top.
    for (const bool labels : {true, false}) {
        for (auto control = controls.rbegin(); control != controls.rend(); ++control) {
            if ((control->kind == Kind::Label) == labels)
                made.emplace_back(&*control, make(*control, window));
        }
    }

    // Reorders only this list, not the stacking. Controls with equal tab indexes keep their order
    // of creation.
    std::ranges::stable_sort(made, {}, [](const auto &entry) { return entry.first->tabIndex; });
    // setTabOrder() skips widgets that take no focus, so chain every control
    // first and only then take the focus away from labels and pictures.
    for (auto &[control, widget] : made)
        widget->setFocusPolicy(Qt::StrongFocus);
    for (std::size_t i = 1; i < made.size(); ++i)
        QWidget::setTabOrder(made[i - 1].second, made[i].second);
    QWidget *first = nullptr;
    // Goes by the table's visible flag, since isVisible() is false for every child until the
    // window is shown.
    for (auto &[control, widget] : made) {
        if (!takesFocus(control->kind))
            widget->setFocusPolicy(Qt::NoFocus);
        else if (!first && control->visible)
            first = widget;
    }
    if (first)
        first->setFocus();
}

} // namespace screens
