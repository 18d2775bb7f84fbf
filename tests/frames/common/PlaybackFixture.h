#pragma once
// The sound side of the main window on a manual clock: a three-player SoundPlay with a silent output,
// clips from an in-memory table (or an error) instead of the content store, and a program folder with a
// Temp folder. Records every end event.

#include <QByteArray>
#include <QDir>
#include <QMap>

#include <optional>
#include <vector>

#include "TestFolder.h"
#include "audio/SoundPlay.h"
#include "core/Error.h"
#include "frames/common/ClipPlayback.h"

namespace yx::test {

class PlaybackFixture {
public:
    PlaybackFixture()
        : play(clock, std::make_unique<SilentOutput>()),
          playback(play, ProgramFolder(folder.path()), [this](const QString& code) { return lookup(code); }) {
        QDir(folder.path()).mkpath("Temp");
        play.openPlayers(3);
        QObject::connect(&play, &SoundPlay::soundDone, [this](int player) {
            ends.push_back({player, clock.elapsedMs()});
        });
    }

    std::optional<QByteArray> lookup(const QString& code) {
        ++lookups;
        if (!code.startsWith("QELTD") && !code.startsWith("QELTK"))
            throw Error("Unknown sound code " + code);
        if (!clips.contains(code))
            return std::nullopt;
        return clips.value(code);
    }

    // A clip of `ms` milliseconds as MP3 bytes.
    static QByteArray mp3Clip(int ms) { return encodeMp3(makeTone(440, ms)); }

    struct End {
        int player;
        qint64 atMs;
    };
    ManualClock clock;
    TestFolder folder;
    SoundPlay play;
    ClipPlayback playback;
    QMap<QString, QByteArray> clips;
    int lookups = 0;
    std::vector<End> ends;
};

}  // namespace yx::test
