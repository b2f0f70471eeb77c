#include "framework/QtPlatform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QMediaDevices>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>
#include <QSoundEffect>

namespace kelvra {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Warning:
        return QMessageBox::Warning;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    case MessageIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

constexpr std::array<Cue, 3> kCues{Cue::Error, Cue::Done, Cue::Clear};

// Qt fills a completely empty window title with the program's name; a single blank keeps the
// title bar empty as intended.
QString titleBarText(const QString& title) { return title.isEmpty() ? QStringLiteral(" ") : title; }

} // namespace

// The audio backend and the clips wait for the first cue: starting the audio system costs the
// start of the program more than the whole main window does, and many sessions play no cue at all.
QtPlatform::QtPlatform() {
    if (QCoreApplication::instance())
        effectOwner_ = new QObject(QCoreApplication::instance());
}

QtPlatform::~QtPlatform() { delete effectOwner_.data(); }

QString QtPlatform::cueResource(Cue cue) {
    switch (cue) {
    case Cue::Error:
        return QStringLiteral(":/sounds/errsound.wav");
    case Cue::Done:
        return QStringLiteral(":/sounds/donesound.wav");
    case Cue::Clear:
        break;
    }
    return QStringLiteral(":/sounds/clearsound.wav");
}

// The boxes are parented to the active window, so the window sees their closing as the end of its
// own box and not as a return from another window.
void QtPlatform::showMessage(const QString& text, MessageIcon icon, const QString& title) {
    QMessageBox box(boxIcon(icon), titleBarText(title), text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

QString QtPlatform::inputBox(const QString& prompt, const QString& title, const QString& defaultText) {
    QInputDialog box(QApplication::activeWindow());
    box.setWindowTitle(titleBarText(title));
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (box.exec() != QDialog::Accepted)
        return {};
    return box.textValue();
}

// QSoundEffect reads local files only, so the clips are copied out of the resources once. Without
// an audio output nothing is created and every cue stays silent. A clip still loading when its cue
// is asked for plays as soon as it is loaded.
void QtPlatform::loadCues() {
    if (cuesLoaded_)
        return;
    cuesLoaded_ = true;
    if (!effectOwner_ || QMediaDevices::defaultAudioOutput().isNull())
        return;
    clipFolder_ = std::make_unique<QTemporaryDir>();
    if (!clipFolder_->isValid())
        return;
    for (std::size_t i = 0; i < kCues.size(); ++i) {
        const QString source = cueResource(kCues[i]);
        const QString target = clipFolder_->filePath(QString::number(i) + QStringLiteral(".wav"));
        if (!QFile::copy(source, target))
            continue;
        auto* effect = new QSoundEffect(effectOwner_.data());
        effect->setSource(QUrl::fromLocalFile(target));
        effects_[i] = effect;
    }
}

void QtPlatform::playCue(Cue cue) {
    loadCues();
    for (const QPointer<QSoundEffect>& effect : effects_) {
        if (effect && effect->isPlaying())
            return;
    }
    if (QSoundEffect* effect = effects_[static_cast<std::size_t>(cue)])
        effect->play();
}

namespace {

// On X11 and Wayland desktops the opener starts xdg-open and reports success even when no
// application takes the file's type; asking xdg-mime first tells whether anything will show.
// A desktop without xdg-utils cannot open the file either.
bool desktopHasApplicationFor(const QString& filePath) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return false;
    }
    return query.exitStatus() == QProcess::NormalExit && query.exitCode() == 0 &&
           !query.readAllStandardOutput().trimmed().isEmpty();
#else
    Q_UNUSED(filePath);
    return true;
#endif
}

} // namespace

bool QtPlatform::openDocument(const QUrl& url) {
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        if (!QFileInfo::exists(path) || !desktopHasApplicationFor(path))
            return false;
    }
    return QDesktopServices::openUrl(url);
}

} // namespace kelvra
