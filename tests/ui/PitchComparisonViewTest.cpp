// The pitch comparison view: nothing but an empty chart before a comparison, both curves and the score in
// the palette's colours after one, and the new colours after a change of palette (as the skin makes).

#include <gtest/gtest.h>

#include <QImage>

#include "UiTestApp.h"
#include "ui/PitchComparisonView.h"

namespace yx::test {
namespace {

// A comparison whose model rises and whose take falls, both voiced throughout.
VoiceComparison risingAndFalling() {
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
    int count = 0;
    for (int y = 24; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == colour.rgb())
                ++count;
    return count;
}

class PitchComparisonViewTest : public ::testing::Test {
protected:
    PitchComparisonViewTest() {
        QPalette p = view.palette();
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::Dark, QColor(20, 40, 160));
        p.setColor(QPalette::Highlight, QColor(230, 90, 10));
        view.setPalette(p);
        view.resize(420, 130);
    }
    QImage grab() { return view.grab().toImage(); }

    QApplication& app = uiApplication();
    PitchComparisonView view;
};

TEST_F(PitchComparisonViewTest, EmptyViewDrawsNoCurveAndNoScore) {
    const QImage image = grab();
    EXPECT_FALSE(view.hasComparison());
    EXPECT_EQ(pixelsOf(image, QColor(230, 90, 10)), 0);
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
    for (int y = 24; y < image.height(); ++y)
        for (int x = 0; x < image.width() / 2; ++x)
            band += image.pixelColor(x, y).blue() > 200 && image.pixelColor(x, y).red() < 160 ? 1 : 0;
    EXPECT_GT(band, 200);

    view.clear();
    EXPECT_EQ(pixelsOf(grab(), QColor(230, 90, 10)), 0);
}

TEST_F(PitchComparisonViewTest, ModelWithoutVoiceShowsAsEmpty) {
    VoiceComparison notCompared = risingAndFalling();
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
    EXPECT_EQ(pixelsOf(image, QColor(230, 90, 10)), 0);
    EXPECT_GT(pixelsOf(image, QColor(10, 160, 60)), 200);
}

}  // namespace
}  // namespace yx::test
