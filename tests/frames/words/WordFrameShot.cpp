// A picture of the word learning frame with a lesson loaded, for looking at the layout:
// <build>/shots/word-frame-browse.png and word-frame-playing.png, and the follow-reading page with a take
// compared with the word's clip: word-frame-follow-compared.png.

#include "WordFrameFixture.h"

#include <QDir>

#include "content/Schema.h"

namespace yx::test {
namespace {

TEST_F(WordFrameTest, Screenshot) {
    skin.install(uiApplication());
    WordLearningFrame& f = open();
    click("sBitBtn5");
    const QString shots = QStringLiteral(YX_SHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(shots));
    const QImage browse = f.grab().toImage();
    EXPECT_EQ(browse.size(), f.size());
    EXPECT_TRUE(browse.save(shots + QStringLiteral("/word-frame-browse.png")));
    click("sBitBtn1");
    EXPECT_TRUE(f.grab().save(shots + QStringLiteral("/word-frame-playing.png")));
}

TEST_F(WordFrameTest, FollowPageComparisonScreenshot) {
    skin.install(uiApplication());
    const PcmBuffer model = syllable(900);
    content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010101"), encodeWav(model));
    // The learner: the same glide a little lower, slower and softer.
    PcmBuffer take = syllable(1100);
    for (float& sample : take.samples)
        sample *= 0.6f;
    input.setPattern(toInt16(take.samples));
    WordLearningFrame& f = openInMode(WordLearningFrame::kFollow);
    f.show();
    click("sSpeedButton13");
    clock.advance(1300);
    click("sSpeedButton13");
    clock.advance(0);
    clock.advance(0);
    const QString shots = QStringLiteral(YX_SHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(shots));
    EXPECT_TRUE(f.grab().save(shots + QStringLiteral("/word-frame-follow-compared.png")));
}

}  // namespace
}  // namespace yx::test
