/*
 * Runs the flow shared by the word frames. A click on a mode button calls enterMode, which runs
 * the subclass's leaveRound, switches the page stack and sets the shared learn state. It then
 * calls prepareMode, updates the bar's done marks and starts the load timer, whose subclass
 * callback loads the words. setUp sets up the pages, reads the settings and picks the starting
 * mode from the stored progress, all under the set-up guard. It starts the first-run hint only
 * after the guard is released.
 */
#include "frames/words/WordModeFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "frames/common/FrameServices.h"

namespace yx {

// Only the mode bar and the page stack are made here. A subclass must call buildSettingsBar before
// layOutFrame, because layOutFrame places settingsPanel_.
WordModeFrame::WordModeFrame(FrameServices& services, Declaration declaration, QWidget* parent)
    : LessonFrame(services, declaration.lesson, parent),
      words_(services.memory),
      loadTimer_(services.app.clock, 1),
      declaration_(std::move(declaration)) {
    modeBar_ = new ModeBar(declaration_.modeCaptions, this);
    connect(modeBar_, &ModeBar::modeClicked, this, [this](int mode) { enterMode(mode); });
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("sPageControl1"));
}

WordModeFrame::~WordModeFrame() = default;

// settingUpFlag() is passed by reference, so the bar reads the guard's current value at every
// change. The returned controls go into the protected members that readSettings, prepareMode and
// playClip use.
void WordModeFrame::buildSettingsBar(WordSettingsHandlers handlers) {
    const WordSettingsControls c =
        buildWordSettingsBar(services_.app.config, settingUpFlag(), declaration_.settings, lessonLabel(),
                             std::move(handlers), this);
    settingsPanel_ = c.settingsPanel;
    speakTimesSpin_ = c.speakTimesSpin;
    pauseSpin_ = c.pauseSpin;
    randomOrderBox_ = c.randomOrderBox;
    muteBox_ = c.muteBox;
    speedSlider_ = c.speedSlider;
    closeHintOnResize(settingsPanel_);
}

void WordModeFrame::layOutFrame() {
    auto* empty = new QWidget(pages_);
    // The empty page is added after the mode pages. With 3 modes it becomes index 3, is named
    // sTabSheet4, and shownMode maps it to −1.
    empty->setObjectName(QStringLiteral("sTabSheet%1").arg(modeBar_->modes() + 1));
    pages_->addWidget(empty);
    pages_->setCurrentWidget(empty);
    stackModeFrame(this, settingsPanel_, pages_, modeBar_);
}

int WordModeFrame::shownMode() const {
    const int index = pages_->currentIndex();
    // Index 0 … modes−1 maps to mode 1 … modes, so index 2 gives mode 3. The empty page, or no
    // page at all (index −1), gives −1.
    return index >= 0 && index < modeBar_->modes() ? index + 1 : -1;
}

void WordModeFrame::setUp() {
    {
        const auto guard = beginSettingUp();
        setUpPages();
        readSettings();
        enterStartingMode();
    }
    startHintOnFirstRuns();
}

void WordModeFrame::readSettings() {
    const ConfigIni& config = services_.app.config;
    const WordSettingsKeys& keys = declaration_.settings;
    randomOrder_ = config.read(keys.randomOrder);
    readLessonChoice(config);
    speakTimesSpin_->setValue(config.read(keys.playback.speakTimes));
    pauseSpin_->setValue(config.read(keys.playback.pauseSeconds));
    randomOrderBox_->setChecked(randomOrder_);
    muteBox_->setChecked(config.read(keys.playback.mute));
    speedSlider_->setValue(config.read(settings::System::Tempo));
}

void WordModeFrame::enterStartingMode() {
    const ConfigIni& config = services_.app.config;
    const ProgressKeys& progress = declaration_.progress;
    // In case 1 a stored mode outside 1 … modes clicks nothing, and the empty page stays shown.
    // Any other progress value also leaves it shown.
    switch (config.read(progress.finishProgress)) {
        case 0:
            modeBar_->button(1)->click();
            break;
        case 1: {
            const int mode = config.read(progress.unfinishedMode);
            if (mode >= 1 && mode <= modeBar_->modes())
                modeBar_->button(mode)->click();
            break;
        }
        case 2:
            services_.state.learnState = declaration_.modeStates.front();
            modeBar_->button(1)->click();
            // After mode 1 is entered, the bar marks every mode done and shows mode 1's caption in
            // its position label. Then the frame warns that the lesson is finished.
            modeBar_->showAllDone();
            modeBar_->positionLabel()->setText(modeBar_->caption(1));
            services_.app.prompts.show(Prompts::Icon::Warning, Prompts::Buttons::Ok,
                                       lessonName() + QString::fromUtf8(declaration_.finishedText),
                                       window()->windowTitle() + Prompts::defaultTitle());
            break;
        default:
            break;
    }
}

void WordModeFrame::enterMode(int mode) {
    leaveRound();
    // Mode n is page n−1 because the subclass adds its mode pages in order before layOutFrame
    // appends the empty page.
    pages_->setCurrentIndex(mode - 1);
    // at() throws if modeStates holds fewer entries than the mode number.
    services_.state.learnState = declaration_.modeStates.at(static_cast<size_t>(mode - 1));
    ConfigIni& config = services_.app.config;
    // Only mode 1 writes the stored mode to resume in. Entering any other mode leaves that key
    // unchanged here.
    if (mode == 1)
        config.write(declaration_.progress.unfinishedMode, 1);
    prepareMode(mode);

    const std::vector<IntKey>& done = declaration_.progress.modeDone;
    // The bar asks for each mode's done flag by its 1-based number, so modeDone needs one entry
    // per mode.
    modeBar_->showCurrent(mode, [&](int m) { return config.read(done[static_cast<size_t>(m - 1)]) != 0; });
    // The words are not loaded here. The subclass's load timer callback runs once kLoadDelayMs
    // (200 ms) has passed.
    loadTimer_.start(kLoadDelayMs);
}

LessonLoad WordModeFrame::loadLesson(LoadOptions options) {
    // Stopping the timer first keeps a pending start from loading the lesson a second time.
    loadTimer_.stop();
    const LessonLoad load = loadLessonWords(services_.store, words_, QStringLiteral("WordTemp"), lessonName(),
                                            WordColumns::WithMark, options, services_.app.clock);
    wordCount_ = load.recordCount;
    return load;
}

void WordModeFrame::playClip(const QString& soundCode) {
    if (soundCode.isEmpty())
        return;
    services_.playSound(soundCode, speedSlider_->value(), muteBox_->isChecked());
}

void WordModeFrame::cleanUp() {
    LessonFrame::cleanUp();
    // The timer stops before the table closes, so no pending load runs against the closed table.
    loadTimer_.stop();
    words_.close();
}

}  // namespace yx
