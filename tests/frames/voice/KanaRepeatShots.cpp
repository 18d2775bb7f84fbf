// Pictures of the kana exercises and of voice repeat for looking at, under <build>/shots:
// kana-choice.png (a wrong answer with the right one ticked), kana-dictation.png (a wrong answer revealed),
// kana-dictation-asked.png (a kana asked, masked), voice-repeat.png (a word after a recorded take compared
// with the model) and voice-repeat-text.png (a text sentence before any take).

#include <QDir>

#include "KanaDrillFixture.h"
#include "VoiceRepeatFixture.h"
#include "core/Settings.h"
#include "ui/PitchComparisonView.h"

namespace yx::test {
namespace {

QString shot(const char* name) {
    const QString shots = QStringLiteral(YX_SHOTS_DIR);
    QDir().mkpath(shots);
    return shots + QLatin1Char('/') + QLatin1String(name);
}

class KanaShots : public KanaDrillTest {};

TEST_F(KanaShots, BothDrills) {
    skin.install(uiApplication());
    addKana(kPlainKana, schema::kQingYing);
    open();
    frame->show();
    answerChoice(false);
    clock.advance(500);
    EXPECT_TRUE(frame->grab().save(shot("kana-choice.png")));

    frame->sRadioButton2->setChecked(true);
    clock.advance(0);
    clock.advance(0);
    EXPECT_TRUE(frame->grab().save(shot("kana-dictation-asked.png")));
    typeAnswer(QStringLiteral("ア"));
    EXPECT_TRUE(frame->grab().save(shot("kana-dictation.png")));
}

class RepeatShots : public VoiceRepeatTest {};

TEST_F(RepeatShots, ATakeComparedWithTheModel) {
    skin.install(uiApplication());
    // The learner's voice: flatter and a little slower than the model.
    speakTheModel(voicedClip({185, 195, 200, 195, 185}, 900));
    open();
    frame->resize(1000, 640);
    frame->show();
    recordFor(1200);
    EXPECT_TRUE(frame->comparisonView().hasComparison());
    EXPECT_TRUE(frame->grab().save(shot("voice-repeat.png")));

    frame->sRadioButton2->setChecked(true);
    clock.advance(0);
    EXPECT_TRUE(frame->grab().save(shot("voice-repeat-text.png")));
}

}  // namespace
}  // namespace yx::test
