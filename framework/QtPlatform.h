// The desktop implementation of the platform seam: Qt message and input boxes, sound cues played
// from the clips compiled into the program, and the desktop's document opener.
#pragma once

#include "framework/Platform.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>
#include <array>
#include <memory>

class QSoundEffect;

namespace kelvra {

class QtPlatform : public Platform {
public:
    QtPlatform();
    ~QtPlatform() override;

    void showMessage(const QString& text, MessageIcon icon, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    void playCue(Cue cue) override;
    bool openDocument(const QUrl& url) override;

    // Resource path of a cue's clip, e.g. ":/sounds/errsound.wav".
    static QString cueResource(Cue cue);

private:
    void loadCues();

    bool cuesLoaded_ = false;
    std::unique_ptr<QTemporaryDir> clipFolder_;
    std::array<QPointer<QSoundEffect>, 3> effects_{};
    // Owned by the application object, so the sound objects end with it and never outlive it.
    QPointer<QObject> effectOwner_;
};

} // namespace kelvra
