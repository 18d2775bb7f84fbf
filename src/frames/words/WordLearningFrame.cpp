/*
 * Builds the four-mode word learning frame on WordModeFrame, which receives a declaration of the
 * lesson, settings and progress keys, mode captions, learn states and finished text. The
 * constructor builds the settings bar, then the pages, then the frame layout, and wires the load
 * timer and the table's scroll signal. leaveRound stops running playback, timers and any take and
 * empties every page. prepareMode sets the controls and focus for one mode. loadWords fills the
 * table and runs the shown page's first display, and later row changes go to that same page's row
 * step.
 */
#include "frames/words/WordLearningFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>

#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "frames/words/WordBrowsePage.h"
#include "frames/words/WordByWordPage.h"
#include "frames/words/WordFollowPage.h"
#include "frames/words/WordSpellingPage.h"

namespace yx {
namespace {

namespace keys = settings::WordLearning;

// After a finished spelling round, the lesson hint points at the lesson label this soon.
constexpr int kNewLessonHintMs = 500;

// Each per-mode list is in mode order 1 to 4, so mode m's done key, caption and learn state sit at
// index m-1.
WordModeFrame::Declaration declaration() {
    return {
        .lesson = keys::kLesson,
        .settings = {keys::kPlayback, keys::RandomOrder},
        .progress = {.finishProgress = keys::FinishProgress,
                     .unfinishedMode = keys::UnfinishedPosition,
                     .modeDone = {keys::Mode1Done, keys::Mode2Done, keys::Mode3Done, keys::Mode4Done}},
        .modeCaptions = {WordLearningFrame::kModeCaptions.begin(), WordLearningFrame::kModeCaptions.end()},
        .modeStates = {LearnState::WordBrowse, LearnState::WordFollow, LearnState::WordByWord,
                       LearnState::WordSpelling},
        .finishedText = WordLearningFrame::kFinishedText};
}

}  // namespace

WordLearningFrame::WordLearningFrame(FrameServices& services, QWidget* parent)
    : WordModeFrame(services, declaration(), parent) {
    // storedMute_ keeps the user's mute choice so that browse mode can restore it after the drill
    // modes have forced the box off.
    buildSettingsBar({.randomOrderChanged =
                          [this](bool checked) {
                              randomOrder_ = checked;
                              scheduleLoad();  // reload in the new order
                          },
                      .muteChanged = [this](bool checked) { storedMute_ = checked; }});
    // The pages come after the settings bar because the browse page is handed settingsPanel_.
    buildPages();
    layOutFrame();
    loadTimer_.setCallback([this] { loadWords(); });
    // Each row change of the table goes to the active page's row step.
    connect(&words_, &WorkingTable::afterScroll, this, [this] { rowChanged(); });
}

WordLearningFrame::~WordLearningFrame() {
    // The grid's model reads the table, which goes before the child widgets.
    browse_->setGridSource(false);
}

void WordLearningFrame::buildPages() {
    browse_ = new WordBrowsePage(services_, words_,
                                 BrowsePageHooks{.playCurrent = [this] { playCurrent(); },
                                                 .lessonCaption = [this] { return lessonLabel()->text(); },
                                                 .settingsPanel = settingsPanel_,
                                                 .loading = &settingUpFlag()},
                                 pages_);
    pages_->addWidget(browse_);
    follow_ = new WordFollowPage(
        services_, words_,
        FollowPageHooks{.playCurrent = [this] { playCurrent(); }, .loading = &settingUpFlag()}, pages_);
    pages_->addWidget(follow_);
    const auto drillHooks = [this](std::function<void()> roundAccepted) {
        return DrillPageHooks{.playCurrent = [this] { playCurrent(); },
                              .lesson = [this] { return lessonName(); },
                              .roundAccepted = std::move(roundAccepted),
                              .restartRound = [this] { scheduleLoad(); }};
    };
    byWord_ = new WordByWordPage(services_, words_, drillHooks([this] { wordByWordDone(); }), pages_);
    pages_->addWidget(byWord_);
    spelling_ = new WordSpellingPage(services_, words_, drillHooks([this] { spellingDone(); }), pages_);
    pages_->addWidget(spelling_);
    // The registered timers are stopped together at mode entry, at each load and at cleanup.
    pageTimers_.add(byWord_->countdownTimer());
    pageTimers_.add(spelling_->answerPauseTimer());
    // Entry m-1 holds mode m's steps, in the same order in which the pages were added to pages_.
    pageSteps_ = {PageSteps{[this] { browse_->firstDisplay(); }, [this] { browse_->rowChanged(); }},
                  PageSteps{[this] { follow_->firstDisplay(); }, [this] { follow_->rowChanged(); }},
                  PageSteps{[this] { byWord_->firstDisplay(); }, [this] { byWord_->rowChanged(); }},
                  PageSteps{[this] { spelling_->firstDisplay(); }, [this] { spelling_->rowChanged(); }}};
}

void WordLearningFrame::setUpPages() {
    follow_->setUpRecording();
}

// The stored mute is taken from the box after the base has filled the controls from the
// configuration.
void WordLearningFrame::readSettings() {
    WordModeFrame::readSettings();
    storedMute_ = muteBox_->isChecked();
}

// Browse auto-playback ends only when it is running in browse mode. The clip, the page timers and
// the follow take stop before any page is cleared.
void WordLearningFrame::leaveRound() {
    SharedState& state = services_.state;
    if (state.learnState == LearnState::WordBrowse && state.autoPlaying)
        browse_->playback().end();
    services_.stopClipPlayer();
    pageTimers_.stopAll();
    follow_->abandonTake();
    browse_->clearDisplay();
    follow_->clearDisplay();
    byWord_->clearForModeEntry();
    spelling_->clearForModeEntry();
}

// Follow and word-by-word force one play, a pause of 1 and mute off, and lock these controls.
// Browse unlocks them and restores storedMute_. Spelling changes no control.
void WordLearningFrame::prepareMode(int mode) {
    const bool browse = mode == kBrowse;
    const bool drill = mode == kFollow || mode == kWordByWord;
    if (browse) {
        speakTimesSpin_->setEnabled(true);
        pauseSpin_->setEnabled(true);
        muteBox_->setChecked(storedMute_);
        muteBox_->setEnabled(true);
    } else if (drill) {
        speakTimesSpin_->setValue(1);
        speakTimesSpin_->setEnabled(false);
        pauseSpin_->setValue(1);
        pauseSpin_->setEnabled(false);
        muteBox_->setChecked(false);
        muteBox_->setEnabled(false);
    }
    // The grid reads the table only in browse mode.
    browse_->setGridSource(browse);
    switch (mode) {
        case kFollow:
            follow_->focusSpeakButton();
            break;
        case kWordByWord:
            byWord_->showStartingPrompt();
            byWord_->checkStoredView();
            break;
        case kSpelling:
            spelling_->checkStoredView();
            break;
        default:
            break;
    }
}

// The page timers stop so that no countdown fires during the reload; the timer starts without a
// delay argument.
void WordLearningFrame::scheduleLoad() {
    pageTimers_.stopAll();
    loadTimer_.start();
}

// The timer stops so the load runs once, and any take is dropped because the rows are replaced.
void WordLearningFrame::loadWords() {
    loadTimer_.stop();
    pageTimers_.stopAll();
    follow_->abandonTake();
    const auto guard = beginSettingUp();
    loadLesson(LoadOptions{randomOrder_});
    // The browse position restarts at the first word, e.g. "1/12".
    browse_->setPositionText(QStringLiteral("1/%1").arg(wordCount()));
    if (const PageSteps* page = activePage())
        page->firstDisplay();
}

void WordLearningFrame::rowChanged() {
    if (const PageSteps* page = activePage())
        page->rowChanged();
}

// A shown mode of 2 gives entry 1, the follow page's steps. A mode of 0 or below gives null, so
// nothing is shown.
const WordLearningFrame::PageSteps* WordLearningFrame::activePage() const {
    const int mode = shownMode();
    return mode > 0 ? &pageSteps_[static_cast<size_t>(mode - 1)] : nullptr;
}

void WordLearningFrame::wordByWordDone() {
    modeBar_->button(kSpelling)->click();
}

void WordLearningFrame::spellingDone() {
    hint().start(kNewLessonHintMs);
}

// A closed or empty table plays nothing; otherwise the current row's SoundCode is played.
void WordLearningFrame::playCurrent() {
    if (!words_.isActive() || words_.isEmpty())
        return;
    playClip(words_.text(QStringLiteral("SoundCode")));
}

// The page-owned playback and the take stop, and the grid is detached before the base cleanup
// runs.
void WordLearningFrame::cleanUp() {
    pageTimers_.stopAll();
    follow_->abandonTake();
    browse_->playback().end();
    browse_->setGridSource(false);
    WordModeFrame::cleanUp();
}

void WordLearningFrame::skinChanged() {
    follow_->applySkinColours();
}

// Clicking the browse button enters mode 1, which reloads the newly chosen lesson.
void WordLearningFrame::reloadLesson() {
    if (services_.fullScreenShowing())
        services_.fullScreen->stopPlayback();
    modeBar_->button(1)->click();
}

// Automatic playback is received by the browse page's playback object, not by the frame itself.
AutoPlayReceiver* WordLearningFrame::playbackReceiver() {
    return &browse_->playback();
}

}  // namespace yx
