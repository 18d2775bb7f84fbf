#include "frames/words/WordSpellingPage.h"

#include <QHBoxLayout>
#include <QLabel>

#include "content/WorkingTable.h"
#include "frames/common/AnswerCheck.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/EffectSound.h"
#include "frames/common/FrameServices.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kMarkSide = 38;
constexpr int kAnswerWidth = 420;

}  // namespace

WordSpellingPage::WordSpellingPage(FrameServices& services, WorkingTable& table, DrillPageHooks hooks,
                                   QWidget* parent)
    : WordDrillPage(
          services, table,
          DrillPageNames{"sTabSheet4", "sPanel82", "PX", "sSpeedButton12", settings::WordCJ::PX_Learn_Mode},
          std::move(hooks), parent),
      pause_(services.app.clock, kRightPauseMs),
      effects_(std::make_unique<EffectSound>(services.sound, services.app.folder)) {
    body()->addWidget(buildAnswer());
    feedback_ = std::make_unique<AnswerFeedback>(Image2, *effects_, services.app.config);
    pause_.setCallback([this] { pauseEnded(); });
    connect(sEdit1, &AnswerEdit::answerSubmitted, this, &WordSpellingPage::answerSubmitted);
}

WordSpellingPage::~WordSpellingPage() = default;

QWidget* WordSpellingPage::buildAnswer() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sPanel83"));
    panel->setFrameShape(QFrame::StyledPanel);
    sEdit1 = new AnswerEdit(panel);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setFrame(false);
    sEdit1->setFont(Skin::japaneseFont(24));
    sEdit1->setAlignment(Qt::AlignCenter);
    sEdit1->setFixedWidth(kAnswerWidth);
    sEdit1->setMinimumHeight(kMarkSide + 4);
    sEdit1->setPlaceholderText(QStringLiteral("输入单词后按回车"));
    Image2 = new QLabel(panel);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(kMarkSide, kMarkSide);
    QSizePolicy keepRoom = Image2->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Image2->setSizePolicy(keepRoom);
    Image2->hide();

    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(8);
    row->addStretch(1);
    // A blank as wide as the mark keeps the box in the middle.
    row->addSpacing(kMarkSide);
    row->addWidget(sEdit1);
    row->addWidget(Image2);
    row->addStretch(1);
    return panel;
}

void WordSpellingPage::clearForModeEntry() {
    WordDrillPage::clearForModeEntry();
    pause_.stop();
    sEdit1->clear();
    feedback_->clear();
}

void WordSpellingPage::headShown() {
    sEdit1->clear();
    feedback_->clear();
    play();
    focusAnswer();
}

void WordSpellingPage::viewChosen() {
    focusAnswer();
}

void WordSpellingPage::playClicked() {
    play();
    focusAnswer();
}

void WordSpellingPage::focusAnswer() {
    if (isVisible())
        sEdit1->setFocus();
}

void WordSpellingPage::answerSubmitted(const QString& text) {
    if (!beginJudgement())
        return;  // no word, or the word on screen is answered already
    const bool right =
        isRightAnswer(text, {table_.text(QStringLiteral("HanZi")), table_.text(QStringLiteral("JiaMing"))});
    PX_Jieguo = right ? 1 : 0;
    feedback_->show(right);
    lines->reveal();
    if (queue().left() < 2) {
        finishRound(kRoundEndText);
        return;
    }
    pause_.start(right ? kRightPauseMs : kWrongPauseMs);
}

void WordSpellingPage::pauseEnded() {
    judgeAndShowNext(PX_Jieguo == 1);
}

}  // namespace yx
