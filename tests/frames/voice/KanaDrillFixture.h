#pragma once
// The kana exercises on a small kana table of the test's own, on the manual clock (AppEnvironment). Tests
// add the kana they need and then open the frame; the finders reach the controls by their object names.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <memory>

#include "AppEnvironment.h"
#include "KanaChartFixture.h"
#include "content/Schema.h"
#include "frames/voice/KanaChoicePage.h"
#include "frames/voice/KanaDictationPage.h"
#include "frames/voice/KanaDrillFrame.h"

namespace yx::test {

struct KanaRow {
    const char* ping;
    const char* pian;
    const char* roman;
};

// The plain set: お and を sound alike.
inline const std::vector<KanaRow> kPlainKana = {{"あ", "ア", "a"}, {"い", "イ", "i"}, {"う", "ウ", "u"},
                                                {"え", "エ", "e"}, {"お", "オ", "o"}, {"を", "ヲ", "o"}};
// The voiced set: じ and ぢ sound alike, ず and づ too.
inline const std::vector<KanaRow> kVoicedKana = {
    {"じ", "ジ", "ji"}, {"ぢ", "ヂ", "ji"}, {"ず", "ズ", "zu"}, {"づ", "ヅ", "zu"}, {"ば", "バ", "ba"}};

class KanaDrillTest : public ::testing::Test, public AppEnvironment {
protected:
    ~KanaDrillTest() override {
        if (frame)
            frame->cleanUp();
    }

    void addKana(const KanaRow& kana, const char* type, const QByteArray& sound) {
        const QString code = QStringLiteral("%1").arg(++codes_, 3, 10, QLatin1Char('0'));
        content.insert(
            schema::kJapaneseVoice,
            QStringLiteral("INSERT INTO Voice(ChaXunBZ, PingJia, PianJia, LuoMa, Type, FaYin, Sound) "
                           "VALUES(?,?,?,?,?,?,?)"),
            {code, QString::fromUtf8(kana.ping), QString::fromUtf8(kana.pian), QString::fromUtf8(kana.roman),
             QLatin1String(type), QByteArray(), sound});
    }
    void addKana(const std::vector<KanaRow>& rows, const char* type) {
        for (const KanaRow& row : rows)
            addKana(row, type, clip());
    }
    static QByteArray clip() {
        static const QByteArray bytes = KanaChartFixture::clip(300);
        return bytes;
    }

    // Makes and sets up the frame, then lets the first pass begin.
    KanaDrillFrame& open() {
        frame = std::make_unique<KanaDrillFrame>(services);
        frame->setUp();
        clock.advance(0);
        clock.advance(0);
        return *frame;
    }

    template <typename T>
    T* find(const char* name) const {
        T* w = frame->findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QString text(const char* name) const { return find<QLabel>(name)->text(); }
    void click(const char* name) const { find<QAbstractButton>(name)->click(); }

    KanaChoicePage& choice() { return frame->choicePage(); }
    KanaDictationPage& dictation() { return frame->dictationPage(); }

    // The kana asked now in listen-and-choose, in the practised script.
    QString askedKana() { return frame->kanaSet().answerText(choice().queue().head(), frame->script()); }
    // Clicks the right choice, or the first wrong one.
    void answerChoice(bool right) {
        const KanaQuestion& q = choice().question();
        int position = q.rightPosition;
        if (!right)
            position = q.rightPosition == 0 ? 1 : 0;
        static const char* const kButtons[] = {"sSpeedButton_A", "sSpeedButton_B", "sSpeedButton_C",
                                               "sSpeedButton_D"};
        click(kButtons[position]);
    }

    QLineEdit* answerField() const { return find<QLineEdit>("InputWord_sEdit"); }
    // Types `typed` into the answer field and presses Enter.
    void typeAnswer(const QString& typed) {
        answerField()->setText(typed);
        QTest::keyClick(answerField(), Qt::Key_Return);
    }

    std::unique_ptr<KanaDrillFrame> frame;

private:
    int codes_ = 0;
};

}  // namespace yx::test
