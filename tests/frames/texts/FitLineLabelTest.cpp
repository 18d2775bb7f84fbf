// The full-screen line label: a line that fits keeps its font, a longer one is drawn smaller but whole.

#include <gtest/gtest.h>

#include <QFontMetrics>

#include "UiTestApp.h"
#include "frames/texts/FitLineLabel.h"
#include "ui/Skin.h"

namespace yx::test {
namespace {

TEST(FitLineLabelTest, LongLinesAreScaledDownToTheWidthAndShortOnesKeepTheirSize) {
    uiApplication();
    FitLineLabel label;
    label.setFont(Skin::japaneseFont(37));
    label.resize(400, 80);
    struct Case {
        QString text;
        bool shrinks;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("はい。"), false},
        {QString(), false},
        {QStringLiteral("昨日は朝から雨が降っていたので、駅まで歩かずにバスに乗って行きました。"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        label.setText(c.text);
        const QFont fitted = label.fittedFont();
        EXPECT_EQ(fitted.pixelSize() < 37, c.shrinks);
        EXPECT_LE(QFontMetrics(fitted).horizontalAdvance(c.text), label.contentsRect().width());
        EXPECT_EQ(fitted.family(), label.font().family());
    }
    // A wider label gives the same long line a larger size again.
    const int narrow = label.fittedFont().pixelSize();
    label.resize(800, 80);
    EXPECT_GT(label.fittedFont().pixelSize(), narrow);
}

TEST(FitLineLabelTest, ALineTooLongForTheSmallestSizeStopsThere) {
    uiApplication();
    FitLineLabel label;
    label.setFont(Skin::chineseFont(37));
    label.resize(40, 40);
    label.setText(QString(60, QChar(0x5B57)));
    EXPECT_EQ(label.fittedFont().pixelSize(), FitLineLabel::kMinPixelSize);
}

}  // namespace
}  // namespace yx::test
