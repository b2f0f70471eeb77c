/*
 * Installs the update and holds the installer's shared state. installInto checks the folder and
 * deletes earlier-version files. It then writes each resource under :/payload/ into the folder
 * whole, reporting progress after each load. driveRoots and driveOf give the picker drive texts in
 * matching forms. showSetupMessage sends boxes to a test's sink when one is set.
 */
#include "setup/Installer.h"

#include "setup/install_layout.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace kelvra::setup {

// Dial::accept writes this; installInto takes its folder as a parameter instead.
QString installpath;

namespace {

// A function-local static is built on first use, so it does not depend on the start-up order of
// other globals.
MessageSink& messageSink() {
    static MessageSink sink;
    return sink;
}

// The size is passed explicitly because a string_view need not end in a null.
QString text(std::string_view view) { return QString::fromUtf8(view.data(), static_cast<qsizetype>(view.size())); }

bool removeEarlierVersionFiles(const QDir& folder) {
    // Hidden and system files are listed too, so earlier-version files with those attributes are
    // removed as well.
    const QStringList files = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : files) {
        // Removal stops at the first failure; files already removed stay removed.
        if (isEarlierVersionFile(name.toStdString()) && !QFile::remove(folder.filePath(name)))
            return false;
    }
    return true;
}

// Written to a temporary file beside the target and renamed over it, so a failed write never
// leaves half a file under the real name. A link of that name is removed first: the save file
// would follow it and write outside the installation folder.
bool writeWhole(const QString& path, const QByteArray& bytes, bool runnable) {
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        return false;
    QSaveFile file(path);
    // If write or commit fails, the temporary file is discarded and the target keeps its old
    // contents. A short write also counts as failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() || !file.commit())
        return false;
    if (!runnable)
        return true;
    // Read and execute bits for owner, group and others are added to the existing permissions.
    // Only the program file gets them.
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                           QFileDevice::ExeOther | QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ReadOther);
}

} // namespace

void setMessageSink(MessageSink sink) { messageSink() = std::move(sink); }

// A set sink takes the message instead of a blocking box, so tests never wait on a dialog.
void showSetupMessage(const SetupMessage& message) {
    if (messageSink()) {
        messageSink()(message);
        return;
    }
    QMessageBox box(message.icon, message.title, message.text, QMessageBox::Ok);
    box.exec();
}

// Trimming makes a whitespace-only path count as empty.
InstallOutcome installInto(const QString& folder, const std::function<void(int)>& progress) {
    // An empty path would name the current folder; it is refused before anything is deleted.
    if (folder.trimmed().isEmpty())
        return InstallOutcome::NoFolder;
    const QDir target(folder);
    if (!target.exists() || !target.isReadable())
        return InstallOutcome::BadFolder;
    // Deletion happens before anything is written, so a failure here leaves no new files.
    if (!removeEarlierVersionFiles(target))
        return InstallOutcome::BadFolder;

    progress(kProgressStart);
    for (const PayloadFile& payload : payloadFiles()) {
        QFile resource(QStringLiteral(":/payload/") + text(payload.resource));
        // A failure midway leaves the files already written in the folder.
        if (!resource.open(QIODevice::ReadOnly))
            return InstallOutcome::BadFolder;
        const QByteArray bytes = resource.readAll();
        progress(payload.progressAfterLoad);
        // Only the file written under programFileName() is made runnable.
        const bool runnable = payload.writtenAs == programFileName();
        if (!writeWhole(target.filePath(text(payload.writtenAs)), bytes, runnable))
            return InstallOutcome::BadFolder;
    }
    progress(kProgressDone);
    return InstallOutcome::Installed;
}

QStringList driveRoots() {
    QStringList roots;
#ifdef _WIN32
    for (const QFileInfo& drive : QDir::drives())
        roots << QDir::toNativeSeparators(drive.absolutePath());
#else
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Volumes sharing a root path are listed once. Sorting keeps the list order stable.
        if (volume.isValid() && !roots.contains(volume.rootPath()))
            roots << volume.rootPath();
    }
    roots.sort();
#endif
    return roots;
}

QString driveOf(const QString& folder) {
    const QString root = QStorageInfo(folder).rootPath();
#ifdef _WIN32
    // Native separators on Windows match the texts of driveRoots, which Dial's findText needs.
    return QDir::toNativeSeparators(root);
#else
    return root;
#endif
}

QString outcomeMessage(InstallOutcome outcome) {
    switch (outcome) {
    case InstallOutcome::NoFolder:
        return QCoreApplication::translate("kelvra::setup::Installer",
                                           "Укажите папку с установленной программой Kelvra!");
    case InstallOutcome::BadFolder:
        return QCoreApplication::translate("kelvra::setup::Installer", "Неправильно указан путь!");
    case InstallOutcome::Installed:
        break;
    }
    // Installed has no message, so it gives an empty string.
    return {};
}

} // namespace kelvra::setup
