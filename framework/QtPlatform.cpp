#include "framework/QtPlatform.h"

#include "framework/Modules.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QProcess>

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

// The audio libraries, their backend and the clips wait for the first cue: starting the audio
// system costs the start of the program more than the whole main window does, and many sessions
// play no cue at all.
QtPlatform::QtPlatform() : QtPlatform(QString()) {}

QtPlatform::QtPlatform(QString soundModule) : soundModule_(std::move(soundModule)) {
    if (QCoreApplication::instance())
        effectOwner_ = new QObject(QCoreApplication::instance());
}

QtPlatform::~QtPlatform() {
    player_.reset();
    delete effectOwner_.data();
}

QStringList QtPlatform::soundModuleCandidates() { return moduleCandidates(QStringLiteral("kelvra_sound")); }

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

// The module stays loaded to the end of the process. Without it or without an audio output every
// cue stays silent.
void QtPlatform::loadCues() {
    if (cuesLoaded_)
        return;
    cuesLoaded_ = true;
    if (!effectOwner_)
        return;
    const QStringList candidates = soundModule_.isEmpty() ? soundModuleCandidates() : QStringList{soundModule_};
    const auto create = reinterpret_cast<CreateCuePlayerFunction>(moduleEntry(candidates, kCreateCuePlayerSymbol));
    if (!create)
        return;
    QStringList clips;
    for (const Cue cue : kCues)
        clips << cueResource(cue);
    player_.reset(create(effectOwner_.data(), clips));
}

void QtPlatform::playCue(Cue cue) {
    loadCues();
    if (player_)
        player_->play(static_cast<int>(cue));
}

namespace {

// On X11 and Wayland desktops the opener starts xdg-open and reports success even when no
// application takes the file's type; asking xdg-mime first tells whether anything will show, and
// which application it is. A desktop without xdg-utils cannot open the file either. Elsewhere the
// desktop's own file associations decide, and nothing is known of the application.
QString desktopApplicationFor(const QString& filePath) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString type = QMimeDatabase().mimeTypeForFile(filePath, QMimeDatabase::MatchExtension).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type});
    if (!query.waitForFinished(2000)) {
        query.kill();
        query.waitForFinished(500);
        return {};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return {};
    return QString::fromUtf8(query.readAllStandardOutput()).trimmed();
#else
    Q_UNUSED(filePath);
    return QStringLiteral("*");
#endif
}

// The viewers that take a topic on their command line: xchm opens the page the help project maps
// to a context number (-c number).
struct TopicViewer {
    const char* desktopEntry;
    const char* program;
    const char* topicOption;
};
constexpr TopicViewer kTopicViewers[] = {{"xchm.desktop", "xchm", "-c"}};

} // namespace

QStringList QtPlatform::helpViewerCommand(const QString& desktopEntry, const QString& filePath, int topic) {
    if (topic <= 0)
        return {};
    for (const TopicViewer& viewer : kTopicViewers) {
        if (desktopEntry == QLatin1String(viewer.desktopEntry))
            return {QLatin1String(viewer.program), QLatin1String(viewer.topicOption), QString::number(topic),
                    filePath};
    }
    return {};
}

bool QtPlatform::openDocument(const QUrl& url) {
    if (url.isLocalFile()) {
        const QString path = url.toLocalFile();
        if (!QFileInfo::exists(path) || desktopApplicationFor(path).isEmpty())
            return false;
    }
    return QDesktopServices::openUrl(url);
}

QString QtPlatform::saveFileName(QWidget* owner, const QString& caption, const QString& folder,
                                 const QString& filter) {
    return QFileDialog::getSaveFileName(owner, caption, folder, filter);
}

QString QtPlatform::openFileName(QWidget* owner, const QString& caption, const QString& folder,
                                 const QString& filter) {
    return QFileDialog::getOpenFileName(owner, caption, folder, filter);
}

bool QtPlatform::openHelp(const QUrl& file, int topic) {
    if (!file.isLocalFile())
        return openDocument(file);
    const QString path = file.toLocalFile();
    if (!QFileInfo::exists(path))
        return false;
    const QString application = desktopApplicationFor(path);
    if (application.isEmpty())
        return false;
    const QStringList command = helpViewerCommand(application, path, topic);
    if (!command.isEmpty() && QProcess::startDetached(command.first(), command.mid(1)))
        return true;
    return QDesktopServices::openUrl(file);
}

} // namespace kelvra
