#pragma once
// A word learning frame on a manual clock in a temporary program folder: a small course of our own, the
// configuration file, recorded message boxes, a playSound that records its calls, the end-of-clip handler
// to deliver clip ends, and a full-screen display double. The frame sits in a host window titled like the
// main window.

#include <QCheckBox>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include <cmath>
#include <memory>
#include <vector>

#include "../common/LessonFrameFixture.h"
#include "audio/AudioFile.h"
#include "audio/SoundRecorder.h"
#include "frames/common/FullScreenDisplay.h"
#include "frames/words/WordBrowsePage.h"
#include "frames/words/WordLearningFrame.h"

namespace yx::test {

inline const QString kLesson5 = QStringLiteral("测试第1课");
inline const QString kLesson1 = QStringLiteral("测试第2课");

// The words of kLesson5 in list order: JapaneseFull and SoundCode.
struct CourseWord {
    const char* japaneseFull;
    const char* soundCode;
};
inline const std::vector<CourseWord> kWords5 = {{"学校", "QELTD010101"},
                                                {"りんご", "QELTD010102"},
                                                {"食べる", "QELTD010103"},
                                                {"ありがとう", "QELTD010104"},
                                                {"はい", "QELTD010105"}};

class FakeFullScreen : public FullScreenDisplay {
public:
    bool isShowing() const override { return showing; }
    void showDisplay() override {
        showing = true;
        ++shows;
    }
    void setLessonText(const QString& text) override { lesson = text; }
    void setLines(const QString& j, const QString& c) override {
        japanese = j;
        chinese = c;
    }
    void setAccent(const KanaAccent& a) override { accent = a; }
    void setPosition(const QString& p) override { position = p; }
    void focusDisplay() override { ++focuses; }
    void stopPlayback() override { ++stops; }

    bool showing = false;
    int shows = 0;
    int focuses = 0;
    int stops = 0;
    QString lesson, japanese, chinese, position;
    KanaAccent accent;
};

// A syllable-like clip in the recorder's format: 150 ms of silence, a tone gliding from 180 to 260 Hz that
// swells and fades for `ms`, and 150 ms of silence.
inline PcmBuffer syllable(int ms) {
    constexpr int kSilenceMs = 150;
    PcmBuffer pcm = makeTone(180, ms + 2 * kSilenceMs, kRecordSampleRate, kRecordChannels);
    const auto silence = static_cast<size_t>(kRecordSampleRate / 1000 * kSilenceMs);
    const auto voice = static_cast<size_t>(kRecordSampleRate / 1000 * ms);
    const auto frames = static_cast<size_t>(pcm.frames());
    double phase = 0;
    for (size_t f = 0; f < frames; ++f) {
        const bool voiced = f >= silence && f < silence + voice;
        const double t = voiced ? static_cast<double>(f - silence) / static_cast<double>(voice) : 0;
        phase += 2 * M_PI * (180 + 80 * t) / kRecordSampleRate;
        const auto value = voiced ? static_cast<float>(0.5 * std::sin(M_PI * t) * std::sin(phase)) : 0.0f;
        for (size_t c = 0; c < static_cast<size_t>(kRecordChannels); ++c)
            pcm.samples[f * kRecordChannels + c] = value;
    }
    return pcm;
}

class WordFrameTest : public LessonFrameTest<WordLearningFrame> {
protected:
    explicit WordFrameTest(std::uint32_t startTick = 0) : LessonFrameTest(startTick) {
        makeCourse();
        config.write(settings::WordLearning::kLesson.lesson, kLesson5);
    }

    ~WordFrameTest() override {
        if (frame)
            frame->cleanUp();
    }

    void makeCourse() {
        content.unit(QStringLiteral("第 1 单元  测试"));
        content.lesson(kLesson5, QStringLiteral("第 1 单元  测试"));
        content.word(kLesson5, "学校", "がっこう", "gakkou", "名", "学校", "QELTD010101");
        content.word(kLesson5, QString(), "りんご", "ringo", "名", "苹果", "QELTD010102");
        content.word(kLesson5, "食べる", "たべる", "taberu", "动", "吃", "QELTD010103");
        content.word(kLesson5, QString(), "ありがとう", "arigatou", "", "谢谢", "QELTD010104");
        content.word(kLesson5, QString(), "はい", "hai", "感", QString(), "QELTD010105");
        content.word(kLesson1, "水", "みず", "mizu", "名", "水", "QELTD020101");
    }

    // Makes the frame, sets it up and lets the lesson load.
    WordLearningFrame& open() {
        host = std::make_unique<QWidget>();
        host->setWindowTitle(QStringLiteral("悦学—晨风教程「初级」v2.0"));
        host->resize(814, 600);
        frame = new WordLearningFrame(services, host.get());
        holdPlayback(LearnState::WordBrowse);
        frame->setGeometry(0, 0, 814, 600);
        host->show();
        frame->setUp();
        clock.advance(WordLearningFrame::kLoadDelayMs);
        return *frame;
    }

    // Makes the frame as open() does, enters `mode` with its button and lets the lesson load.
    WordLearningFrame& openInMode(int mode) {
        open();
        frame->modeBar().button(mode)->click();
        clock.advance(WordLearningFrame::kLoadDelayMs);
        return *frame;
    }

    // The end of the clip playing now, as the player reports it.
    void endClip() { router.soundDone(SoundPlay::ClipPlayer); }

    // The frame's page stack and its settings bar, by their object names.
    QStackedWidget* pages() const { return find<QStackedWidget>("sPageControl1"); }
    QWidget* settingsPanel() const { return find<QWidget>("sPanel1"); }
    QSpinBox* speakTimesSpin() const { return find<QSpinBox>("sSpinEdit1"); }
    QSpinBox* pauseSpin() const { return find<QSpinBox>("sSpinEdit2"); }
    QCheckBox* randomOrderBox() const { return find<QCheckBox>("sCheckBox1"); }
    QCheckBox* muteBox() const { return find<QCheckBox>("sCheckBox2"); }
    QSlider* speedSlider() const { return find<QSlider>("sTrackBar1"); }

    FakeFullScreen fullScreen;
    std::unique_ptr<QWidget> host;
};

}  // namespace yx::test
