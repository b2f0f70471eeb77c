// The desktop implementation of the platform seam: Qt message and input boxes, sound cues played
// from the clips compiled into the program (through the sound module, loaded at the first cue), and
// the desktop's document opener, which starts a CHM viewer that can be told a topic at that topic.
#pragma once

#include "framework/CuePlayer.h"
#include "framework/Platform.h"

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>

namespace kelvra {

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void showMessage(const QString& text, MessageIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void playCue(Cue cue) override;
    QString saveFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) override;
    QString openFileName(QWidget* owner, const QString& caption, const QString& folder, const QString& filter) override;
    bool openDocument(const QUrl& url) override;
    bool openHelp(const QUrl& file, int topic) override;

    // The command that opens a help file at a topic in the application of a desktop entry (as
    // xdg-mime names it, "xchm.desktop"), where that viewer takes a topic on its command line;
    // empty for other viewers and for no topic.
    static QStringList helpViewerCommand(const QString& desktopEntry, const QString& filePath, int topic);

    // Resource path of a cue's clip, e.g. ":/sounds/errsound.wav".
    static QString cueResource(Cue cue);

    // Where the sound module is looked for: beside the program (the build folder), then in the
    // installed module folder; a platform made with a module path uses that one only.
    static QStringList soundModuleCandidates();
    explicit QtPlatform(QString soundModule);

private:
    void loadCues();

    QString soundModule_;
    bool cuesLoaded_ = false;
    std::unique_ptr<CuePlayer> player_;
    // Owned by the application object, so the sound objects end with it and never outlive it.
    QPointer<QObject> effectOwner_;
};

} // namespace kelvra
