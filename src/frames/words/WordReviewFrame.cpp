#include "frames/words/WordReviewFrame.h"

#include <QCheckBox>
#include <QSpinBox>
#include <QStackedWidget>

#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "frames/words/ReviewChoicePage.h"
#include "frames/words/ReviewDictationPage.h"
#include "frames/words/ReviewRecallPage.h"

namespace yx {
namespace {

namespace keys = settings::WordFX;

WordModeFrame::Declaration declaration() {
    return {.name = WordReviewFrame::kName,
            .lesson = keys::kLesson,
            .settings = {keys::kPlayback, keys::RandomOrder},
            .progress = {.finishProgress = keys::FinishProgress,
                         .unfinishedMode = keys::UnfinishedWZ,
                         .modeDone = {keys::Learn_1, keys::Learn_2, keys::Learn_3}},
            .modeCaptions = {WordReviewFrame::kModeCaptions.begin(), WordReviewFrame::kModeCaptions.end()},
            .finishedText = WordReviewFrame::kFinishedText};
}

}  // namespace

WordReviewFrame::WordReviewFrame(FrameServices& services, QWidget* parent)
    : WordModeFrame(services, declaration(), parent) {
    buildSettingsBar({.randomOrderChanged =
                          [this](bool checked) {
                              RandomOrder = checked;
                              restartMode();  // in the new order
                          },
                      .muteChanged = {}});
    buildPages();
    layOutFrame();
    loadTimer_.setCallback([this] { loadWords(); });
}

WordReviewFrame::~WordReviewFrame() = default;

void WordReviewFrame::buildPages() {
    const auto hooks = [this](std::function<void()> roundConfirmed) {
        return ReviewPageHooks{.play = [this](const QString& code) { playClip(code); },
                               .lesson = [this] { return Lesson; },
                               .restart = [this] { restartMode(); },
                               .roundConfirmed = std::move(roundConfirmed)};
    };
    recallPage_ = new ReviewRecallPage(
        services_, table_, hooks([this] { modeBar_->button(kListenChoose)->click(); }), sPageControl1);
    choicePage_ = new ReviewChoicePage(services_, table_, hooks({}), sPageControl1);
    dictationPage_ = new ReviewDictationPage(
        services_, table_, hooks([this] { hint().start(kHintAfterRoundMs); }), sPageControl1);
    sPageControl1->addWidget(recallPage_);
    sPageControl1->addWidget(choicePage_);
    sPageControl1->addWidget(dictationPage_);
}

void WordReviewFrame::clearPages() {
    loadTimer_.stop();
    recallPage_->clear();
    choicePage_->clear();
    dictationPage_->clear();
}

void WordReviewFrame::leaveRound() {
    services_.stopClipPlayer();
    clearPages();
    choicePage_->resetChoiceKind();
}

void WordReviewFrame::prepareMode(int mode) {
    sSpinEdit1->setEnabled(false);
    sSpinEdit2->setEnabled(false);
    if (mode == kRecall) {
        // Recall is done by ear: the word must be heard, so the mute box is off while it runs.
        sCheckBox2->setChecked(false);
        sCheckBox2->setEnabled(false);
    } else {
        sSpinEdit1->setValue(1);
        sSpinEdit2->setValue(1);
        sCheckBox2->setEnabled(true);
        if (mode == kDictation)
            dictationPage_->checkStoredView();
    }
}

void WordReviewFrame::restartMode() {
    clearPages();
    loadTimer_.start(kLoadDelayMs);
}

void WordReviewFrame::loadWords() {
    loadTimer_.stop();
    const int mode = shownMode();
    if (mode < 0)
        return;
    const auto guard = settingUp();
    // Listen-and-choose finds word n at row n; its questions follow the load order.
    const LessonLoad load =
        loadLesson(LoadOptions{.shuffled = RandomOrder, .fillInSourceOrder = mode == kListenChoose});
    switch (mode) {
        case kRecall:
            recallPage_->startRound(RecCount);
            break;
        case kListenChoose:
            choicePage_->startRound(RecCount, load.order);
            break;
        case kDictation:
            dictationPage_->startRound(RecCount);
            break;
        default:
            break;
    }
}

void WordReviewFrame::cleanUp() {
    clearPages();
    WordModeFrame::cleanUp();
}

void WordReviewFrame::reloadLesson() {
    modeBar_->button(kRecall)->click();
}

}  // namespace yx
