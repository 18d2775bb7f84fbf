#include "frames/words/WordModeFrame.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>

#include "frames/common/FrameServices.h"

namespace yx {

WordModeFrame::WordModeFrame(FrameServices& services, Declaration declaration, QWidget* parent)
    : LessonFrame(services, QLatin1String(declaration.name), declaration.lesson, parent),
      table_(services.memory),
      loadTimer_(services.app.clock, 1),
      declaration_(std::move(declaration)) {
    modeBar_ = new ModeBar(declaration_.modeCaptions, this);
    connect(modeBar_, &ModeBar::modeClicked, this, [this](int mode) { enterMode(mode); });
    sPageControl1 = new QStackedWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
}

WordModeFrame::~WordModeFrame() = default;

void WordModeFrame::buildSettingsBar(WordSettingsHandlers handlers) {
    const WordSettingsControls c =
        buildWordSettingsBar(services_.app.config, loadingFlag(), declaration_.settings, SelLessonLabel,
                             std::move(handlers), this);
    sPanel1 = c.sPanel1;
    sSpinEdit1 = c.sSpinEdit1;
    sSpinEdit2 = c.sSpinEdit2;
    sCheckBox1 = c.sCheckBox1;
    sCheckBox2 = c.sCheckBox2;
    sTrackBar1 = c.sTrackBar1;
    closeHintOnResize(sPanel1);
}

void WordModeFrame::layOutFrame() {
    auto* empty = new QWidget(sPageControl1);
    empty->setObjectName(QStringLiteral("sTabSheet%1").arg(modeBar_->modes() + 1));
    sPageControl1->addWidget(empty);
    sPageControl1->setCurrentWidget(empty);
    stackModeFrame(this, sPanel1, sPageControl1, modeBar_);
}

int WordModeFrame::shownMode() const {
    const int index = sPageControl1->currentIndex();
    return index >= 0 && index < modeBar_->modes() ? index + 1 : -1;
}

void WordModeFrame::setUp() {
    {
        const auto guard = settingUp();
        setUpPages();
        readSettings();
        enterStartingMode();
    }
    startHintOnFirstRuns();
}

void WordModeFrame::readSettings() {
    const ConfigIni& config = services_.app.config;
    const WordSettingsKeys& keys = declaration_.settings;
    RandomOrder = config.read(keys.randomOrder);
    readLessonChoice(config);
    sSpinEdit1->setValue(config.read(keys.playback.speakTimes));
    sSpinEdit2->setValue(config.read(keys.playback.jgTime));
    sCheckBox1->setChecked(RandomOrder);
    sCheckBox2->setChecked(config.read(keys.playback.mute));
    sTrackBar1->setValue(config.read(settings::System::Tempo));
}

void WordModeFrame::enterStartingMode() {
    const ConfigIni& config = services_.app.config;
    const ProgressKeys& progress = declaration_.progress;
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
            services_.state.learnState = 1;
            modeBar_->button(1)->click();
            modeBar_->showAllDone();
            modeBar_->positionLabel()->setText(modeBar_->caption(1));
            services_.app.prompts.show(Prompts::Icon::Warning, Prompts::Buttons::Ok,
                                       Lesson + QString::fromUtf8(declaration_.finishedText),
                                       window()->windowTitle() + Prompts::defaultTitle());
            break;
        default:
            break;
    }
}

void WordModeFrame::enterMode(int mode) {
    leaveRound();
    sPageControl1->setCurrentIndex(mode - 1);
    services_.state.learnState = mode;
    ConfigIni& config = services_.app.config;
    if (mode == 1)
        config.write(declaration_.progress.unfinishedMode, 1);
    prepareMode(mode);

    const std::vector<IntKey>& done = declaration_.progress.modeDone;
    modeBar_->showCurrent(mode, [&](int m) { return config.read(done[static_cast<size_t>(m - 1)]) != 0; });
    loadTimer_.start(kLoadDelayMs);
}

LessonLoad WordModeFrame::loadLesson(LoadOptions options) {
    loadTimer_.stop();
    const LessonLoad load = loadLessonWords(services_.store, table_, QStringLiteral("WordTemp"), Lesson,
                                            WordColumns::WithMark, options, services_.app.clock);
    RecCount = load.recordCount;
    return load;
}

void WordModeFrame::playClip(const QString& soundCode) {
    if (soundCode.isEmpty())
        return;
    services_.playSound(soundCode, sTrackBar1->value(), sCheckBox2->isChecked());
}

void WordModeFrame::cleanUp() {
    LessonFrame::cleanUp();
    loadTimer_.stop();
    table_.close();
}

}  // namespace yx
