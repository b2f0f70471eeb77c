/*
 * Builds the update installer's main window at fixed pixel positions and runs the installation
 * from it. The path field shows installpath, which is taken from defaultInstallPath at
 * construction and written into the field again on every window activation and whenever the Dial
 * picker reports a chosen folder. Install first lists the folder's files into a hidden list, then
 * calls installInto with a callback that moves the progress bar. On success every button is
 * disabled and a one-second single-shot timer hands over to Ends; on failure only the outcome's
 * message is shown.
 */
#include "setup/Works.h"

#include "setup/Dial.h"
#include "setup/Ends.h"
#include "setup/Installer.h"
#include "setup/Start.h"
#include "setup/install_layout.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTimer>

namespace kelvra::setup {

namespace {

// Creates a child push button with an object name and absolute geometry; the caller makes the
// connection.
QPushButton* addButton(QWidget* parent, const char* name, const QString& text, const QRect& geometry) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    return button;
}

// Renders the SVG into a pixmap of size times density device pixels and then tags it with that
// density, so an 80 by 96 label at density 2 gets a 160 by 192 image shown at 80 by 96 without
// blurring; the transparent fill lets the window show wherever the drawing leaves a gap.
QPixmap picture(const QSize& size, qreal density) {
    QPixmap pixmap(size * density);
    pixmap.fill(Qt::transparent);
    QSvgRenderer drawing(QStringLiteral(":/setup/picture.svg"));
    QPainter painter(&pixmap);
    drawing.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(density);
    return pixmap;
}

} // namespace

Works::Works(QWidget* parent) : SetupWindow(QStringLiteral("Works"), parent) {
    // defaultInstallPath returns a string_view, which need not end in a null character, so the
    // pointer and the length are passed together.
    installpath = QString::fromUtf8(defaultInstallPath().data(), static_cast<qsizetype>(defaultInstallPath().size()));

    auto* title = new QLabel(tr("Установка обновления программы Kelvra V2.23"), this);
    title->setObjectName(QStringLiteral("Label2"));
    title->setFont(serifTitleFont(10));
    title->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
    title->setAlignment(Qt::AlignCenter);
    title->setGeometry(20, 12, 440, 32);

    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape->setLineWidth(4);
    shape->setGeometry(20, 56, 96, 112);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("Image1"));
    // The image sits 8 pixels inside the 4-pixel box drawn by Shape1: 20+8=28, and 96-2×8=80.
    image->setGeometry(28, 64, 80, 96);
    image->setPixmap(picture(image->size(), devicePixelRatioF()));

    auto* prompt = new QLabel(tr("Укажите путь к каталогу с установленной программой Kelvra"), this);
    prompt->setObjectName(QStringLiteral("Label1"));
    QFont bold = prompt->font();
    bold.setBold(true);
    prompt->setFont(bold);
    prompt->setWordWrap(true);
    prompt->setGeometry(132, 56, 328, 40);

    text1_ = new QLineEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(132, 104, 328, 26);

    auto* browseButton = addButton(this, "Command1", tr("Обзор"), QRect(340, 138, 120, 30));
    connect(browseButton, &QPushButton::clicked, this, &Works::browse);

    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("ProgressBar1"));
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setGeometry(20, 190, 440, 22);

    auto* installButton = addButton(this, "Command2", tr("Установить"), QRect(60, 236, 140, 32));
    installButton->setDefault(true);
    connect(installButton, &QPushButton::clicked, this, &Works::install);
    auto* cancelButton = addButton(this, "Command3", tr("Отмена"), QRect(280, 236, 140, 32));
    connect(cancelButton, &QPushButton::clicked, this, &Works::cancel);

    file1_ = new QListWidget(this);
    file1_->setObjectName(QStringLiteral("File1"));
    // Kept hidden; install fills it with the folder's file names.
    file1_->hide();

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &Works::finish);

    showInstallPath();
}

bool Works::event(QEvent* event) {
    // Each activation shows the folder the installation will go to; typed text is not read back.
    if (event->type() == QEvent::WindowActivate)
        showInstallPath();
    return SetupWindow::event(event);
}

void Works::showInstallPath() { text1_->setText(installpath); }

void Works::browse() {
    // One picker is made and then reused; the QPointer becomes null if the picker is destroyed,
    // and the next click makes a new one.
    if (!dial_) {
        dial_ = new Dial(this);
        connect(dial_, &Dial::folderChosen, this, &Works::showInstallPath);
    }
    dial_->show();
    dial_->raise();
    dial_->activateWindow();
}

void Works::listFolder() {
    file1_->clear();
    // Hidden and system files are listed too, folders are not.
    file1_->addItems(QDir(installpath).entryList(QDir::Files | QDir::Hidden | QDir::System));
}

void Works::install() {
    listFolder();
    const InstallOutcome outcome = installInto(installpath, [this](int percent) { progress_->setValue(percent); });
    // On failure the buttons stay enabled, so the user can pick another folder or try again.
    if (outcome != InstallOutcome::Installed) {
        showSetupMessage({outcomeMessage(outcome), QMessageBox::NoIcon, QString::fromUtf8(kSetupTitle)});
        return;
    }
    // Installed: nothing is left to choose while the window waits to close.
    for (QPushButton* button : findChildren<QPushButton*>())
        button->setEnabled(false);
    text1_->setReadOnly(true);
    // Single-shot at 1000 ms: finish runs once, one second after success.
    timer1_->start();
}

void Works::cancel() {
    // The cancellation message is shown before the window closes.
    reportNotInstalled();
    close();
}

void Works::finish() { handOverTo(new Ends()); }

} // namespace kelvra::setup
