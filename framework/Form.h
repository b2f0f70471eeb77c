// A calculator window's form as a table: each row is one control (its kind, objectName, caption,
// place in twips, the label that names it, the frame it sits in), and one builder turns the rows
// into widgets. Row order is the Tab and Enter order. The window finds its widgets by name through
// Form::get, so each control is named once, in its row.
#pragma once

#include "framework/twips.h"

#include <QFont>
#include <QHash>
#include <QLineEdit>
#include <QPair>
#include <QRect>
#include <QString>
#include <Qt>

#include <span>
#include <vector>

class QWidget;

namespace kelvra {

class CalculatorWindow;

// A place and size in twips; a zero width or height takes the kind's usual size.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

enum class ControlKind {
    Title,   // bold coloured heading label
    Rule,    // sunken line; vertical when higher than wide
    Frame,   // a group box with its caption, or a plain box when the caption is empty
    Option,  // option button
    Check,   // check box
    Input,   // text box
    Result,  // locked text box
    Memo,    // locked multi-line text box with a vertical scroll bar
    Combo,   // list that also accepts typed text
    List,    // choice-only list
    Button,  // command button
    Picture, // circuit drawing box
    Label,   // plain caption
};

// Where a Start button leaves the focus once it has set startflag.
inline constexpr char kFocusNext[] = "\t";

// The colour of the window titles, RGB(159, 60, 0).
inline constexpr unsigned kTitleColour = 0x9f3c00;

struct Control {
    ControlKind kind;
    const char* name = "";
    const char* text = ""; // caption, label text, initial text of a list
    TwipsRect at{};
    const char* frame = nullptr; // objectName of the control it sits in; `at` is then relative to it

    // The label that names a field: its name and text, and its place (left edge only: it runs up to
    // the field and is centred on it, two rows high for wide fonts; or a full rectangle).
    const char* labelName = nullptr;
    const char* labelText = nullptr;
    TwipsRect labelAt{};
    Qt::Alignment labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;

    std::span<const char* const> items{};  // list entries
    int startValue = 0;                    // a Start button's startflag value
    const char* focusAfterStart = nullptr; // nullptr: the focus stays; kFocusNext: one step on
    int drawing = 0;                       // a picture's drawing number, shown at creation
    bool checked = false;
    bool leftAligned = false; // text boxes centre their text unless told otherwise
    bool thick = false;       // a rule three pixels wide, a box line three pixels wide
    bool flat = false;        // a box drawn as a plain line rather than sunken
    bool hidden = false;
    bool wraps = true;              // labels wrap onto a second line in wide fonts
    double pointSize = 0;           // 0 keeps the window's font size
    unsigned colour = kTitleColour; // 0xRRGGBB of a title

    constexpr Control in(const char* frameName) const {
        return with([&](Control& c) { c.frame = frameName; });
    }
    constexpr Control label(const char* n, const char* t, int left) const {
        return with([&](Control& c) {
            c.labelName = n;
            c.labelText = t;
            c.labelAt = {left, 0, 0, 0};
        });
    }
    constexpr Control label(const char* n, const char* t, TwipsRect r,
                            Qt::Alignment a = Qt::AlignLeft | Qt::AlignVCenter) const {
        return with([&](Control& c) {
            c.labelName = n;
            c.labelText = t;
            c.labelAt = r;
            c.labelAlignment = a;
        });
    }
    constexpr Control withItems(std::span<const char* const> entries) const {
        return with([&](Control& c) { c.items = entries; });
    }
    constexpr Control starts(int value, const char* focus = nullptr) const {
        return with([&](Control& c) {
            c.startValue = value;
            c.focusAfterStart = focus;
        });
    }
    constexpr Control selected() const {
        return with([](Control& c) { c.checked = true; });
    }
    constexpr Control leftText() const {
        return with([](Control& c) { c.leftAligned = true; });
    }
    constexpr Control thickLine() const {
        return with([](Control& c) { c.thick = true; });
    }
    constexpr Control flatBox() const {
        return with([](Control& c) { c.flat = true; });
    }
    constexpr Control hiddenAtStart() const {
        return with([](Control& c) { c.hidden = true; });
    }
    constexpr Control oneLine() const {
        return with([](Control& c) { c.wraps = false; });
    }
    constexpr Control points(double size) const {
        return with([&](Control& c) { c.pointSize = size; });
    }
    constexpr Control coloured(unsigned rgb) const {
        return with([&](Control& c) { c.colour = rgb; });
    }

private:
    template <class Change>
    constexpr Control with(Change change) const {
        Control copy = *this;
        change(copy);
        return copy;
    }
};

// Row makers, one per kind.
constexpr Control title(const char* name, const char* text, TwipsRect at = {}) {
    return {.kind = ControlKind::Title, .name = name, .text = text, .at = at};
}
constexpr Control rule(const char* name, TwipsRect at) { return {.kind = ControlKind::Rule, .name = name, .at = at}; }
constexpr Control frame(const char* name, const char* caption, TwipsRect at) {
    return {.kind = ControlKind::Frame, .name = name, .text = caption, .at = at};
}
constexpr Control option(const char* name, const char* caption, TwipsRect at) {
    return {.kind = ControlKind::Option, .name = name, .text = caption, .at = at};
}
constexpr Control check(const char* name, const char* caption, TwipsRect at) {
    return {.kind = ControlKind::Check, .name = name, .text = caption, .at = at};
}
constexpr Control input(const char* name, TwipsRect at) { return {.kind = ControlKind::Input, .name = name, .at = at}; }
constexpr Control result(const char* name, TwipsRect at) {
    return {.kind = ControlKind::Result, .name = name, .at = at};
}
constexpr Control memo(const char* name, TwipsRect at) { return {.kind = ControlKind::Memo, .name = name, .at = at}; }
constexpr Control combo(const char* name, const char* initial, TwipsRect at) {
    return {.kind = ControlKind::Combo, .name = name, .text = initial, .at = at};
}
constexpr Control list(const char* name, const char* initial, TwipsRect at) {
    return {.kind = ControlKind::List, .name = name, .text = initial, .at = at};
}
constexpr Control button(const char* name, const char* caption, TwipsRect at) {
    return {.kind = ControlKind::Button, .name = name, .text = caption, .at = at};
}
constexpr Control picture(const char* name, int drawing, TwipsRect at) {
    return {.kind = ControlKind::Picture, .name = name, .at = at, .drawing = drawing};
}
constexpr Control caption(const char* name, const char* text, TwipsRect at) {
    return {.kind = ControlKind::Label, .name = name, .text = text, .at = at};
}

// How the window itself is framed.
struct WindowFrame {
    TwipsRect outer{};              // the outer size (width, height); the client area is this less the border
    TwipsRect client{};             // the area below the menu bar, when it is given rather than the outer size
    bool resizable = false;         // else a fixed border without a maximise button
    bool centred = true;            // else placed where the system puts new windows
    bool maximised = false;         // opens maximised; the form scrolls on a screen too small for it
    const char* widenFor = nullptr; // a title whose text widens the window where the system font is wide
    double pointSize = 0;           // the form's font size, 0 for the system's
};

// A locked text box that shows a result: its whole text always shows. A text wider than the box
// widens it into the free room of the form beside it, and where there is none left the text is set
// in smaller type; a shorter text brings the box back to its place and type.
class ResultField : public QLineEdit {
    Q_OBJECT
public:
    explicit ResultField(QWidget* parent = nullptr);
    // The width the text may take, and the width it takes, in pixels.
    int textRoom() const;
    int textWidth() const;
    // Lays the box out for its text again.
    void fitText();

protected:
    bool event(QEvent* event) override;

private:
    QPair<int, int> freeRoom(const QRect& at) const;

    QRect place_;
    QFont type_;
    QRect fittedPlace_;
    QFont fittedFont_;
    bool fitting_ = false;
};

// A text of a window's tables in the language installed: `context` is the window's class name as
// its metaObject gives it ("kelvra::Tranbi"), under which lupdate finds the table's
// QT_TRANSLATE_NOOP texts. Empty for a null or empty text.
QString translated(const char* context, const char* text);

// The built widgets of one form, by name.
class Form {
public:
    // Builds the rows on `body`, in order; a row's frame must come before it. Every text of the
    // rows is translated with the window's class name as context.
    void build(QWidget* body, std::span<const Control> rows, CalculatorWindow* window);

    QWidget* find(const QString& name) const { return widgets_.value(name); }
    // The field a label names, if the label belongs to a field row.
    QWidget* fieldOfLabel(const QString& labelName) const { return fieldOfLabel_.value(labelName); }
    // The union of every control's place on the body, in pixels.
    QRect extent() const { return extent_; }
    // Gives the titles and rules whose rows leave their width out the client width less their
    // left margin on both sides.
    void stretch(int clientWidth);

private:
    QWidget* make(const Control& row, QWidget* parent, CalculatorWindow* window);
    void addLabel(const Control& row, QWidget* parent, QWidget* field);
    void registerWidget(const QString& name, QWidget* widget);

    QHash<QString, QWidget*> widgets_;
    QHash<QString, QWidget*> fieldOfLabel_;
    QRect extent_;
    std::vector<QWidget*> stretched_;
    const char* context_ = "";
};

} // namespace kelvra
