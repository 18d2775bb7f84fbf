/*
 * Wires the three review pages into WordModeFrame's flow. Each page gets the shared working table
 * and hooks to play a clip, read the lesson name, restart the mode and act when its round is
 * confirmed. Recall's confirmation clicks the listen-and-choose button, and dictation's starts the
 * lesson hint. A mode entry or a restart clears the pages, and the load timer then calls
 * loadWords. loadWords reloads the lesson in the chosen order and starts the shown mode's round
 * with the word count.
 */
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

namespace keys = settings::WordReview;

// modeDone and modeStates each list one entry per mode, in the order recall, listen-and-choose,
// dictation, to match the page order and mode numbers.
WordModeFrame::Declaration declaration() {
    return {.lesson = keys::kLesson,
            .settings = {keys::kPlayback, keys::RandomOrder},
            .progress = {.finishProgress = keys::FinishProgress,
                         .unfinishedMode = keys::UnfinishedPosition,
                         .modeDone = {keys::Mode1Done, keys::Mode2Done, keys::Mode3Done}},
            .modeCaptions = {WordReviewFrame::kModeCaptions.begin(), WordReviewFrame::kModeCaptions.end()},
            .modeStates = {LearnState::ReviewRecall, LearnState::ReviewChoice, LearnState::ReviewDictation},
            .finishedText = WordReviewFrame::kFinishedText};
}

}  // namespace

WordReviewFrame::WordReviewFrame(FrameServices& services, QWidget* parent)
    : WordModeFrame(services, declaration(), parent) {
    buildSettingsBar({.randomOrderChanged =
                          [this](bool checked) {
                              randomOrder_ = checked;
                              restartMode();  // in the new order
                          },
                      .muteChanged = {}});
    buildPages();
    layOutFrame();
    loadTimer_.setCallback([this] { loadWords(); });
}

WordReviewFrame::~WordReviewFrame() = default;

void WordReviewFrame::buildPages() {
    // The hooks differ only in roundConfirmed. The choice page gets an empty one.
    const auto hooks = [this](std::function<void()> roundConfirmed) {
        return ReviewPageHooks{.play = [this](const QString& code) { playClip(code); },
                               .lesson = [this] { return lessonName(); },
                               .restart = [this] { restartMode(); },
                               .roundConfirmed = std::move(roundConfirmed)};
    };
    recallPage_ = new ReviewRecallPage(services_, words_,
                                       hooks([this] { modeBar_->button(kListenChoose)->click(); }), pages_);
    choicePage_ = new ReviewChoicePage(services_, words_, hooks({}), pages_);
    dictationPage_ = new ReviewDictationPage(services_, words_,
                                             hooks([this] { hint().start(kHintAfterRoundMs); }), pages_);
    // The pages are added in mode order, so mode n is page n−1, before layOutFrame appends the
    // empty page after them.
    pages_->addWidget(recallPage_);
    pages_->addWidget(choicePage_);
    pages_->addWidget(dictationPage_);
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
    // The play count and the pause are fixed in every review mode, so both spin boxes are
    // disabled.
    speakTimesSpin_->setEnabled(false);
    pauseSpin_->setEnabled(false);
    if (mode == kRecall) {
        // Recall is done by ear: the word must be heard, so the mute box is off while it runs.
        muteBox_->setChecked(false);
        muteBox_->setEnabled(false);
    } else {
        speakTimesSpin_->setValue(1);
        pauseSpin_->setValue(1);
        muteBox_->setEnabled(true);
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
    // If the timer fires while the empty page shows, nothing is loaded.
    const int mode = shownMode();
    if (mode < 0)
        return;
    const auto guard = beginSettingUp();
    // Listen-and-choose finds word n at row n; its questions follow the load order.
    const LessonLoad load =
        loadLesson(LoadOptions{.shuffled = randomOrder_, .fillInSourceOrder = mode == kListenChoose});
    switch (mode) {
        case kRecall:
            recallPage_->startRound(wordCount());
            break;
        case kListenChoose:
            choicePage_->startRound(wordCount(), load.order);
            break;
        case kDictation:
            dictationPage_->startRound(wordCount());
            break;
        default:
            break;
    }
}

void WordReviewFrame::cleanUp() {
    // The pages clear before the base class stops the load timer and closes the working table.
    clearPages();
    WordModeFrame::cleanUp();
}

void WordReviewFrame::reloadLesson() {
    modeBar_->button(kRecall)->click();
}

}  // namespace yx
