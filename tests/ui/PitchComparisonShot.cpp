// Pictures of the pitch comparison view in the skin's look, for looking at the drawing:
// <build>/shots/pitch-comparison-*.png. YX_SHOT_MODEL and YX_SHOT_TAKE name a model clip and a take (WAV or
// MP3) to compare; without them a generated voice is compared with a slower, flatter one.

#include <gtest/gtest.h>

#include <QDir>
#include <numbers>

#include "../audio/analysis/SyntheticVoice.h"
#include "UiTestApp.h"
#include "ui/PitchComparisonView.h"
#include "ui/Skin.h"

namespace yx::test {
namespace {

VoiceComparison comparison() {
    const QString model = qEnvironmentVariable("YX_SHOT_MODEL");
    const QString take = qEnvironmentVariable("YX_SHOT_TAKE");
    if (!model.isEmpty() && !take.isEmpty())
        return compareVoices(decodeFile(model), decodeFile(take));
    VoiceShape learner;
    learner.stretch = 1.3;
    learner.pitch = [](double u) { return 180 * std::exp2(2.0 / 12 * std::sin(std::numbers::pi * u)); };
    return compareVoices(syntheticVoice({}), syntheticVoice(learner));
}

TEST(PitchComparisonShot, Screenshot) {
    Skin skin;
    skin.install(uiApplication());
    const QString shots = QStringLiteral(YX_SHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(shots));
    PitchComparisonView view;
    view.resize(420, 130);
    EXPECT_TRUE(view.grab().save(shots + "/pitch-comparison-empty.png"));
    view.setComparison(comparison());
    EXPECT_TRUE(view.grab().save(shots + "/pitch-comparison.png"));
    skin.apply(2);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view.grab().save(shots + "/pitch-comparison-scheme2.png"));
}

}  // namespace
}  // namespace yx::test
