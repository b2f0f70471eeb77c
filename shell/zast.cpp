/*
 * Builds the fixed-size About window from labels placed in twips() coordinates, a label widened to
 * fit the support address, and a framed picture rendered from an SVG resource at screen density.
 * The window centres itself on the primary screen, deletes itself when closed and raises the main
 * window as it closes. Clicks on the children reach the window: one on the address label opens a
 * mailto link, while any other click, or Esc, closes the window.
 */
#include "shell/zast.h"

#include "framework/CalculatorWindow.h"
#include "framework/Modul1.h"
#include "framework/Platform.h"
#include "framework/VectorPicture.h"
#include "framework/twips.h"
#include "kelvra_version.h"
#include "shell/CyrillicFont.h"

#include <QApplication>
#include <QFile>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QUrl>

#include <algorithm>

namespace kelvra {

namespace {

const QColor kBackground(107, 75, 81);
const QString kPicture = QStringLiteral(":/drawings/135.svg");

} // namespace

zast::zast(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("zast"));
    // Each close destroys the window, so a QPointer held by an opener becomes null and the next
    // open builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(kCommonCaption));
    // All geometry in this window is given in twips() units.
    setFixedSize(twips(4845), twips(2880));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, kBackground);
    setPalette(colours);
    setAutoFillBackground(true);

    // The toolkit has no inactive-border colour; the inactive button face is its nearest relative.
    const QColor inactiveBorder = QApplication::palette().color(QPalette::Inactive, QPalette::Button);
    addLabel("Label1",
             tr("Многофункциональная программа для расчета и анализа узлов и компонентов "
                "электронных схем."),
             240, 120, 4575, 495, inactiveBorder);
    addLabel("Label4", tr("Версия 2.23"), 240, 600, 1695, 255, inactiveBorder);
    addLabel("Label6", tr("Автор:  "), 240, 960, 615, 255, QColor(224, 224, 224));
    addLabel("Label2", QString::fromUtf8(KELVRA_AUTHOR_LINE), 240, 1200, 2655, 615, QColor(255, 0, 0));
    addLabel("Label7", tr("Обо всех замеченных неточностях и недостатках просьба писать по адресу:"), 240, 1800, 2775,
             735, QColor(255, 255, 128));
    addLabel("Label5", QString::fromUtf8(KELVRA_SUPPORT_EMAIL), 240, 2400, 1095, 255, QColor(0, 255, 255));
    // Must follow the addLabel for Label5: fitAddressLabel finds that label by name and uses the
    // result without a null check.
    fitAddressLabel();
    // The frame's left edge, twips(3000), is the same limit fitAddressLabel keeps the address to.
    addPicture();

    // With no primary screen the window keeps its default position.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void zast::addLabel(const char* name, const QString& text, int left, int top, int width, int height,
                    const QColor& colour) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(twips(left), twips(top), twips(width), twips(height));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(windowsDialogFont(8.25, true));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, colour);
    label->setPalette(colours);
}

void zast::fitAddressLabel() {
    // The address is a build setting of any length: the label grows to show it whole, up to the picture.
    auto* address = findChild<QLabel*>(QStringLiteral("Label5"));
    // Kept on one line, so its width alone decides whether the whole address shows.
    address->setWordWrap(false);
    // Adds 2 pixels of slack to the measured text width.
    const int wanted = address->fontMetrics().horizontalAdvance(address->text()) + 2;
    // Room runs from the label's left edge to the picture frame's left edge, less a 4-pixel gap.
    const int room = twips(3000) - address->x() - 4;
    // The label never shrinks below its set width and never passes room. For example, with a width
    // of 73 and room 180, a text wanting 150 gets 150, one wanting 40 keeps 73, and one wanting
    // 300 gets 180.
    address->resize(std::clamp(wanted, address->width(), room), address->height());
}

void zast::addPicture() {
    auto* frame = new QLabel(this);
    frame->setObjectName(QStringLiteral("Image1"));
    frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    frame->setGeometry(twips(3000), twips(720), twips(1560), twips(1890));
    frame->setAlignment(Qt::AlignCenter);
    // Without the resource, the framed box stays empty.
    if (!QFile::exists(kPicture))
        return;
    // Drawn at the screen's pixel density so the portrait stays sharp on high-DPI screens.
    const qreal density = devicePixelRatioF();
    // contentsRect excludes the box border, so the pixmap fills only the inside. For example,
    // 100x120 logical pixels at density 2.0 gives 200x240.
    const QSize pixels = frame->contentsRect().size() * density;
    QPixmap picture(pixels);
    // White shows through wherever the drawing is transparent.
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(QPoint(0, 0), vectorPicture(kPicture, pixels));
    painter.end();
    // Marks the pixmap's density so the label displays it at its logical size.
    picture.setDevicePixelRatio(density);
    frame->setPixmap(picture);
}

void zast::writeToSupport() {
    platform().openDocument(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(KELVRA_SUPPORT_EMAIL)));
}

void zast::mousePressEvent(QMouseEvent* event) {
    // Labels and the picture pass their clicks on to the window.
    const QWidget* target = childAt(event->position().toPoint());
    if (target && target->objectName() == QLatin1String("Label5"))
        writeToSupport();
    else
        close();
    event->accept();
}

void zast::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Other keys go on to the base handling.
    QWidget::keyPressEvent(event);
}

void zast::closeEvent(QCloseEvent* event) {
    // The main window is raised before the base close handling runs.
    CalculatorWindow::raiseMainWindow();
    QWidget::closeEvent(event);
}

} // namespace kelvra
