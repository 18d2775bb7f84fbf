/*
 * Runs the four-mode word learning frame: browse, follow-reading, word-by-word and spelling. The
 * constructor builds the settings bar, a stack of four mode pages with an empty page after them,
 * and the mode bar, then wires the load timer and the working table's scroll signal. A mode button
 * click reaches enterMode, which stops playback, timers and any recording, clears every page,
 * switches the stack, adjusts the settings controls and starts the load timer. The timer's
 * callback loadWords fills WordTemp and runs the shown page's first display. Later row changes go
 * to the same page through pageSteps_, which is indexed by the stack's current index.
 */
#include "frames/words/WordFrame01.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "content/ContentStore.h"
#include "content/LessonLoader.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "frames/words/WordBrowsePage.h"
#include "frames/words/WordByWordPage.h"
#include "frames/words/WordFollowPage.h"
#include "frames/words/WordSettingsBar.h"
#include "frames/words/WordSpellingPage.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace keys = settings::WordCJ;

// The empty page is added after the four mode pages, so its index equals kModes (4); activePage
// returns no steps for it.
constexpr int kEmptyPage = TWordFrame01::kModes;  // active until a mode is entered
// Mode m's progress key sits at index m-1; the mode bar counts a mode as done when its key reads
// non-zero.
constexpr std::array<const IntKey*, TWordFrame01::kModes> kProgressKeys = {&keys::Learn_1, &keys::Learn_2,
                                                                           &keys::Learn_3, &keys::Learn_4};
// After a finished spelling round, the lesson hint points at the lesson label this soon.
constexpr int kNewLessonHintMs = 500;

}  // namespace

TWordFrame01::TWordFrame01(FrameServices& services, QWidget* parent)
    : LessonFrame(services, QLatin1String(kName), keys::kLesson, parent),
      table_(services.memory),
      loadTimer_(services.app.clock, 1) {
    modeBar_ = new ModeBar(kModeCaptions, this);
    connect(modeBar_, &ModeBar::modeClicked, this, [this](int mode) { enterMode(mode); });
    // The settings bar is built before the pages because buildPages hands sPanel1 to the browse
    // page's hooks.
    QWidget* settingsBar = buildSettingsBar();
    stackModeFrame(this, settingsBar, buildPages(), modeBar_);

    loadTimer_.setCallback([this] { loadWords(); });
    // Each scroll of the working table, which is a row change, is routed to the active page's row
    // step.
    connect(&table_, &WorkingTable::afterScroll, this, [this] { rowChanged(); });
}

TWordFrame01::~TWordFrame01() {
    // The grid's model reads the table, which goes before the child widgets.
    browse_->setGridSource(false);
}

SettingsBar* TWordFrame01::buildSettingsBar() {
    // A random order change stores the flag and reloads. A mute change stores Mute, which browse
    // mode restores after the drill modes have forced the box off.
    const WordSettingsControls c = buildWordSettingsBar(
        services_.app.config, loadingFlag(), {keys::kPlayback, keys::RandomOrder}, SelLessonLabel,
        {.randomOrderChanged =
             [this](bool checked) {
                 RandomOrder = checked;
                 scheduleLoad();  // reload in the new order
             },
         .muteChanged = [this](bool checked) { Mute = checked; }},
        this);
    sPanel1 = c.sPanel1;
    sSpinEdit1 = c.sSpinEdit1;
    sSpinEdit2 = c.sSpinEdit2;
    sCheckBox1 = c.sCheckBox1;
    sCheckBox2 = c.sCheckBox2;
    sTrackBar1 = c.sTrackBar1;
    closeHintOnResize(sPanel1);
    return sPanel1;
}

QStackedWidget* TWordFrame01::buildPages() {
    sPageControl1 = new QStackedWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    // Every page gets the same loading flag, so a row change during a set-up or load shows and
    // plays nothing.
    browse_ = new WordBrowsePage(services_, table_,
                                 BrowsePageHooks{.playCurrent = [this] { playCurrent(); },
                                                 .lessonCaption = [this] { return SelLessonLabel->text(); },
                                                 .settingsPanel = sPanel1,
                                                 .loading = &loadingFlag()},
                                 sPageControl1);
    sPageControl1->addWidget(browse_);
    follow_ = new WordFollowPage(
        services_, table_,
        FollowPageHooks{.playCurrent = [this] { playCurrent(); }, .loading = &loadingFlag()}, sPageControl1);
    sPageControl1->addWidget(follow_);
    // The two drill pages differ only in what an accepted round does: word-by-word moves on to
    // spelling, and spelling starts the lesson hint. A restarted round reloads the table.
    const auto drillHooks = [this](std::function<void()> roundAccepted) {
        return DrillPageHooks{.playCurrent = [this] { playCurrent(); },
                              .lesson = [this] { return Lesson; },
                              .roundAccepted = std::move(roundAccepted),
                              .restartRound = [this] { scheduleLoad(); }};
    };
    byWord_ = new WordByWordPage(services_, table_, drillHooks([this] { wordByWordDone(); }), sPageControl1);
    sPageControl1->addWidget(byWord_);
    spelling_ =
        new WordSpellingPage(services_, table_, drillHooks([this] { spellingDone(); }), sPageControl1);
    sPageControl1->addWidget(spelling_);
    // The registered timers are stopped together by pageTimers_.stopAll at mode entry, at each
    // load and at cleanup.
    pageTimers_.add(byWord_->ZC_JSTimer());
    pageTimers_.add(spelling_->PX_Timer());
    // Entry i holds page i's first-display and row-change steps, so the entries must stay in the
    // order the pages were added to the stack.
    pageSteps_ = {PageSteps{[this] { browse_->firstDisplay(); }, [this] { browse_->rowChanged(); }},
                  PageSteps{[this] { follow_->firstDisplay(); }, [this] { follow_->rowChanged(); }},
                  PageSteps{[this] { byWord_->firstDisplay(); }, [this] { byWord_->rowChanged(); }},
                  PageSteps{[this] { spelling_->firstDisplay(); }, [this] { spelling_->rowChanged(); }}};
    // The empty page is shown until a mode is entered, so no page's steps run before that.
    auto* empty = new QWidget(sPageControl1);
    empty->setObjectName(QStringLiteral("sTabSheet5"));
    sPageControl1->addWidget(empty);
    sPageControl1->setCurrentIndex(kEmptyPage);
    return sPageControl1;
}

// Recording, settings and the starting mode are set up within the guard's scope; the first-run
// hint starts only after the guard ends.
void TWordFrame01::InitializationFrame() {
    {
        const auto guard = settingUp();
        follow_->setUpRecording();
        // Settings are read before the starting mode is entered, so a browse entry restores the
        // Mute just read.
        readSettings();
        enterStartingMode();
    }
    startHintOnFirstRuns();
}

void TWordFrame01::readSettings() {
    const ConfigIni& config = services_.app.config;
    JGTime = config.read(keys::kPlayback.jgTime);
    Mute = config.read(keys::kPlayback.mute);
    RandomOrder = config.read(keys::RandomOrder);
    Tempo = config.read(settings::System::Tempo);
    readLessonChoice(config);

    sSpinEdit1->setValue(config.read(keys::kPlayback.speakTimes));
    sSpinEdit2->setValue(JGTime);
    sCheckBox1->setChecked(RandomOrder);
    sCheckBox2->setChecked(Mute);
    sTrackBar1->setValue(Tempo);
}

void TWordFrame01::enterStartingMode() {
    const ConfigIni& config = services_.app.config;
    // On 0 the frame starts in browse. On 1 it resumes the mode stored in UnfinishedWZ when that
    // is 1 to 4; any other stored value enters no mode, and the empty page stays. On 2 it enters
    // browse, shows every mode as done and warns that the lesson is finished. Any other value
    // enters nothing.
    switch (config.read(keys::FinishProgress)) {
        case 0:
            modeBar_->button(1)->click();
            break;
        case 1: {
            const int mode = config.read(keys::UnfinishedWZ);
            if (mode >= 1 && mode <= kModes)
                modeBar_->button(mode)->click();
            break;
        }
        case 2:
            services_.state.LearnState = kLearnWordBrowse;
            modeBar_->button(1)->click();
            modeBar_->showAllDone();
            // The position label shows the browse caption.
            modeBar_->positionLabel()->setText(modeBar_->caption(1));
            services_.app.prompts.show(Prompts::Icon::Warning, Prompts::Buttons::Ok,
                                       Lesson + QString::fromUtf8(kFinishedText),
                                       window()->windowTitle() + Prompts::defaultTitle());
            break;
        default:
            break;
    }
}

void TWordFrame01::enterMode(int mode) {
    SharedState& state = services_.state;
    // Automatic playback is ended only while browse mode is auto-playing. Then the clip, the page
    // timers and the follow take stop before the pages are cleared, so nothing running writes into
    // a cleared page.
    if (state.LearnState == kLearnWordBrowse && state.AutoPlaying)
        browse_->playback().end();
    services_.stopClipPlayer();
    pageTimers_.stopAll();
    follow_->abandonTake();
    browse_->clearDisplay();
    follow_->clearDisplay();
    byWord_->clearForModeEntry();
    spelling_->clearForModeEntry();
    // Mode m shows stack index m-1. For example, mode 3 (word-by-word) shows byWord_ at index 2.
    sPageControl1->setCurrentIndex(mode - 1);

    state.LearnState = mode;
    const bool browse = mode == kLearnWordBrowse;
    // Follow and word-by-word force one play per word, a pause of 1 and mute off, and lock these
    // controls. Spelling falls into neither branch and leaves the controls as the previous mode
    // set them. Browse unlocks them, restores Mute and stores 1 in UnfinishedWZ.
    const bool drill = mode == kLearnWordFollow || mode == kLearnWordByWord;
    if (browse) {
        sSpinEdit1->setEnabled(true);
        sSpinEdit2->setEnabled(true);
        sCheckBox2->setChecked(Mute);
        sCheckBox2->setEnabled(true);
        services_.app.config.write(keys::UnfinishedWZ, 1);
    } else if (drill) {
        sSpinEdit1->setValue(1);
        sSpinEdit1->setEnabled(false);
        sSpinEdit2->setValue(1);
        sSpinEdit2->setEnabled(false);
        sCheckBox2->setChecked(false);
        sCheckBox2->setEnabled(false);
    }
    // The browse grid reads the table only while browse mode is active.
    browse_->setGridSource(browse);
    switch (mode) {
        case kLearnWordFollow:
            follow_->sBitBtn7->setFocus();
            break;
        case kLearnWordByWord:
            byWord_->showStartingPrompt();
            byWord_->checkStoredView();
            break;
        case kLearnWordSpelling:
            spelling_->checkStoredView();
            break;
        default:
            break;
    }

    const ConfigIni& config = services_.app.config;
    modeBar_->showCurrent(
        mode, [&config](int m) { return config.read(*kProgressKeys[static_cast<size_t>(m - 1)]) != 0; });
    // The load runs kLoadDelayMs (200 ms) after the entry, not inside the click handler.
    loadTimer_.start(kLoadDelayMs);
}

// Restarts the load timer without a delay argument. The page timers stop first so that no
// countdown fires during the reload.
void TWordFrame01::scheduleLoad() {
    pageTimers_.stopAll();
    loadTimer_.start();
}

// The timer is stopped so the load runs once. Any take is dropped because the rows it was compared
// against are replaced.
void TWordFrame01::loadWords() {
    loadTimer_.stop();
    pageTimers_.stopAll();
    follow_->abandonTake();
    // A content error ends the load with its error box; the frame stays usable.
    const auto guard = settingUp();
    const LessonLoad load =
        loadLessonWords(services_.store, table_, QStringLiteral("WordTemp"), Lesson, WordColumns::WithMark,
                        LoadOptions{RandomOrder}, services_.app.clock);
    RecCount = load.recordCount;
    // The browse position label restarts at the first row, e.g. "1/12" for twelve words.
    browse_->LL_JSPanel->setText(QStringLiteral("1/%1").arg(RecCount));
    // While the empty page is shown, the table is loaded but nothing is displayed.
    if (const PageSteps* page = activePage())
        page->firstDisplay();
}

void TWordFrame01::rowChanged() {
    if (const PageSteps* page = activePage())
        page->rowChanged();
}

const TWordFrame01::PageSteps* TWordFrame01::activePage() const {
    const int index = sPageControl1->currentIndex();
    // Only indices 0 to 3 have steps; the empty page's index 4 and an index of -1 give null.
    return index >= 0 && index < kModes ? &pageSteps_[static_cast<size_t>(index)] : nullptr;
}

// An accepted word-by-word round clicks the spelling button, which goes through a full
// enterMode(4).
void TWordFrame01::wordByWordDone() {
    modeBar_->button(kLearnWordSpelling)->click();
}

void TWordFrame01::spellingDone() {
    // After kNewLessonHintMs (500 ms), the hint points at the lesson label.
    hint().start(kNewLessonHintMs);
}

// A closed or empty table plays nothing. Otherwise the row's SoundCode is played with the slider's
// tempo and the mute box's current state, which the drill modes force off.
void TWordFrame01::playCurrent() {
    if (!table_.isActive() || table_.isEmpty())
        return;
    services_.PlaySound(table_.text(QStringLiteral("SoundCode")), sTrackBar1->value(),
                        sCheckBox2->isChecked());
}

// The grid is detached before the table closes, because its model reads the table; timers, the
// take and browse playback stop first.
void TWordFrame01::FrameCleanUp() {
    LessonFrame::FrameCleanUp();
    loadTimer_.stop();
    pageTimers_.stopAll();
    follow_->abandonTake();
    browse_->playback().end();
    browse_->setGridSource(false);
    table_.close();
}

// Only the follow page's spectrum takes the skin colours.
void TWordFrame01::SkinChanged() {
    follow_->applySkinColours();
}

// Clicking the browse button runs enterMode(1), which reloads the newly chosen lesson.
void TWordFrame01::reloadLesson() {
    if (services_.fullScreenShowing())
        services_.fullScreen->stopPlayback();
    modeBar_->button(1)->click();
}

}  // namespace yx
