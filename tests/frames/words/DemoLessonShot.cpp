// Pictures of the word learning frame's follow-reading, word-by-word and spelling pages with the first lesson
// of the compiled demo course, for looking at the pages as a learner sees them:
// <build>/shots/word-follow.png, word-by-word-countdown.png, word-by-word-confirm.png,
// word-spelling-wrong.png and word-spelling-listening.png. Compile the demo course into <build>/yuexue first.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QToolButton>

#include <cmath>

#include "FakeAudioInput.h"
#include "FakePrompts.h"
#include "UiTestApp.h"
#include "audio/SoundPlay.h"
#include "content/ContentStore.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/FrameServices.h"
#include "frames/words/WordByWordPage.h"
#include "frames/words/WordLearningFrame.h"
#include "frames/words/WordSpellingPage.h"

namespace yx::test {
namespace {

namespace keys = settings::WordLearning;

// Ten milliseconds of a voice-like sound (two partials) for the spectrum.
std::vector<std::int16_t> voicePattern() {
    std::vector<std::int16_t> pcm;
    for (int i = 0; i < 441; ++i) {
        const double t = i / 44100.0;
        const double v = 7000 * std::sin(2 * M_PI * 400 * t) + 4000 * std::sin(2 * M_PI * 1300 * t);
        pcm.push_back(static_cast<std::int16_t>(v));
        pcm.push_back(static_cast<std::int16_t>(v));
    }
    return pcm;
}

TEST(DemoLessonShots, FollowReadingWordByWordAndSpelling) {
    const QString program = QStringLiteral(YX_DEMO_PROGRAM);
    if (!QFileInfo::exists(program + QStringLiteral("/data/Keys.ini")))
        GTEST_SKIP() << "no demo course in " << program.toStdString();
    const QString shots = QStringLiteral(YX_SHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(shots));
    const auto save = [&shots](QWidget& w, const char* name) {
        EXPECT_TRUE(w.grab().save(shots + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
    };

    QTemporaryDir settingsDir;
    ManualClock clock;
    ConfigIni config(settingsDir.filePath(QStringLiteral("Config.ini")));
    FakePrompts prompts;
    prompts.queueAnswer(Prompts::Answer::Cancel);
    Skin skin;
    skin.install(uiApplication());
    AppContext app{ProgramFolder(program), clock, config, prompts, skin};
    SharedState state;
    state.hintShowCount = 3;
    ContentStore store{ProgramFolder(program)};
    SoundPlay sound{clock, std::make_unique<SilentOutput>()};
    sound.openPlayers(SoundPlay::kMaxPlayers);
    FakeAudioInput input{clock, {{QStringLiteral("Built-in Microphone"), {QStringLiteral("默认")}}}};
    input.setPattern(voicePattern());
    SoundRecorder recorder{clock, input};
    FrameServices services{.app = app,
                           .state = state,
                           .store = store,
                           .memory = store.memory(),
                           .sound = sound,
                           .recorder = recorder,
                           .playSound = [](const QString&, double, bool) {}};
    config.write(keys::FinishProgress, 1);
    config.write(keys::UnfinishedPosition, 2);
    config.write(keys::Mode1Done, 1);

    QWidget host;
    host.resize(814, 600);
    auto* frame = new WordLearningFrame(services, &host);
    frame->setGeometry(0, 0, 814, 600);
    host.show();
    frame->setUp();
    clock.advance(WordLearningFrame::kLoadDelayMs);
    const auto click = [frame](const char* name) {
        frame->findChild<QAbstractButton*>(QLatin1String(name))->click();
    };

    // Follow-reading: the second word marked, the learner recording.
    click("sSpeedButton16");
    click("sSpeedButton17");
    click("sSpeedButton13");
    clock.advance(600);
    save(*frame, "word-follow");
    click("sSpeedButton13");

    // Word-by-word: six seconds into the countdown, then "记 得".
    frame->modeBar().button(3)->click();
    clock.advance(WordLearningFrame::kLoadDelayMs + 6000);
    save(*frame, "word-by-word-countdown");
    click("sSpeedButton6");
    save(*frame, "word-by-word-confirm");

    // Spelling: a wrong answer marked, then the listening view on the next word.
    frame->modeBar().button(4)->click();
    clock.advance(WordLearningFrame::kLoadDelayMs);
    auto* edit = frame->findChild<AnswerEdit*>(QStringLiteral("sEdit1"));
    edit->setText(QStringLiteral("わたくし"));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &enter);
    save(*frame, "word-spelling-wrong");
    clock.advance(WordSpellingPage::kWrongPauseMs);
    click("PX_sRadioButton3");
    edit->setText(QStringLiteral("あな"));
    save(*frame, "word-spelling-listening");

    frame->cleanUp();
}

}  // namespace
}  // namespace yx::test
