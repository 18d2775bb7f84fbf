#pragma once
// EffectSound: the short effect sounds that lie in the program folder ("ok.wav", "no.wav" for answers; the
// game's "pass.wav", "Fail.wav", "WRONG.wav", "Win.wav"), played on player 3 of the shared player. A file
// is found without regard to case ("ok.wav" serves "OK.wav"). The files are optional: a missing or
// unreadable one plays nothing and raises nothing.

#include <QString>

#include "core/ProgramFolder.h"

namespace yx {

class SoundPlay;

class EffectSound {
public:
    // The answer sounds.
    static constexpr const char* kRight = "ok.wav";
    static constexpr const char* kWrong = "no.wav";

    EffectSound(SoundPlay& player, ProgramFolder folder);

    // When `fileName` names a file of the program folder: stops player 3, loads the file into it and plays
    // it. Returns whether a sound started; a missing file leaves player 3 as it was.
    bool play(const QString& fileName);
    // "ok.wav" for a right answer, "no.wav" for a wrong one.
    bool playAnswer(bool right) { return play(QString::fromLatin1(right ? kRight : kWrong)); }

private:
    SoundPlay& player_;
    ProgramFolder folder_;
};

}  // namespace yx
