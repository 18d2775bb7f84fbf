#pragma once
// The kana chart on a small content folder: three kana with clips of different lengths (あ with two example
// words, い without, う with an empty clip), the shared player on the manual clock with a silent output, a
// recorder on a fake microphone (AppEnvironment); the frame hears the player's and recorder's reports as it
// does in the program.

#include <QDir>

#include <cmath>

#include <memory>

#include "AppEnvironment.h"
#include "audio/AudioFile.h"
#include "content/Schema.h"
#include "frames/voice/KanaChartFrame.h"

namespace yx::test {

class KanaChartFixture : public AppEnvironment {
public:
    // A tone that swells and fades like a spoken syllable, `ms` long.
    static QByteArray clip(int ms) {
        PcmBuffer tone = makeTone(330, ms);
        const qint64 frames = tone.frames();
        for (qint64 f = 0; f < frames; ++f) {
            const double t = static_cast<double>(f) / static_cast<double>(frames);
            const float gain = static_cast<float>(std::sin(M_PI * t) * (0.7 + 0.3 * std::sin(12 * M_PI * t)));
            for (int c = 0; c < tone.channels; ++c)
                tone.samples[static_cast<size_t>(f * tone.channels + c)] *= gain;
        }
        return encodeWav(tone);
    }
    static QByteArray rule(const char* text) {
        return QByteArray("{\\rtf1\\ansi{\\b ") + text + QByteArray("}\\par}");
    }

    KanaChartFixture() {
        addKana("001", "あ", "ア", rule("Rule-A"), clip(300));
        addKana("002", "い", "イ", rule("Rule-I"), clip(1200));
        addKana("003", "う", "ウ", rule("Rule-U"), QByteArray());
        addExample("001", "愛", "あい", "爱");
        addExample("001", "青", "あお", "蓝色");
        frame = std::make_unique<KanaChartFrame>(services);
        frame->setUp();
    }

    void addKana(const char* code, const char* ping, const char* pian, const QByteArray& faYin,
                 const QByteArray& sound) {
        content.insert(
            schema::kJapaneseVoice,
            QStringLiteral("INSERT INTO Voice(ChaXunBZ, PingJia, PianJia, LuoMa, Type, FaYin, Sound) "
                           "VALUES(?,?,?,?,?,?,?)"),
            {QLatin1String(code), QString::fromUtf8(ping), QString::fromUtf8(pian), QString(),
             QLatin1String(schema::kPlainSounds), faYin, sound});
    }
    void addExample(const char* code, const char* kanji, const char* kana, const char* chinese) {
        content.insert(
            schema::kJapaneseVoice,
            QStringLiteral("INSERT INTO Word(ChaXunBZ, Japanese_HanZhi, Japanese_JiaMing, Chinese) "
                           "VALUES(?,?,?,?)"),
            {QLatin1String(code), QString::fromUtf8(kanji), QString::fromUtf8(kana),
             QString::fromUtf8(chinese)});
    }

    template <typename T>
    T* child(const char* name) const {
        return frame->findChild<T*>(QLatin1String(name));
    }

    std::unique_ptr<KanaChartFrame> frame;
};

}  // namespace yx::test
