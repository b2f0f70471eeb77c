/*
 * Builds a calculator window's form from a table of Control rows: each row becomes a Qt widget
 * placed in twips, optionally named, labelled and chained into the Tab order. Form::build walks
 * the rows in order, so a frame must come before the controls inside it; named widgets go into
 * widgets_ and each named label's field into fieldOfLabel_. Titles and rules without a width are
 * kept for stretch(), which sizes them to the client width. ResultField is the read-only result
 * field that widens into free room beside it, then shrinks and narrows its type, to keep the whole
 * result visible.
 */
#include "framework/Form.h"

#include "framework/CalculatorWindow.h"
#include "framework/DrawingBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include <algorithm>

namespace kelvra {

namespace {
// Room kept between a widened result field and its neighbours, in pixels.
constexpr int kNeighbourGap = 4;
// The smallest type a result is drawn in before any digit is hidden.
constexpr double kSmallestPointSize = 4;
// The narrowest setting of the letters, in per cent of their width.
constexpr int kNarrowestStretch = 40;
// QLineEdit's own margin each side of its text.
constexpr int kLineEditMargin = 2;
} // namespace

ResultField::ResultField(QWidget* parent) : QLineEdit(parent) {
    // Refits on every text change, so each new result gets its own place and type.
    connect(this, &QLineEdit::textChanged, this, [this] { fitText(); });
}

// The width left for text: the style's contents rect less the text margins and QLineEdit's 2-pixel
// margin each side.
int ResultField::textRoom() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * kLineEditMargin;
}

int ResultField::textWidth() const { return fontMetrics().horizontalAdvance(text()) + 1; }

bool ResultField::event(QEvent* event) {
    // The font and style that textRoom and textWidth measure with can change when the field is
    // polished or first shown, so it refits then.
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Polish)
        fitText();
    return handled;
}

namespace {
// The part of a neighbour a widened field must not cover: a label's text, not the empty part of
// its box; all of any other control.
QRect occupiedBy(const QWidget* neighbour) {
    // Rich text and pixmap labels cannot be measured with the font metrics, so their whole box
    // counts.
    const auto* label = qobject_cast<const QLabel*>(neighbour);
    if (!label || label->textFormat() == Qt::RichText || !label->pixmap().isNull())
        return neighbour->geometry();
    if (label->text().isEmpty())
        return {};
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect text = label->fontMetrics().boundingRect(label->contentsRect(), flags, label->text());
    // The text rect moves from label to parent coordinates, grows by a pixel each side and is
    // clipped to the label's box.
    return text.translated(label->pos()).adjusted(-1, 0, 1, 0) & neighbour->geometry();
}
} // namespace

// How far the field may reach left and right of `at` before a neighbour or its parent's edge.
QPair<int, int> ResultField::freeRoom(const QRect& at) const {
    QWidget* parent = parentWidget();
    int left = 0, right = 0;
    if (!parent)
        return {left, right};
    // The parent's edges, less the gap and any frame line, bound the room when no neighbour is
    // nearer.
    int leftLimit = kNeighbourGap;
    int rightLimit = parent->width() - kNeighbourGap;
    if (auto* box = qobject_cast<QFrame*>(parent); box && box->frameWidth() > 0) {
        leftLimit += box->frameWidth();
        rightLimit -= box->frameWidth();
    }
    for (QObject* child : parent->children()) {
        auto* neighbour = qobject_cast<QWidget*>(child);
        if (!neighbour || neighbour == this || neighbour->isWindow())
            continue;
        const QRect other = occupiedBy(neighbour);
        if (other.isEmpty())
            continue;
        // Only neighbours sharing some pixel row with at count; one already overlapping the field
        // is skipped rather than pinning it.
        if (other.bottom() < at.top() || other.top() > at.bottom() || other.intersects(at))
            continue;
        if (other.right() < at.left())
            leftLimit = std::max(leftLimit, other.right() + 1 + kNeighbourGap);
        else if (other.left() > at.right())
            rightLimit = std::min(rightLimit, other.left() - kNeighbourGap);
    }
    // E.g. field at x 100..199 in a 400-wide frameless parent with a label ending at x 80:
    // leftLimit 85 gives 15 left; rightLimit 396 gives 196 right.
    left = std::max(0, at.left() - leftLimit);
    right = std::max(0, rightLimit - 1 - at.right());
    return {left, right};
}

// The field is laid out at its place and type; a text wider than that takes free room beside the
// field (both sides for centred text, the right first for left-aligned text), and only where the
// form has none left is the type made smaller. Every digit always shows.
void ResultField::fitText() {
    // Guards against re-entry while the field changes its own font and geometry.
    if (fitting_)
        return;
    fitting_ = true;
    // place_ and type_ are the layout's own size and font; they are taken over only when something
    // other than fitText changed them, so widenings never add up.
    if (geometry() != fittedPlace_)
        place_ = geometry();
    if (font() != fittedFont_)
        type_ = font();
    // Each fit starts from the original place and type, so a shorter result shrinks the field
    // back.
    setFont(type_);
    setGeometry(place_);
    const int missing = textWidth() - textRoom();
    if (missing > 0) {
        const auto [leftFree, rightFree] = freeRoom(place_);
        int left = 0, right = 0;
        if (alignment() & Qt::AlignHCenter) {
            // E.g. 30 pixels missing, 4 free left and 50 right: left 4, right min(50, 26) = 26,
            // left again 4; room unused on one side goes to the other.
            left = std::min(leftFree, missing / 2);
            right = std::min(rightFree, missing - left);
            left = std::min(leftFree, missing - right);
        } else {
            right = std::min(rightFree, missing);
            left = std::min(leftFree, missing - right);
        }
        setGeometry(place_.adjusted(-left, 0, right, 0));
        QFont smaller = type_;
        // Steps down half a point at a time, never below kSmallestPointSize.
        while (textWidth() > textRoom() && smaller.pointSizeF() > kSmallestPointSize) {
            smaller.setPointSizeF(std::max(kSmallestPointSize, smaller.pointSizeF() - 0.5));
            setFont(smaller);
        }
        // At the smallest type the letters are set narrower still.
        for (int stretch = QFont::SemiCondensed; textWidth() > textRoom() && stretch >= kNarrowestStretch; stretch -= 5) {
            smaller.setStretch(stretch);
            setFont(smaller);
        }
    }
    // The start of the text shows, not the end where the cursor was left.
    setCursorPosition(0);
    // Recorded so the next call can tell its own changes from outside ones.
    fittedPlace_ = geometry();
    fittedFont_ = font();
    fitting_ = false;
}

QString translated(const char* context, const char* text) {
    // Rows without text give an empty QString; others are looked up in the translator under the
    // given context.
    if (!text || !*text)
        return QString();
    return QCoreApplication::translate(context, text);
}

namespace {

// The usual sizes of the kinds whose rows leave them out, in twips.
TwipsRect withUsualSize(const Control& row) {
    // A zero width or height takes the kind's usual one; e.g. a Button row with neither becomes
    // 1455×375 twips. Options, checks, labels, titles and rules keep a zero width.
    TwipsRect r = row.at;
    switch (row.kind) {
    case ControlKind::Input:
    case ControlKind::Result:
        r.width = r.width ? r.width : 735;
        r.height = r.height ? r.height : 285;
        break;
    case ControlKind::Combo:
    case ControlKind::List:
        r.width = r.width ? r.width : 1095;
        r.height = r.height ? r.height : 315;
        break;
    case ControlKind::Button:
        r.width = r.width ? r.width : 1455;
        r.height = r.height ? r.height : 375;
        break;
    case ControlKind::Option:
    case ControlKind::Check:
    case ControlKind::Label:
        r.height = r.height ? r.height : 300;
        break;
    case ControlKind::Title:
        r.height = r.height ? r.height : 330;
        break;
    case ControlKind::Rule:
        r.height = r.height ? r.height : 60;
        break;
    default:
        break;
    }
    return r;
}

QRect pixels(const TwipsRect& r) { return QRect(twips(r.left), twips(r.top), twips(r.width), twips(r.height)); }

// A size of 0 or less keeps the inherited size; bold can be added here but never removed.
void setPointSize(QWidget* widget, double size, bool bold = false) {
    QFont font = widget->font();
    if (size > 0)
        font.setPointSizeF(size);
    font.setBold(bold || font.bold());
    widget->setFont(font);
}

QLabel* makeTitle(const Control& row, const QString& text, QWidget* parent) {
    auto* title = new QLabel(text, parent);
    setPointSize(title, row.pointSize, true);
    QPalette colours = title->palette();
    // The title's text colour comes from the row's RGB value.
    colours.setColor(QPalette::WindowText, QColor::fromRgb(row.colour));
    title->setPalette(colours);
    title->setAlignment(Qt::AlignCenter);
    return title;
}

QFrame* makeRule(const Control& row, QWidget* parent) {
    auto* line = new QFrame(parent);
    if (row.thick) {
        line->setFrameShape(QFrame::Box);
        line->setLineWidth(2);
    } else {
        // A thin rule is vertical when its row is taller than it is wide.
        line->setFrameShape(row.at.height > row.at.width ? QFrame::VLine : QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
    }
    return line;
}

QWidget* makeFrame(const Control& row, const QString& caption, QWidget* parent) {
    // A captioned frame becomes a group box; an uncaptioned one is a plain box with a 3-pixel line
    // when thick, else sunken unless flat.
    if (*row.text)
        return new QGroupBox(caption, parent);
    auto* box = new QFrame(parent);
    box->setFrameShape(QFrame::Box);
    if (row.thick)
        box->setLineWidth(3);
    else if (!row.flat)
        box->setFrameShadow(QFrame::Sunken);
    return box;
}

QLineEdit* makeField(const Control& row, QWidget* parent) {
    QLineEdit* field = row.kind == ControlKind::Result ? new ResultField(parent) : new QLineEdit(parent);
    // Only Result fields are read-only and measured by ResultField.
    field->setReadOnly(row.kind == ControlKind::Result);
    if (!row.leftAligned)
        field->setAlignment(Qt::AlignCenter);
    return field;
}

QComboBox* makeList(const Control& row, const char* context, QWidget* parent) {
    auto* box = new QComboBox(parent);
    for (const char* item : row.items)
        box->addItem(translated(context, item));
    const QString initial = translated(context, row.text);
    if (row.kind == ControlKind::Combo) {
        box->setEditable(true);
        // Typed text is never added to the list as a new entry.
        box->setInsertPolicy(QComboBox::NoInsert);
        // Typed text stands as typed: no list entry is completed into it.
        box->setCompleter(nullptr);
        box->setEditText(initial);
        if (!row.leftAligned)
            box->lineEdit()->setAlignment(Qt::AlignCenter);
    } else {
        // findText gives -1 when the initial text is no entry, which leaves nothing selected.
        box->setCurrentIndex(box->findText(initial));
    }
    return box;
}

QLabel* makeCaption(const Control& row, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(row.wraps);
    setPointSize(label, row.pointSize);
    return label;
}

// Kinds chained into the Tab order in row order; titles, rules, frames, pictures and labels are
// passed over.
bool takesFocus(ControlKind kind) {
    switch (kind) {
    case ControlKind::Option:
    case ControlKind::Check:
    case ControlKind::Input:
    case ControlKind::Result:
    case ControlKind::Memo:
    case ControlKind::Combo:
    case ControlKind::List:
    case ControlKind::Button:
        return true;
    default:
        return false;
    }
}

} // namespace

void Form::registerWidget(const QString& name, QWidget* widget) {
    // An unnamed row gets no object name and is not recorded, so it cannot be looked up by name.
    if (name.isEmpty())
        return;
    widget->setObjectName(name);
    // A name used twice stops the program, since a lookup by name would be ambiguous.
    if (widgets_.contains(name))
        qFatal("Control %s is named twice", qPrintable(name));
    widgets_.insert(name, widget);
}

QWidget* Form::make(const Control& row, QWidget* parent, CalculatorWindow* window) {
    const QString text = translated(context_, row.text);
    switch (row.kind) {
    case ControlKind::Title:
        return makeTitle(row, text, parent);
    case ControlKind::Rule:
        return makeRule(row, parent);
    case ControlKind::Frame:
        return makeFrame(row, text, parent);
    case ControlKind::Option: {
        auto* button = new QRadioButton(text, parent);
        button->setChecked(row.checked);
        return button;
    }
    case ControlKind::Check: {
        auto* box = new QCheckBox(text, parent);
        box->setChecked(row.checked);
        return box;
    }
    case ControlKind::Input:
    case ControlKind::Result:
        return makeField(row, parent);
    case ControlKind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setReadOnly(true);
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return memo;
    }
    case ControlKind::Combo:
    case ControlKind::List:
        return makeList(row, context_, parent);
    case ControlKind::Button: {
        auto* button = new QPushButton(text, parent);
        // Only buttons whose row has a nonzero startValue are handed to connectStartButton.
        if (row.startValue != 0)
            window->connectStartButton(button, row.startValue, row.focusAfterStart);
        return button;
    }
    case ControlKind::Picture: {
        auto* box = new DrawingBox(parent);
        box->setDrawing(row.drawing);
        return box;
    }
    case ControlKind::Label:
        return makeCaption(row, text, parent);
    }
    // Reached only for a kind the switch does not list.
    return nullptr;
}

// A label given by its left edge runs up to 60 twips before its field and is two rows high,
// centred on the field, so a wide system font can wrap it instead of cutting it.
void Form::addLabel(const Control& row, QWidget* parent, QWidget* field) {
    auto* label = new QLabel(translated(context_, row.labelText), parent);
    registerWidget(QString::fromUtf8(row.labelName), label);
    label->setWordWrap(true);
    label->setAlignment(row.labelAlignment);
    label->setBuddy(field);
    TwipsRect place = row.labelAt;
    // E.g. field at left 2000, top 1000, height 285, label left 240: the label spans 240 to 1940,
    // top 1000 + 142 - 262 = 880, 525 high, its centre level with the field's.
    if (place.width == 0) {
        const TwipsRect at = withUsualSize(row);
        place = {place.left, at.top + at.height / 2 - 262, at.left - 60 - place.left, 525};
    }
    label->setGeometry(pixels(place));
    // Only named labels are recorded against their field.
    if (!label->objectName().isEmpty())
        fieldOfLabel_.insert(label->objectName(), field);
}

void Form::build(QWidget* body, std::span<const Control> rows, CalculatorWindow* window) {
    // Texts are translated under the window's class name.
    context_ = window ? window->metaObject()->className() : "";
    QWidget* previousInTabOrder = nullptr;
    for (const Control& row : rows) {
        QWidget* parent = body;
        if (row.frame) {
            // The frame must already be built by an earlier row.
            parent = find(QString::fromUtf8(row.frame));
            if (!parent)
                qFatal("Control %s sits in %s, which comes later or not at all", row.name, row.frame);
        }
        QWidget* widget = make(row, parent, window);
        registerWidget(QString::fromUtf8(row.name), widget);
        // The geometry is in the parent's coordinates, so rows inside a frame are placed relative
        // to that frame.
        widget->setGeometry(pixels(withUsualSize(row)));
        if (row.hidden)
            widget->hide();
        if (row.labelName)
            addLabel(row, parent, widget);
        // Titles and rules with no width wait for stretch(); extent_ gathers the bounds of the
        // body's direct children only.
        const bool stretches = (row.kind == ControlKind::Title || row.kind == ControlKind::Rule) && row.at.width == 0;
        if (stretches)
            stretched_.push_back(widget);
        else if (parent == body)
            extent_ |= widget->geometry();
        // Focusable controls are linked in row order, each after the previous one.
        if (takesFocus(row.kind)) {
            if (previousInTabOrder)
                QWidget::setTabOrder(previousInTabOrder, widget);
            previousInTabOrder = widget;
        }
    }
}

void Form::stretch(int clientWidth) {
    // The width is the client width less the left margin twice, so the widget is centred; e.g. x
    // 10 in a 500-wide client gives width 480.
    for (QWidget* widget : stretched_)
        widget->setGeometry(widget->x(), widget->y(), clientWidth - 2 * widget->x(), widget->height());
}

} // namespace kelvra
