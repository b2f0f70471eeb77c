// The platform seam: the few services of the desktop that the windows use (modal message box,
// modal input box, sound cue, save dialog, opening a document or the help file at a topic). Windows
// and Modul1 reach the desktop only through platform(), so tests can install a scripted stand-in and
// see every box and cue.
#pragma once

#include <QString>
#include <QUrl>
#include <memory>

class QWidget;

namespace kelvra {

enum class MessageIcon { None, Warning, Stop };

// The three sound cues of the suite.
enum class Cue { Error, Done, Clear };

class Platform {
public:
    virtual ~Platform() = default;

    // Modal box with one OK button; returns when the user has closed it. An empty title gives a
    // title bar without text.
    virtual void showMessage(const QString& text, MessageIcon icon, const QString& title) = 0;

    // Modal input box; Cancel gives empty text.
    virtual QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) = 0;

    // Asynchronous; a cue arriving while another still sounds is dropped; silent without a device.
    virtual void playCue(Cue cue) = 0;

    // The desktop's modal save dialog (QFileDialog) over `owner`, opened in `folder` and offering the
    // file types of `filter`; the chosen path, or empty text when cancelled.
    virtual QString saveFileName(QWidget* owner, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;

    // The desktop's modal open dialog (QFileDialog) for an existing file, as saveFileName.
    virtual QString openFileName(QWidget* owner, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;

    // Hands the document to the desktop. False when the desktop cannot open it: a local file that
    // does not exist, no application for its type, or the opener failed to start.
    virtual bool openDocument(const QUrl& url) = 0;

    // Hands a compiled help file to the desktop at one of its topics (the topic's number in the help
    // project, 0 for none). A viewer that cannot be told a topic opens the file at its first page.
    // False as for openDocument. By default the file is opened as any document.
    virtual bool openHelp(const QUrl& file, int topic);
};

// The installed platform. Without an explicit installation the Qt implementation is installed on
// first use.
Platform& platform();
void installPlatform(std::unique_ptr<Platform> platform);

} // namespace kelvra
