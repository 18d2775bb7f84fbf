// Pictures of the word review frame's three pages, for looking at the layout, under <build>/shots:
// review-recall.png (both lines uncovered), review-choice.png (a wrong answer with the right one revealed),
// review-choice-word.png ("选择单词"), review-dictation.png (a wrong answer).

#include <QDir>
#include <QTest>

#include "ReviewFrameFixture.h"
#include "frames/common/AnswerEdit.h"

namespace yx::test {
namespace {

class ReviewShotTest : public ReviewFrameTest {
protected:
    void save(const char* name) {
        const QString shots = QStringLiteral(YX_SHOTS_DIR);
        ASSERT_TRUE(QDir().mkpath(shots));
        QApplication::processEvents();  // the layouts follow the texts set since the last picture
        EXPECT_TRUE(frame->grab().save(shots + QLatin1Char('/') + QLatin1String(name)));
    }
};

TEST_F(ReviewShotTest, Pages) {
    skin.install(uiApplication());
    open();
    QTest::mouseClick(find<QLabel>("HX_DispLabel"), Qt::LeftButton);
    QTest::mouseClick(find<QLabel>("HX_ChineseLabel"), Qt::LeftButton);
    save("review-recall.png");

    enterMode(WordReviewFrame::kListenChoose);
    clock.advance(1);
    ReviewChoicePage& choice = frame->choicePage();
    choice.answer((choice.rightPosition() + 1) % ReviewChoicePage::kChoices);
    clock.advance(ReviewChoicePage::kRevealMs);
    save("review-choice.png");
    click("sRadioButton2");
    clock.advance(WordReviewFrame::kLoadDelayMs + 1);
    save("review-choice-word.png");

    enterMode(WordReviewFrame::kDictation);
    auto* answerEdit = find<AnswerEdit>("sEdit1");
    answerEdit->setText(QStringLiteral("がっこ"));
    QTest::keyClick(answerEdit, Qt::Key_Return);
    save("review-dictation.png");
}

}  // namespace
}  // namespace yx::test
