// A picture of the kana chart after a 3-second take of a voice like the kana's clip, compared with it, for
// looking at the whole take's waveform and the comparison: <build>/shots/kana-chart-take.png; and after a
// take of silence: kana-chart-silent-take.png; and of あ's example words with the accents of the course's
// words: kana-chart-example-accent.png.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QTabWidget>

#include "KanaChartFixture.h"

namespace yx {
namespace {

class KanaChartShot : public ::testing::Test, public test::KanaChartFixture {
protected:
    void click(const char* name) {
        auto* button = child<QAbstractButton>(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    void save(const char* name) {
        const QString shots = QStringLiteral(YX_SHOTS_DIR);
        ASSERT_TRUE(QDir().mkpath(shots));
        EXPECT_TRUE(frame->grab().save(shots + u'/' + QLatin1String(name)));
    }
    void recordFor(int ms) {
        click("sBitBtn2");
        clock.advance(ms);
        click("sBitBtn2");
        clock.advance(0);
        clock.advance(0);
    }
};

TEST_F(KanaChartShot, AThreeSecondTake) {
    frame->show();
    const PcmBuffer voice = decodeMemory(clip(1200), QStringLiteral("voice"));
    std::vector<std::int16_t> pattern = toInt16(voice.samples);
    pattern.resize(pattern.size() * 5 / 2, 0);  // the voice, then a pause, over and over
    input.setPattern(pattern);
    click("sSpeedButton2");
    clock.advance(0);
    recordFor(3000);
    save("kana-chart-take.png");

    input.setPattern({});
    recordFor(3000);
    save("kana-chart-silent-take.png");
}

TEST_F(KanaChartShot, ExampleWordWithItsAccent) {
    content.word(QStringLiteral("测试第1课"), QStringLiteral("愛"), QStringLiteral("あい"), QString(),
                 QString(), QStringLiteral("爱"), QStringLiteral("QELTD010101"));
    content.insert(schema::kJapaneseWordText,
                   QStringLiteral("INSERT INTO WordAccent(SoundCode, Accent) VALUES(?, ?)"),
                   {QStringLiteral("QELTD010101"), QStringLiteral("1/2")});
    frame->show();
    child<QTabWidget>("sPageControl1")->setCurrentIndex(1);  // "发音规则", with the example words
    click("sSpeedButton1");
    clock.advance(0);
    save("kana-chart-example-accent.png");
}

}  // namespace
}  // namespace yx
