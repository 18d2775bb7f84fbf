// Damaged clips: an MP3 cut short plays the part that is there, one cut before its first whole frame and a
// clip that is no sound are errors naming the clip; the player that refused it plays the next clip.
#include <gtest/gtest.h>

#include "TestContent.h"
#include "TestFolder.h"
#include "audio/AudioFile.h"
#include "audio/SoundPlay.h"
#include "content/ContentStore.h"
#include "content/Schema.h"
#include "core/Clock.h"
#include "core/Error.h"

namespace yx {
namespace {

QString errorOfDecoding(const QByteArray& bytes, const QString& name) {
    try {
        decodeMemory(bytes, name);
    } catch (const Error& e) {
        return e.message();
    }
    return QStringLiteral("<no error>");
}

TEST(BadClip, AnMp3CutShortPlaysWhatIsThereOrNamesTheClip) {
    const QByteArray mp3 = encodeMp3(makeTone(440, 2000));
    const double fullMs = decodeMemory(mp3, QStringLiteral("full.mp3")).durationMs();
    struct Case {
        qsizetype length;
        double minMs;  // < 0: an error naming the clip
        double maxMs;
    };
    const qsizetype n = mp3.size();
    const Case cases[] = {
        {0, -1, 0},
        {1, -1, 0},
        {40, -1, 0},
        {n / 4, 0.15 * fullMs, 0.35 * fullMs},
        {n / 2, 0.4 * fullMs, 0.6 * fullMs},
        {n / 2 + 77, 0.4 * fullMs, 0.6 * fullMs},  // inside a frame
        // Without the whole last frame the encoder's padding is not known, so up to one frame more plays.
        {n - 1, 0.9 * fullMs, fullMs + 27},
    };
    for (const Case& c : cases) {
        const QByteArray cut = mp3.left(c.length);
        const QString name = QStringLiteral("QELTD010101");
        if (c.minMs < 0) {
            const QString message = errorOfDecoding(cut, name);
            EXPECT_TRUE(message.contains(name)) << c.length << ": " << message.toStdString();
            continue;
        }
        const double ms = decodeMemory(cut, name).durationMs();
        EXPECT_GE(ms, c.minMs) << c.length;
        EXPECT_LE(ms, c.maxMs) << c.length;
    }
}

TEST(BadClip, AClipThatIsNoSoundNamesItsSoundCodeAndThePlayerCarriesOn) {
    test::TestFolder dir;
    test::TestContent content(dir.path());
    const QByteArray good = encodeMp3(makeTone(440, 500));
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010101"), "GIF89a not a sound");
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010102"),
                 good.left(good.size() / 2) + QByteArray(300, '\0'));
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010103"), good);
    ContentStore store(content.folder());

    const QByteArray bad = store.clipSound(QStringLiteral("QELTD010101")).value();
    EXPECT_TRUE(errorOfDecoding(bad, QStringLiteral("QELTD010101")).contains(QStringLiteral("QELTD010101")));

    ManualClock clock;
    SoundPlay play(clock, std::make_unique<SilentOutput>(44100, 2));
    play.openPlayers(3);
    int ends = 0;
    QObject::connect(&play, &SoundPlay::soundDone, [&ends](int) { ++ends; });
    EXPECT_FALSE(play.loadSoundFromMemory(SoundPlay::ClipPlayer, bad.constData(), bad.size()));
    play.playSound(SoundPlay::ClipPlayer);
    EXPECT_FALSE(play.isPlaying(SoundPlay::ClipPlayer));

    // Half a clip followed by zeros plays its half.
    const QByteArray half = store.clipSound(QStringLiteral("QELTD010102")).value();
    ASSERT_TRUE(play.loadSoundFromMemory(SoundPlay::ClipPlayer, half.constData(), half.size()));
    EXPECT_GT(play.soundLengthMs(SoundPlay::ClipPlayer), 150);
    EXPECT_LT(play.soundLengthMs(SoundPlay::ClipPlayer), 350);

    const QByteArray next = store.clipSound(QStringLiteral("QELTD010103")).value();
    ASSERT_TRUE(play.loadSoundFromMemory(SoundPlay::ClipPlayer, next.constData(), next.size()));
    play.playSound(SoundPlay::ClipPlayer);
    clock.advance(1000);
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace yx
