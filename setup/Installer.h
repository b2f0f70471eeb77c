// The installation itself: clears the files of earlier versions out of the chosen folder and writes
// the files the installer carries, reporting progress as it goes. Also holds the installer's shared
// state and its message boxes, which tests replace with a recorder.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

namespace kelvra::setup {

// The caption of every installer window.
inline constexpr char kSetupCaption[] = "Update Kelvra V2.23 for Kelvra V2.2";
// The title of the installer's message boxes.
inline constexpr char kSetupTitle[] = "Setup";

// The installation folder: the default when Works loads, then the folder chosen in Dial.
extern QString installpath;

struct SetupMessage {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
};

// Shows a modal box with an OK button, or hands it to the sink a test installed.
void showSetupMessage(const SetupMessage& message);
using MessageSink = std::function<void(const SetupMessage&)>;
void setMessageSink(MessageSink sink);

enum class InstallOutcome {
    Installed,
    NoFolder,  // the path is empty
    BadFolder, // the folder cannot be listed, or a file cannot be deleted or written
};

// The progress callback receives 10, 20, 30, 50, 70 and 100 in turn on success.
InstallOutcome installInto(const QString& folder, const std::function<void(int)>& progress);

// The drives offered by the folder picker: drive letters on Windows, mounted volumes elsewhere.
QStringList driveRoots();
// The drive (volume root) a folder lies on.
QString driveOf(const QString& folder);

// The text of the message box for an outcome other than Installed.
QString outcomeMessage(InstallOutcome outcome);

} // namespace kelvra::setup
