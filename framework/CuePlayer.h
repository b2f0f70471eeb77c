// The player of the sound cues. It lives in the module kelvra_sound, loaded when the first cue
// plays, so the audio libraries and their backend cost the program's start nothing.
#pragma once

#include <QStringList>

class QObject;

namespace kelvra {

class CuePlayer {
public:
    virtual ~CuePlayer() = default;
    // Starts the clip of this index unless a clip is still playing; a clip still loading plays as
    // soon as it is loaded.
    virtual void play(int index) = 0;
};

} // namespace kelvra

// The module's one entry point: a player of the given clips (resource paths), its sound objects
// owned by `owner`; nullptr where there is no audio output.
using CreateCuePlayerFunction = kelvra::CuePlayer* (*)(QObject* owner, const QStringList& clips);
inline constexpr char kCreateCuePlayerSymbol[] = "kelvraCreateCuePlayer";
