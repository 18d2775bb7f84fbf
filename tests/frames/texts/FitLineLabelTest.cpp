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

// A scaled-down line is marked in the font it is drawn in: its last mora ends where the fitted font ends the
// centred kana, inside the label, and the marks stay over it.
TEST(FitLineLabelTest, AccentMarksFollowTheScaledDownText) {
    uiApplication();
    FitLineLabel label;
    label.setFont(Skin::japaneseFont(37));
    label.setAlignment(Qt::AlignCenter);
    label.resize(300, 80);
    const QString text = QStringLiteral("日本語学校 (にほんごがっこう)");
    label.setText(text);
    label.setAccent({QStringLiteral("にほんごがっこう"), {{8, 5}}});
    const QFontMetricsF fitted(label.fittedFont());
    ASSERT_LT(label.fittedFont().pixelSize(), 37);
    const QList<std::pair<qreal, qreal>> morae = label.moraEdges();
    ASSERT_EQ(morae.size(), 8);
    const qreal left = (label.width() - fitted.horizontalAdvance(text)) / 2;
    EXPECT_NEAR(morae.last().second, left + fitted.horizontalAdvance(text.chopped(1)), 0.01);
    EXPECT_LE(morae.last().second, label.width());
    const AccentMarks marks = label.accentMarks();
    ASSERT_EQ(marks.highLines.size(), 1);
    ASSERT_EQ(marks.drops.size(), 1);
    EXPECT_GT(marks.drops[0].x1(), morae[4].first);
    EXPECT_LE(marks.drops[0].x1(), morae[4].second);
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
