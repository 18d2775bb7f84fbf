// Pictures of the kana exercises and of voice repeat for looking at, under <build>/shots:
// kana-choice.png (a wrong answer with the right one ticked), kana-dictation.png (a wrong answer revealed),
// kana-dictation-asked.png (a kana asked, masked), kana-dictation-space-peek.png (the answer shown by Space
// in the empty box), voice-repeat.png (a word after a recorded take compared
// with the model), voice-repeat-text.png (a text sentence before any take) and, when the demo course is
// compiled, kana-choice-demo.png (katakana over all 104 kana of the demo kana table) and
// voice-repeat-demo.png (a demo word with its own clip recorded).

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

#include "KanaDrillFixture.h"
#include "VoiceRepeatFixture.h"
#include "audio/SoundPlay.h"
#include "content/ContentStore.h"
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
    addKana(kPlainKana, schema::kPlainSounds);
    open();
    frame->show();
    answerChoice(false);
    clock.advance(500);
    EXPECT_TRUE(frame->grab().save(shot("kana-choice.png")));

    find<QRadioButton>("sRadioButton2")->setChecked(true);
    clock.advance(0);
    clock.advance(0);
    EXPECT_TRUE(frame->grab().save(shot("kana-dictation-asked.png")));
    typeAnswer(QStringLiteral("ア"));
    EXPECT_TRUE(frame->grab().save(shot("kana-dictation.png")));
}

TEST_F(KanaShots, DictationPeekedWithSpace) {
    skin.install(uiApplication());
    addKana(kPlainKana, schema::kPlainSounds);
    config.write(settings::KanaDrills::DrillKind, 1);
    open();
    frame->show();
    QTest::keyClick(answerField(), Qt::Key_Space);
    EXPECT_TRUE(frame->grab().save(shot("kana-dictation-space-peek.png")));
}

// The kana drills on the demo course's kana table, when the course has been compiled into the build's
// program folder (yuexue-content build content <build>/yuexue).
TEST_F(KanaShots, DemoKanaTable) {
    const QString demo = QStringLiteral(YX_SHOTS_DIR "/../yuexue/data/VoiceDB.dic");
    if (!QFile::exists(demo))
        GTEST_SKIP() << "no compiled demo course";
    skin.install(uiApplication());
    QDir(folder.path()).mkpath(QStringLiteral("data"));
    QFile::remove(folder.file(QStringLiteral("data/VoiceDB.dic")));
    ASSERT_TRUE(QFile::copy(demo, folder.file(QStringLiteral("data/VoiceDB.dic"))));
    config.write(settings::KanaDrills::ChoiceContent, 3);
    open();
    frame->show();
    EXPECT_EQ(frame->kanaSet().size(), 104);
    EXPECT_EQ(text("HX_JD_Lab"), QStringLiteral("0/104"));
    EXPECT_TRUE(sound.isPlaying(SoundPlay::ClipPlayer));
    std::printf("clip of %s: %.0f ms\n", qPrintable(askedKana()), sound.soundLengthMs(SoundPlay::ClipPlayer));
    find<QRadioButton>("sRadioButton4")->setChecked(true);
    clock.advance(0);
    clock.advance(0);
    answerChoice(true);
    EXPECT_TRUE(frame->grab().save(shot("kana-choice-demo.png")));
    for (int set = 0; set < 3; ++set) {
        find<QComboBox>("sComboBox1")->setCurrentIndex(set);
        clock.advance(0);
        clock.advance(0);
        std::printf("set %d: %d kana\n", set, frame->kanaSet().size());
    }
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

    find<QRadioButton>("sRadioButton2")->setChecked(true);
    clock.advance(0);
    EXPECT_TRUE(frame->grab().save(shot("voice-repeat-text.png")));
}

// Voice repeat on the demo course, when it has been compiled: the first word of the first lesson, with the
// fake microphone speaking the word's own clip.
TEST_F(RepeatShots, DemoLessonWithItsOwnClipSpoken) {
    const QString demo = QStringLiteral(YX_SHOTS_DIR "/../yuexue");
    if (!QFile::exists(demo + QStringLiteral("/data/QELTData.dat")))
        GTEST_SKIP() << "no compiled demo course";
    skin.install(uiApplication());
    ContentStore demoStore{ProgramFolder(demo)};
    const QString lesson = demoStore.lessonNames(demoStore.unitTitles().front()).front();
    config.write(settings::VoiceRepeat::kLesson.lesson, lesson);
    FrameServices demoServices{.app = app,
                               .state = state,
                               .store = demoStore,
                               .memory = demoStore.memory(),
                               .sound = sound,
                               .recorder = recorder,
                               .playSound = [this](const QString& code, double tempo, bool mute) {
                                   plays.push_back({code, tempo, mute, clock.elapsedMs()});
                               }};
    VoiceRepeatFrame demoFrame(demoServices);
    demoFrame.resize(1000, 640);
    demoFrame.setUp();
    clock.advance(0);
    ASSERT_FALSE(plays.empty());
    const QByteArray model = *demoStore.clipSound(plays.front().code);
    const PcmBuffer voice = decodeMemory(model, plays.front().code);
    std::vector<std::int16_t> pattern = toInt16(voice.samples);
    if (voice.channels == 1) {
        std::vector<std::int16_t> stereo;
        for (std::int16_t v : pattern)
            stereo.insert(stereo.end(), {v, v});
        pattern = stereo;
    }
    pattern.resize(pattern.size() + 2 * 44100 / 2, 0);
    input.setPattern(pattern);
    demoFrame.show();
    QElapsedTimer timer;
    demoFrame.findChild<QAbstractButton*>(QStringLiteral("sSpeedButton1"))->click();
    clock.advance(static_cast<qint64>(voice.durationMs()) + 300);
    timer.start();
    demoFrame.findChild<QAbstractButton*>(QStringLiteral("sSpeedButton1"))->click();
    clock.advance(0);
    const qint64 compareMs = timer.elapsed();
    ASSERT_TRUE(demoFrame.comparisonView().hasComparison());
    std::printf("%s: model %.0f ms (%d Hz, %d ch), score %d, compared in %lld ms\n",
                qPrintable(plays.front().code), voice.durationMs(), voice.sampleRate, voice.channels,
                demoFrame.comparisonView().comparison().score, static_cast<long long>(compareMs));
    EXPECT_TRUE(demoFrame.grab().save(shot("voice-repeat-demo.png")));
    demoFrame.cleanUp();
}

}  // namespace
}  // namespace yx::test
