// The pitch comparison view: nothing but an empty chart before a comparison, both curves and the score in
// the palette's colours after one, and the new colours after a change of palette (as the skin makes).

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>

#include "UiTestApp.h"
#include "ui/PitchComparisonView.h"
#include "ui/Skin.h"

namespace yx::test {
namespace {

// A comparison whose model rises and whose take falls, both voiced throughout.
VoiceComparison risingAndFalling() {
    // 100 voiced frames: the model climbs from 100 to 199 Hz, the take falls from 200 to 101 Hz.
    VoiceComparison c;
    c.compared = true;
    c.score = 42;
    c.hints = {VoiceHint::PitchDirection};
    for (int i = 0; i < 100; ++i) {
        c.modelPitchHz.push_back(100.0f + static_cast<float>(i));
        c.takePitchHz.push_back(200.0f - static_cast<float>(i));
    }
    return c;
}

// Pixels of `colour` below the legend line.
int pixelsOf(const QImage& image, const QColor& colour) {
    // Starts at row 24 to skip the legend line; only exact RGB matches count, so antialiased edge
    // pixels of a mixed shade are left out.
    int count = 0;
    for (int y = 24; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
    return count;
}

class PitchComparisonViewTest : public ::testing::Test {
protected:
    // Three clearly different colours let pixels be traced to their source: Highlight for the
    // take's curve and the score, Dark for the model's band, white Base behind.
    PitchComparisonViewTest() {
        QPalette p = view.palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Dark, QColor(20, 40, 160));
        p.setColor(QPalette::Highlight, QColor(230, 90, 10));
        view.setPalette(p);
        view.resize(420, 130);
    }
    QImage grab() { return view.grab().toImage(); }

    // Declared before view so the application exists when the view is constructed.
    QApplication& app = uiApplication();
    PitchComparisonView view;
};

TEST_F(PitchComparisonViewTest, EmptyViewDrawsNoCurveAndNoScore) {
    const QImage image = grab();
    EXPECT_FALSE(view.hasComparison());
    EXPECT_EQ(pixelsOf(image, QColor(230, 90, 10)), 0);
    // No pixel below the legend may look like the band's bluish mix (blue above 200, red below
    // 160), so no model band is drawn.
    for (int y = 24; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 160)
                << x << "," << y;
}

TEST_F(PitchComparisonViewTest, ComparisonDrawsBothCurvesAndClearEmptiesAgain) {
    view.setComparison(risingAndFalling());
    ASSERT_TRUE(view.hasComparison());
    const QImage image = grab();
    EXPECT_GT(pixelsOf(image, QColor(230, 90, 10)), 200);  // the take's curve and the score
    // The model's band is half-transparent: its pixels are the Dark colour over white.
    int band = 0;
    // Counts the bluish band pixels over the left half of the width only.
    for (int y = 24; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            band += image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 160 ? 1 : 0;
    EXPECT_GT(band, 200);

    view.clear();
    EXPECT_EQ(pixelsOf(grab(), QColor(230, 90, 10)), 0);
}

TEST_F(PitchComparisonViewTest, ModelWithoutVoiceShowsAsEmpty) {
    VoiceComparison notCompared = risingAndFalling();
    // With compared false the view treats the data as no comparison, even though both pitch curves
    // are filled.
    notCompared.compared = false;
    view.setComparison(notCompared);
    EXPECT_FALSE(view.hasComparison());
    EXPECT_EQ(pixelsOf(grab(), QColor(230, 90, 10)), 0);
}

TEST_F(PitchComparisonViewTest, NewPaletteRepaintsInItsColours) {
    view.setComparison(risingAndFalling());
    QPalette p = view.palette();
    p.setColor(QPalette::Highlight, QColor(10, 160, 60));
    view.setPalette(p);
    const QImage image = grab();
    // Not one pixel of the old Highlight colour remains, while the new one covers more than 200
    // pixels, so the repaint takes its colours from the current palette.
    EXPECT_EQ(pixelsOf(image, QColor(230, 90, 10)), 0);
    EXPECT_GT(pixelsOf(image, QColor(10, 160, 60)), 200);
}

TEST(HintLines, LinesFitAndNoneIsALoneCharacter) {
    uiApplication();
    // Widths below are whole multiples of one CJK character's advance in the skin's 12-point
    // Chinese font.
    const QFontMetrics metrics(Skin::chineseFont(12));
    const int character = metrics.horizontalAdvance(QStringLiteral("音"));
    struct Case {
        QString hint;
        int widthInCharacters;
        QStringList lines;
    };
    // The expected splits avoid a lone last character: 6 characters in a width of 5 become 3 and
    // 3, not 5 and 1, and 9 in a width of 8 become 4 and 5; the long hint breaks right after its
    // full-width comma.
    const Case cases[] = {
        {QStringLiteral("声音太小"), 6, {QStringLiteral("声音太小")}},
        {QStringLiteral("没有录到声音"), 5, {QStringLiteral("没有录"), QStringLiteral("到声音")}},
        {QStringLiteral("发音与示范差别较大"), 8, {QStringLiteral("发音与示"), QStringLiteral("范差别较大")}},
        {QStringLiteral("发音与示范差别较大"),
         3,
         {QStringLiteral("发音与"), QStringLiteral("示范差"), QStringLiteral("别较大")}},
        {QStringLiteral("声调：示范在第2拍后下降，你的读音在第1拍后下降"),
         14,
         {QStringLiteral("声调：示范在第2拍后下降，"), QStringLiteral("你的读音在第1拍后下降")}},
    };
    for (const Case& c : cases) {
        const int width = c.widthInCharacters * character;
        const QStringList lines = hintLines(c.hint, metrics, width);
        EXPECT_EQ(lines, c.lines) << c.hint.toStdString();
        // Joining the lines must give back the hint, so breaking neither drops nor adds
        // characters.
        EXPECT_EQ(lines.join(QString()), c.hint);
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width) << line.toStdString();
    }
}

}  // namespace
}  // namespace yx::test
