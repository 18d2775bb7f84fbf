// The answer marks and sounds: the tick and the cross drawn at the label's size, the sounds by the switch.

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

#include "EffectSoundFixture.h"
#include "UiTestApp.h"
#include "core/ConfigIni.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/EffectSound.h"

namespace yx {
namespace {

// A pixel counts as green only when almost opaque and its green is more than double both other
// channels: (40, 180, 60, 255) passes, while (100, 180, 60, 255) fails because 180 is not above
// 200.
bool isGreen(QRgb c) {
    return qAlpha(c) > 200 && qGreen(c) > 2 * qRed(c) && qGreen(c) > 2 * qBlue(c);
}
// The same test with red as the strong channel.
bool isRed(QRgb c) {
    return qAlpha(c) > 200 && qRed(c) > 2 * qGreen(c) && qRed(c) > 2 * qBlue(c);
}

// On a 40-pixel mark (17, 30) lies on the tick's lower stroke and (20, 20) and (12, 12) on the
// cross's strokes; three corners must stay fully transparent.
TEST(AnswerMarkPicture, TickIsGreenCrossIsRedOnATransparentSquare) {
    test::uiApplication();
    const QImage tick = drawAnswerMark(AnswerMark::Right, 40).toImage();
    const QImage cross = drawAnswerMark(AnswerMark::Wrong, 40).toImage();
    ASSERT_EQ(tick.size(), QSize(40, 40));
    EXPECT_TRUE(isGreen(tick.pixel(17, 30)));  // the bottom of the tick
    EXPECT_TRUE(isRed(cross.pixel(20, 20)));   // where the strokes cross
    EXPECT_TRUE(isRed(cross.pixel(12, 12)));
    for (const QImage& image : {tick, cross}) {
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(39, 39)), 0);
        EXPECT_EQ(qAlpha(image.pixel(39, 0)), 0);
    }
    EXPECT_EQ(qAlpha(tick.pixel(12, 12)), 0);  // a tick, not a cross
}

// At a ratio of 2 the pixmap holds 64 by 64 device pixels yet reports 32 by 32, the size asked
// for.
TEST(AnswerMarkPicture, FollowsTheDevicePixelRatio) {
    test::uiApplication();
    const QPixmap mark = drawAnswerMark(AnswerMark::Right, 32, 2.0);
    EXPECT_EQ(mark.size(), QSize(64, 64));
    EXPECT_EQ(mark.deviceIndependentSize(), QSizeF(32, 32));
}

// The two clips differ in length, 200 ms for the right answer and 450 ms for the wrong one, so the
// loaded length tells which sound played.
class AnswerFeedbackTest : public test::EffectSoundFixture {
protected:
    AnswerFeedbackTest() {
        // 38 pixels rather than the 32 used for a label without size, so the shown pixmap proves
        // it follows the label.
        label.resize(38, 38);
        label.hide();
        folder.write(QStringLiteral("ok.wav"), wavClip(200));
        folder.write(QStringLiteral("no.wav"), wavClip(450));
    }

    // Members are built in declaration order, so config, effects and the label must all be
    // declared above feedback, which takes them.
    QApplication& app = test::uiApplication();  // before the label
    ConfigIni config{folder.file(QStringLiteral("Config.ini"))};
    EffectSound effects{play, programFolder};
    QLabel label;
    AnswerFeedback feedback{&label, effects, config};
};

// (16, 28) is the tick sample of the 40-pixel test scaled to 38: 17 × 38 / 40 ≈ 16 and 30 × 38 /
// 40 = 28.5.
TEST_F(AnswerFeedbackTest, ShowsTheMarkAtTheLabelsSize) {
    feedback.show(true);
    EXPECT_FALSE(label.isHidden());
    EXPECT_EQ(feedback.shown(), AnswerMark::Right);
    EXPECT_EQ(label.pixmap().deviceIndependentSize(), QSizeF(38, 38));
    EXPECT_EQ(label.alignment(), Qt::AlignCenter);
    EXPECT_TRUE(isGreen(label.pixmap().toImage().pixel(16, 28)));

    feedback.show(false);
    EXPECT_EQ(feedback.shown(), AnswerMark::Wrong);
    EXPECT_TRUE(isRed(label.pixmap().toImage().pixel(19, 19)));
}

// answerMarkOf reads the state back from the label itself, so clearing through the feedback also
// leaves the label reporting no mark.
TEST_F(AnswerFeedbackTest, ClearHidesTheMark) {
    feedback.show(false);
    feedback.clear();
    EXPECT_TRUE(label.isHidden());
    EXPECT_TRUE(label.pixmap().isNull());
    EXPECT_EQ(feedback.shown(), std::nullopt);
    feedback.clear();  // twice does no harm
    EXPECT_EQ(answerMarkOf(label), std::nullopt);
}

// Answer sounds by the stored switch: the file that plays on player 3, or none.
struct SoundCase {
    const char* name;
    int stored;  // -1: no key stored (on by default)
    bool right;
    int playedMs;  // 0: nothing plays
};

// Each case gets a fresh fixture, hence its own config file, player and label.
class AnswerSounds : public AnswerFeedbackTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(AnswerSounds, FollowTheSwitchAsStored) {
    const SoundCase& c = GetParam();
    // With no write the key stays absent, which tests the default.
    if (c.stored >= 0)
        config.write(settings::System::SoundHints, c.stored != 0);
    feedback.show(c.right);
    // Checking both the playing state and the loaded length makes a wrong clip fail as surely as
    // silence.
    EXPECT_EQ(play.isPlaying(SoundPlay::EffectPlayer), c.playedMs > 0);
    EXPECT_EQ(loadedMs(SoundPlay::EffectPlayer), c.playedMs);
    EXPECT_EQ(feedback.shown(),
              c.right ? AnswerMark::Right : AnswerMark::Wrong);  // the mark shows regardless
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnswerSounds,
    ::testing::Values(SoundCase{"RightByDefault", -1, true, 200}, SoundCase{"WrongByDefault", -1, false, 450},
                      SoundCase{"RightWhenOn", 1, true, 200}, SoundCase{"RightWhenOff", 0, true, 0},
                      SoundCase{"WrongWhenOff", 0, false, 0}),
    [](const ::testing::TestParamInfo<SoundCase>& info) { return std::string(info.param.name); });

// Advancing 1000 ms runs past the 200 ms clip, so the later check that nothing plays can only pass
// if the wrong-answer sound was never started.
TEST_F(AnswerFeedbackTest, ASwitchChangedBetweenAnswersCountsAtOnce) {
    feedback.show(true);
    ASSERT_TRUE(play.isPlaying(SoundPlay::EffectPlayer));
    clock.advance(1000);
    config.write(settings::System::SoundHints, false);
    feedback.show(false);
    EXPECT_FALSE(play.isPlaying(SoundPlay::EffectPlayer));
}

// The drill's key overrides the system key that is off, and it is read again at each play: once it
// is off and the player closed, playSound loads nothing.
TEST_F(AnswerFeedbackTest, ADrillsOwnSwitchServesInsteadOfTheSystemOne) {
    config.write(settings::System::SoundHints, false);
    config.write(settings::KanaDrills::DictationSoundHint, true);
    AnswerFeedback drill(&label, effects, config, settings::KanaDrills::DictationSoundHint);
    drill.show(false);
    EXPECT_EQ(loadedMs(SoundPlay::EffectPlayer), 450);
    config.write(settings::KanaDrills::DictationSoundHint, false);
    play.closeSound(SoundPlay::EffectPlayer);
    drill.playSound(true);
    EXPECT_EQ(loadedMs(SoundPlay::EffectPlayer), 0);
}

// A missing file leaves the mark shown and the player silent, with no exception reaching the test.
TEST_F(AnswerFeedbackTest, MissingSoundFilesOnlySilenceTheAnswer) {
    QFile::remove(folder.file(QStringLiteral("no.wav")));
    feedback.show(false);
    EXPECT_EQ(feedback.shown(), AnswerMark::Wrong);
    EXPECT_FALSE(play.isPlaying(SoundPlay::EffectPlayer));
}

// The free functions work on a bare label without an AnswerFeedback, and a label with no size
// falls back to a 32-pixel mark.
TEST_F(AnswerFeedbackTest, AMarkOfALabelWithoutSizeIsDrawnAt32Pixels) {
    QLabel unsized;
    unsized.resize(0, 0);
    showAnswerMark(unsized, AnswerMark::Wrong);
    EXPECT_EQ(unsized.pixmap().deviceIndependentSize(), QSizeF(32, 32));
    EXPECT_EQ(answerMarkOf(unsized), AnswerMark::Wrong);
    hideAnswerMark(unsized);
    EXPECT_EQ(answerMarkOf(unsized), std::nullopt);
}

}  // namespace
}  // namespace yx
