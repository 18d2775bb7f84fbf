#pragma once
// The sound side of the drill helpers on a manual clock: a program folder with a Temp folder, the shared
// player with three players and a silent output, and WAV clips of known lengths to tell sounds apart.

#include <gtest/gtest.h>

#include <QDir>

#include <cmath>

#include "TestFolder.h"
#include "audio/AudioFile.h"
#include "audio/SoundPlay.h"
#include "core/ProgramFolder.h"

namespace yx::test {

class EffectSoundFixture : public ::testing::Test {
protected:
    EffectSoundFixture() : programFolder(folder.path()), play(clock, std::make_unique<SilentOutput>()) {
        QDir(folder.path()).mkpath(QStringLiteral("Temp"));
        play.openPlayers(3);
    }

    // A WAV clip of `ms` milliseconds.
    static QByteArray wavClip(int ms) { return encodeWav(makeTone(660, ms, 22050, 1)); }
    // The length of the sound loaded into `player`, rounded to whole milliseconds (0 when empty).
    int loadedMs(int player) const { return static_cast<int>(std::lround(play.soundLengthMs(player))); }

    ManualClock clock;
    TestFolder folder;
    ProgramFolder programFolder;
    SoundPlay play;
};

}  // namespace yx::test
