#pragma once
// A word review frame on a manual clock in a temporary program folder, with a course of our own: a lesson of
// five words, lessons of four, three, two, one and no words, a lesson of four words two of which share
// their meaning, and a lesson of one word without a Japanese spelling. The frame sits in a host window titled
// like the main window.

#include <QCheckBox>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>

#include <memory>
#include <vector>

#include "../common/LessonFrameFixture.h"
#include "frames/words/ReviewChoicePage.h"
#include "frames/words/ReviewDictationPage.h"
#include "frames/words/ReviewRecallPage.h"
#include "frames/words/WordReviewFrame.h"

namespace yx::test {

inline const QString kReviewUnit = QStringLiteral("第 1 单元  复习");
inline const QString kReview5 = QStringLiteral("复习第1课");
inline const QString kReview4 = QStringLiteral("复习第2课");
inline const QString kReview3 = QStringLiteral("复习第3课");
inline const QString kReview2 = QStringLiteral("复习第4课");
inline const QString kReview1 = QStringLiteral("复习第5课");
inline const QString kSameMeaning = QStringLiteral("复习第6课");
inline const QString kBlankWord = QStringLiteral("复习第7课");  // one word whose Japanese line is empty

// A word of the course as the learner sees it.
struct ReviewWord {
    const char* kanji;  // "" for none
    const char* kana;
    const char* roman;
    const char* partOfSpeech;
    const char* chinese;  // "" for none
    const char* soundCode;
    const char* japaneseLine;   // display rule
    const char* meaningLine;    // display rule
    const char* choiceMeaning;  // the meaning as a listen-and-choose answer
};

// kReview5 in list order.
inline const std::vector<ReviewWord> kWords = {
    {"学校", "がっこう", "gakkou", "名", "学校", "QELTD010101", "学校 (がっこう)", "[名] 学校", "[名] 学校"},
    {"", "りんご", "ringo", "名", "苹果", "QELTD010102", "りんご", "[名] 苹果", "[名] 苹果"},
    {"食べる", "たべる", "taberu", "动", "吃", "QELTD010103", "食べる (たべる)", "[动] 吃", "[动] 吃"},
    {"", "ありがとう", "", "", "谢谢", "QELTD010104", "ありがとう", "谢谢", "谢谢"},
    {"", "はい", "hai", "感", "", "QELTD010105", "はい", "无", "[感] "},
};

class ReviewFrameTest : public LessonFrameTest<WordReviewFrame> {
protected:
    ReviewFrameTest() {
        makeCourse();
        config.write(settings::WordReview::kLesson.lesson, kReview5);
    }

    ~ReviewFrameTest() override {
        if (frame)
            frame->cleanUp();
    }

    void makeCourse() {
        content.unit(kReviewUnit);
        for (const QString& lesson :
             {kReview5, kReview4, kReview3, kReview2, kReview1, kSameMeaning, kBlankWord})
            content.lesson(lesson, kReviewUnit);
        for (const ReviewWord& w : kWords)
            addWord(kReview5, w, QString::fromUtf8(w.soundCode));
        // The shorter lessons: the first n words of the five, with clips of their own ("QELTD1n01…").
        const std::vector<std::pair<QString, int>> shorter = {
            {kReview4, 4}, {kReview3, 3}, {kReview2, 2}, {kReview1, 1}};
        for (const auto& [lesson, count] : shorter) {
            for (int i = 0; i < count; ++i)
                addWord(lesson, kWords[static_cast<size_t>(i)],
                        QString::asprintf("QELTD%02d01%02d", 10 + count, i + 1));
        }
        content.word(kSameMeaning, QString(), "こんにちは", "konnichiha", "", "你好", "QELTD060101");
        content.word(kSameMeaning, QString(), "こんばんは", "konbanha", "", "晚上好", "QELTD060102");
        content.word(kSameMeaning, QString(), "やあ", "yaa", "", "你好", "QELTD060103");
        content.word(kSameMeaning, QString(), "さようなら", "sayounara", "", "再见", "QELTD060104");
        content.word(kBlankWord, QString(), QString(), QString(), QString(), "空白", "QELTD070101");
    }

    void addWord(const QString& lesson, const ReviewWord& w, const QString& soundCode) {
        content.word(lesson, QString::fromUtf8(w.kanji).isEmpty() ? QString() : QString::fromUtf8(w.kanji),
                     QString::fromUtf8(w.kana), QString::fromUtf8(w.roman), QString::fromUtf8(w.partOfSpeech),
                     QString::fromUtf8(w.chinese).isEmpty() ? QString() : QString::fromUtf8(w.chinese),
                     soundCode);
    }

    // Makes the frame, sets it up and lets the lesson load.
    WordReviewFrame& open() {
        host = std::make_unique<QWidget>();
        host->setWindowTitle(QStringLiteral("悦学—晨风教程「初级」v2.0"));
        host->resize(814, 600);
        frame = new WordReviewFrame(services, host.get());
        frame->setGeometry(0, 0, 814, 600);
        host->show();
        frame->setUp();
        clock.advance(WordReviewFrame::kLoadDelayMs);
        return *frame;
    }

    // Opens the frame on `lesson` in `mode` (1 recall, 2 listen-and-choose, 3 dictation).
    WordReviewFrame& openIn(int mode, const QString& lesson = kReview5) {
        config.write(settings::WordReview::kLesson.lesson, lesson);
        WordReviewFrame& f = open();
        if (mode != WordReviewFrame::kRecall)
            enterMode(mode);
        return f;
    }

    // Clicks the mode button and lets the lesson load.
    void enterMode(int mode) {
        click(QStringLiteral("sSpeedButton%1").arg(mode).toLatin1().constData());
        clock.advance(WordReviewFrame::kLoadDelayMs);
    }

    // The word of kWords whose clip is `code`.
    static const ReviewWord& wordOf(const QString& code) {
        for (const ReviewWord& w : kWords) {
            if (code == QString::fromUtf8(w.soundCode))
                return w;
        }
        ADD_FAILURE() << "no word with clip " << code.toStdString();
        return kWords.front();
    }
    // The clip of the current row.
    QString currentCode() { return frame->workingTable().text(QStringLiteral("SoundCode")); }
    QString lastPlayed() const { return plays.empty() ? QString() : plays.back().code; }

    std::unique_ptr<QWidget> host;
};

}  // namespace yx::test
