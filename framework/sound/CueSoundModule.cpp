// The module kelvra_sound: the cue player on Qt Multimedia's sound effects.
#include "framework/CuePlayer.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QObject>
#include <QPointer>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <QUrl>

#include <memory>
#include <vector>

namespace {

// Plays one clip at a time from the clips copied into a temporary folder.
class SoundEffectPlayer : public kelvra::CuePlayer {
public:
    // QSoundEffect reads local files only, so the clips are copied out of the resources once.
    SoundEffectPlayer(QObject* owner, const QStringList& clips) {
        // Without a folder effects_ stays empty, so every play call does nothing.
        if (!clipFolder_.isValid())
            return;
        for (qsizetype i = 0; i < clips.size(); ++i) {
            const QString target = clipFolder_.filePath(QString::number(i) + QStringLiteral(".wav"));
            // A failed copy leaves a null entry, which keeps effect indices aligned with clip
            // indices.
            QPointer<QSoundEffect> effect;
            if (QFile::copy(clips[i], target)) {
                // owner becomes the parent of each effect, and QPointer reads null once the effect
                // is destroyed.
                effect = new QSoundEffect(owner);
                effect->setSource(QUrl::fromLocalFile(target));
            }
            effects_.push_back(effect);
        }
    }

    void play(int index) override {
        // While any effect is still playing, the new cue is dropped, not queued.
        for (const QPointer<QSoundEffect>& effect : effects_) {
            if (effect && effect->isPlaying())
                return;
        }
        // An index out of range, or a clip whose copy failed, plays nothing.
        if (index >= 0 && static_cast<std::size_t>(index) < effects_.size() && effects_[index])
            effects_[index]->play();
    }

private:
    // The temporary folder and its copied files are removed when the player is destroyed.
    QTemporaryDir clipFolder_;
    std::vector<QPointer<QSoundEffect>> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT kelvra::CuePlayer* kelvraCreateCuePlayer(QObject* owner, const QStringList& clips) {
    // Returns null when there is no owner or no default audio output.
    if (!owner || QMediaDevices::defaultAudioOutput().isNull())
        return nullptr;
    return new SoundEffectPlayer(owner, clips);
}
