/*
 * Runs the three-mode word review frame: recall, listen-and-choose and dictation pages in a stack,
 * with an empty page after them. Entering a mode or restarting it clears all three pages and
 * starts the load timer. The timer's callback loadWords fills WordTemp and starts the shown page's
 * round with the row count. Rounds move on through the hooks: a confirmed recall round clicks the
 * listen-and-choose button, a dictation round starts the lesson hint, and listen-and-choose passes
 * nothing on. Each page plays clips through play, which reads the tempo slider and mute box at
 * call time.
 */
#include "frames/words/WordFrame02.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "content/LessonLoader.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "frames/words/ReviewChoicePage.h"
#include "frames/words/ReviewDictationPage.h"
#include "frames/words/ReviewRecallPage.h"
#include "frames/words/WordSettingsBar.h"

namespace yx {
namespace {

namespace keys = settings::WordFX;

// The empty page comes after the three mode pages, so its index equals kModes (3); loadWords does
// nothing while it is shown.
constexpr int kEmptyPage = TWordFrame02::kModes;  // active until a mode is entered
// Mode m's progress key sits at index m-1; the mode bar marks a mode done when its key reads
// non-zero.
constexpr std::array<const IntKey*, TWordFrame02::kModes> kProgressKeys = {&keys::Learn_1, &keys::Learn_2,
                                                                           &keys::Learn_3};

}  // namespace

TWordFrame02::TWordFrame02(FrameServices& services, QWidget* parent)
    : LessonFrame(services, QLatin1String(kName), keys::kLesson, parent),
      table_(services.memory),
      loadTimer_(services.app.clock, 1) {
    modeBar_ = new ModeBar(kModeCaptions, this);
    connect(modeBar_, &ModeBar::modeClicked, this, [this](int mode) { enterMode(mode); });
    QWidget* settingsBar = buildSettingsBar();
    stackModeFrame(this, settingsBar, buildPages(), modeBar_);

    loadTimer_.setCallback([this] { loadWords(); });
}

TWordFrame02::~TWordFrame02() = default;

SettingsBar* TWordFrame02::buildSettingsBar() {
    // A random order change restarts the current mode in the new order. Mute needs no handler,
    // because play reads the box each time it is called.
    const WordSettingsControls c = buildWordSettingsBar(services_.app.config, loadingFlag(),
                                                        {keys::kPlayback, keys::RandomOrder}, SelLessonLabel,
                                                        {.randomOrderChanged =
                                                             [this](bool checked) {
                                                                 RandomOrder = checked;
                                                                 restartMode();  // in the new order
                                                             },
                                                         .muteChanged = {}},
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

QStackedWidget* TWordFrame02::buildPages() {
    sPageControl1 = new QStackedWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    // Every page plays, names its lesson and restarts through the same hooks; only what follows a
    // confirmed round differs.
    const auto hooks = [this](std::function<void()> roundConfirmed) {
        return ReviewPageHooks{.play = [this](const QString& code) { play(code); },
                               .lesson = [this] { return Lesson; },
                               .restart = [this] { restartMode(); },
                               .roundConfirmed = std::move(roundConfirmed)};
    };
    recall_ = new ReviewRecallPage(
        services_, table_, hooks([this] { modeBar_->button(kListenChoose)->click(); }), sPageControl1);
    // An empty function: a confirmed listen-and-choose round moves nowhere.
    choice_ = new ReviewChoicePage(services_, table_, hooks({}), sPageControl1);
    dictation_ = new ReviewDictationPage(services_, table_,
                                         hooks([this] { hint().start(kHintAfterRoundMs); }), sPageControl1);
    // The pages are added in mode order, so mode m is at index m-1; loadWords and enterMode rely
    // on this.
    sPageControl1->addWidget(recall_);
    sPageControl1->addWidget(choice_);
    sPageControl1->addWidget(dictation_);
    auto* empty = new QWidget(sPageControl1);
    empty->setObjectName(QStringLiteral("sTabSheet4"));
    sPageControl1->addWidget(empty);
    sPageControl1->setCurrentIndex(kEmptyPage);
    return sPageControl1;
}

void TWordFrame02::InitializationFrame() {
    {
        const auto guard = settingUp();
        readSettings();
        enterStartingMode();
    }
    startHintOnFirstRuns();
}

void TWordFrame02::readSettings() {
    const ConfigIni& config = services_.app.config;
    RandomOrder = config.read(keys::RandomOrder);
    readLessonChoice(config);
    // Apart from RandomOrder, the stored values go straight into the controls; play reads them
    // from there.
    sSpinEdit1->setValue(config.read(keys::kPlayback.speakTimes));
    sSpinEdit2->setValue(config.read(keys::kPlayback.jgTime));
    sCheckBox1->setChecked(RandomOrder);
    sCheckBox2->setChecked(config.read(keys::kPlayback.mute));
    sTrackBar1->setValue(config.read(settings::System::Tempo));
}

void TWordFrame02::enterStartingMode() {
    const ConfigIni& config = services_.app.config;
    // The same progress cases as the learning frame. The starting mode and the all-done mode are
    // recall, and an UnfinishedWZ outside 1 to 3 leaves the empty page shown.
    switch (config.read(keys::FinishProgress)) {
        case 0:
            modeBar_->button(kRecall)->click();
            break;
        case 1: {
            const int mode = config.read(keys::UnfinishedWZ);
            if (mode >= 1 && mode <= kModes)
                modeBar_->button(mode)->click();
            break;
        }
        case 2:
            services_.state.LearnState = kRecall;
            modeBar_->button(kRecall)->click();
            modeBar_->showAllDone();
            modeBar_->positionLabel()->setText(modeBar_->caption(kRecall));
            services_.app.prompts.show(Prompts::Icon::Warning, Prompts::Buttons::Ok,
                                       Lesson + QString::fromUtf8(kFinishedText),
                                       window()->windowTitle() + Prompts::defaultTitle());
            break;
        default:
            break;
    }
}

// The load timer stops first, so a pending load cannot start a round on pages that are being
// cleared.
void TWordFrame02::clearPages() {
    loadTimer_.stop();
    recall_->clear();
    choice_->clear();
    dictation_->clear();
}

void TWordFrame02::enterMode(int mode) {
    services_.stopClipPlayer();
    clearPages();
    // The choice kind is reset at every mode entry; a restart of the same mode keeps it.
    choice_->resetChoiceKind();
    sPageControl1->setCurrentIndex(mode - 1);
    services_.state.LearnState = mode;

    // Both spin boxes stay locked in every review mode. Recall turns mute off and locks it, and
    // stores 1 in UnfinishedWZ. The other modes set both spin boxes to 1 and unlock mute.
    sSpinEdit1->setEnabled(false);
    sSpinEdit2->setEnabled(false);
    if (mode == kRecall) {
        // Recall is done by ear: the word must be heard, so the mute box is off while it runs.
        sCheckBox2->setChecked(false);
        sCheckBox2->setEnabled(false);
        services_.app.config.write(keys::UnfinishedWZ, 1);
    } else {
        sSpinEdit1->setValue(1);
        sSpinEdit2->setValue(1);
        sCheckBox2->setEnabled(true);
        if (mode == kDictation)
            dictation_->checkStoredView();
    }

    const ConfigIni& config = services_.app.config;
    modeBar_->showCurrent(
        mode, [&config](int m) { return config.read(*kProgressKeys[static_cast<size_t>(m - 1)]) != 0; });
    // The round starts kLoadDelayMs (200 ms) after the click, through loadWords.
    loadTimer_.start(kLoadDelayMs);
}

// The same mode is kept: its pages are cleared and its round is loaded again after the delay.
void TWordFrame02::restartMode() {
    clearPages();
    loadTimer_.start(kLoadDelayMs);
}

void TWordFrame02::loadWords() {
    loadTimer_.stop();
    const int page = sPageControl1->currentIndex();
    if (page == kEmptyPage)
        return;
    // A content error ends the load with its error box; the frame stays usable.
    const auto guard = settingUp();
    // Listen-and-choose finds word n at row n; its questions follow the load order.
    const bool listWordOrder = page == kListenChoose - 1;
    // Source-order filling is asked for only on the listen-and-choose page; the shuffle follows
    // RandomOrder in every mode.
    const LessonLoad load = loadLessonWords(
        services_.store, table_, QStringLiteral("WordTemp"), Lesson, WordColumns::WithMark,
        LoadOptions{.shuffled = RandomOrder, .fillInSourceOrder = listWordOrder}, services_.app.clock);
    RecCount = load.recordCount;
    // The stack index plus one is the mode. Only listen-and-choose also gets load.order for its
    // questions.
    switch (page + 1) {
        case kRecall:
            recall_->startRound(RecCount);
            break;
        case kListenChoose:
            choice_->startRound(RecCount, load.order);
            break;
        case kDictation:
            dictation_->startRound(RecCount);
            break;
        default:
            break;
    }
}

// An empty sound code plays nothing.
void TWordFrame02::play(const QString& soundCode) {
    if (soundCode.isEmpty())
        return;
    services_.PlaySound(soundCode, sTrackBar1->value(), sCheckBox2->isChecked());
}

// Pending loads stop and the pages are cleared before the table closes.
void TWordFrame02::FrameCleanUp() {
    LessonFrame::FrameCleanUp();
    clearPages();
    table_.close();
}

// Clicking the recall button runs enterMode, which reloads the newly chosen lesson.
void TWordFrame02::reloadLesson() {
    modeBar_->button(kRecall)->click();
}

}  // namespace yx
