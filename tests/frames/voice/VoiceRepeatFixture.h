#pragma once
// Voice repeat on a small course of the test's own (LessonFrameTest): a lesson of four words (with and
// without kanji, part of speech and meaning) and two kinds of texts, a lesson of one word, an empty lesson,
// and the model clip of the first word. The fake microphone can be made to speak that clip.

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>

#include <algorithm>
#include <cmath>

#include "../common/LessonFrameFixture.h"
#include "KanaChartFixture.h"
#include "audio/AudioFile.h"
#include "content/Schema.h"
#include "core/Settings.h"
#include "frames/voice/VoiceRepeatFrame.h"

namespace yx::test {

inline const QString kRepeatLesson = QStringLiteral("测试第1课");
inline const QString kOneWordLesson = QStringLiteral("测试第2课");
inline const QString kRepeatUnit = QStringLiteral("第 1 单元  测试");

class VoiceRepeatTest : public LessonFrameTest<VoiceRepeatFrame> {
protected:
    VoiceRepeatTest() {
        content.unit(kRepeatUnit);
        content.lesson(kRepeatLesson, kRepeatUnit);
        content.lesson(kOneWordLesson, kRepeatUnit);
        content.lesson(kEmptyLesson, kRepeatUnit);
        content.word(kRepeatLesson, "学校", "がっこう", "gakkou", "名", "学校", "QELTD010101");
        content.word(kRepeatLesson, QString(), "りんご", "ringo", "名", "苹果", "QELTD010102");
        content.word(kRepeatLesson, "食べる", "たべる", "taberu", "", "吃", "QELTD010103");
        content.word(kRepeatLesson, QString(), "はい", "hai", "感", QString(), "QELTD010104");
        content.word(kOneWordLesson, "水", "みず", "mizu", "名", "水", "QELTD020101");
        content.text(kRepeatLesson + QStringLiteral(" 基本课文"), QStringLiteral("これは本です。"),
                     QStringLiteral("这是书。"), QStringLiteral("QELTK010101"));
        content.text(kRepeatLesson + QStringLiteral(" 应用课文"), QStringLiteral("はい、そうです。"),
                     QStringLiteral("是的。"), QStringLiteral("QELTK010102"));
        content.text(QStringLiteral("测试第10课 基本课文"), QStringLiteral("いいえ。"),
                     QStringLiteral("不。"), QStringLiteral("QELTK100101"));
        content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010101"), modelClip());
        config.write(settings::VoiceRepeat::kLesson.unitName, kRepeatUnit);
        config.write(settings::VoiceRepeat::kLesson.lesson, kRepeatLesson);
    }
    ~VoiceRepeatTest() override {
        if (frame) {
            frame->cleanUp();
            delete frame;
        }
    }

    // A voiced syllable `ms` long whose pitch glides through `contourHz` (three harmonics, swelling and
    // fading) between 150 ms of silence before and after, as a WAV file.
    static QByteArray voicedClip(const std::vector<double>& contourHz, int ms) {
        PcmBuffer pcm;
        const qint64 frames = static_cast<qint64>(ms) * pcm.sampleRate / 1000;
        const size_t silence = static_cast<size_t>(pcm.sampleRate * 150 / 1000 * pcm.channels);
        pcm.samples.assign(silence, 0.0f);
        double phase = 0;
        for (qint64 f = 0; f < frames; ++f) {
            const double t = static_cast<double>(f) / static_cast<double>(frames);
            const double at = t * static_cast<double>(contourHz.size() - 1);
            const size_t i = std::min(static_cast<size_t>(at), contourHz.size() - 2);
            const double hz =
                contourHz[i] + (contourHz[i + 1] - contourHz[i]) * (at - static_cast<double>(i));
            phase += 2 * M_PI * hz / pcm.sampleRate;
            const double value = (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase)) *
                                 0.35 * std::sin(M_PI * t);
            for (int c = 0; c < pcm.channels; ++c)
                pcm.samples.push_back(static_cast<float>(value));
        }
        pcm.samples.insert(pcm.samples.end(), silence, 0.0f);
        return encodeWav(pcm);
    }
    // The model of the first word: a rise and a fall, as in がっこう.
    static QByteArray modelClip() {
        static const QByteArray bytes = voicedClip({190, 240, 260, 230, 180}, 700);
        return bytes;
    }

    // Makes and sets up the frame; the lesson is loaded and its first item played.
    VoiceRepeatFrame& open() {
        frame = new VoiceRepeatFrame(services);
        frame->resize(900, 640);
        frame->setUp();
        clock.advance(0);
        return *frame;
    }

    // The fake microphone speaks the model clip (or `clip`) over and over.
    void speakTheModel(const QByteArray& clip = modelClip()) {
        const PcmBuffer voice = decodeMemory(clip, QStringLiteral("voice"));
        std::vector<std::int16_t> pattern = toInt16(voice.samples);
        input.setPattern(pattern);
    }
    // Records for `ms` and lets the take be finalised.
    void recordFor(int ms) {
        click("sSpeedButton1");
        clock.advance(ms);
        click("sSpeedButton1");
        clock.advance(0);
    }

    QString japaneseLine() const { return text("FD_DispLabel"); }
    QString romanLine() const { return text("FD_RomanLabel"); }
    QString chineseLine() const { return text("FD_ChineseLabel"); }
    QString position() const { return text("FD_JSPanel"); }
    bool previousEnabled() const { return button("sSpeedButton3")->isEnabled(); }
    bool nextEnabled() const { return button("sSpeedButton4")->isEnabled(); }
};

}  // namespace yx::test
