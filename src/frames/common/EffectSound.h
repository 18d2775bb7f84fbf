#pragma once
// EffectSound: the short effect sounds that lie in the program folder ("ok.wav", "no.wav" for answers; the
// game's "pass.wav", "Fail.wav", "WRONG.wav", "Win.wav"), played on player 3 of the shared player (or on
// another player given when made). A file is found without regard to case ("ok.wav" serves "OK.wav"). The
// files are optional: a missing or unreadable one plays nothing and raises nothing.

#include <QString>

#include "core/ProgramFolder.h"

namespace yx {

class SoundPlay;

class EffectSound {
public:
    // The answer sounds.
    static constexpr const char* kRight = "ok.wav";
    static constexpr const char* kWrong = "no.wav";

    // Effects on player 3 (EffectPlayer).
    EffectSound(SoundPlay& player, ProgramFolder folder);
    // Effects on player `playerNumber` of the shared player.
    EffectSound(SoundPlay& player, ProgramFolder folder, int playerNumber);

    // When `fileName` names a file of the program folder: stops the player, loads the file into it and
    // plays it. Returns whether a sound started; a missing file leaves the player as it was.
    bool play(const QString& fileName);
    // "ok.wav" for a right answer, "no.wav" for a wrong one.
    bool playAnswer(bool right) { return play(QString::fromLatin1(right ? kRight : kWrong)); }

private:
    SoundPlay& player_;
    ProgramFolder folder_;
    int playerNumber_;
};

}  // namespace yx
