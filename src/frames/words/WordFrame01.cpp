#include "frames/words/WordFrame01.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "content/ContentStore.h"
#include "content/LessonLoader.h"
#include "frames/common/FrameServices.h"
#include "frames/words/WordBrowsePage.h"
#include "frames/words/WordSettingsBar.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace keys = settings::WordCJ;

constexpr int kEmptyPage = TWordFrame01::kModes;  // active until a mode is entered
constexpr std::array<const IntKey*, TWordFrame01::kModes> kProgressKeys = {&keys::Learn_1, &keys::Learn_2,
                                                                           &keys::Learn_3, &keys::Learn_4};

// A page whose content a later mode brings: for now its heading only.
QWidget* makeModePage(QWidget* parent, int mode) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("sTabSheet%1").arg(mode));
    auto* column = new QVBoxLayout(page);
    auto* heading =
        new QLabel(QString::fromUtf8(TWordFrame01::kModeCaptions[static_cast<size_t>(mode - 1)]), page);
    heading->setFont(Skin::chineseFont(24, true));
    heading->setAlignment(Qt::AlignCenter);
    column->addWidget(heading);
    column->addStretch(1);
    return page;
}

}  // namespace

TWordFrame01::TWordFrame01(FrameServices& services, QWidget* parent)
    : LessonFrame(services, QLatin1String(kName), keys::kLesson, parent),
      table_(services.memory),
      loadTimer_(services.app.clock, 1) {
    std::vector<QString> captions;
    for (const char* caption : kModeCaptions)
        captions.push_back(QString::fromUtf8(caption));
    modeBar_ = new ModeBar(captions, this);
    connect(modeBar_, &ModeBar::modeClicked, this, [this](int mode) { enterMode(mode); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSettingsBar());
    column->addWidget(buildPages(), 1);
    column->addWidget(modeBar_);

    loadTimer_.setCallback([this] { loadWords(); });
    connect(&table_, &WorkingTable::afterScroll, this, [this] { rowChanged(); });
}

TWordFrame01::~TWordFrame01() {
    // The grid's model reads the table, which goes before the child widgets.
    browse_->setGridSource(false);
}

SettingsBar* TWordFrame01::buildSettingsBar() {
    const WordSettingsControls c = buildWordSettingsBar(
        services_.app.config, loadingFlag(), {keys::kPlayback, keys::RandomOrder}, SelLessonLabel,
        {.randomOrderChanged =
             [this](bool checked) {
                 RandomOrder = checked;
                 loadTimer_.start();  // reload in the new order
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
    browse_ = new WordBrowsePage(services_, table_,
                                 BrowsePageHooks{.playCurrent = [this] { playCurrent(); },
                                                 .lessonCaption = [this] { return SelLessonLabel->text(); },
                                                 .settingsPanel = sPanel1,
                                                 .loading = &loadingFlag()},
                                 sPageControl1);
    sPageControl1->addWidget(browse_);
    for (int mode = 2; mode <= kModes; ++mode)
        sPageControl1->addWidget(makeModePage(sPageControl1, mode));
    auto* empty = new QWidget(sPageControl1);
    empty->setObjectName(QStringLiteral("sTabSheet5"));
    sPageControl1->addWidget(empty);
    sPageControl1->setCurrentIndex(kEmptyPage);
    return sPageControl1;
}

void TWordFrame01::InitializationFrame() {
    {
        const auto guard = settingUp();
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
    if (state.LearnState == kLearnWordBrowse && state.AutoPlaying)
        browse_->playback().end();
    services_.stopClipPlayer();
    browse_->clearDisplay();
    sPageControl1->setCurrentIndex(mode - 1);

    state.LearnState = mode;
    const bool browse = mode == kLearnWordBrowse;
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
    browse_->setGridSource(browse);

    const ConfigIni& config = services_.app.config;
    modeBar_->showCurrent(
        mode, [&config](int m) { return config.read(*kProgressKeys[static_cast<size_t>(m - 1)]) != 0; });
    loadTimer_.start(kLoadDelayMs);
}

void TWordFrame01::loadWords() {
    loadTimer_.stop();
    // A content error ends the load with its error box; the frame stays usable.
    const auto guard = settingUp();
    const LessonLoad load =
        loadLessonWords(services_.store, table_, QStringLiteral("WordTemp"), Lesson, WordColumns::WithMark,
                        LoadOptions{RandomOrder}, services_.app.clock);
    RecCount = load.recordCount;
    browse_->LL_JSPanel->setText(QStringLiteral("1/%1").arg(RecCount));
    if (sPageControl1->currentIndex() == 0)
        browse_->firstDisplay();
}

void TWordFrame01::rowChanged() {
    if (sPageControl1->currentIndex() == 0)
        browse_->rowChanged();
}

void TWordFrame01::playCurrent() {
    if (!table_.isActive() || table_.isEmpty())
        return;
    services_.PlaySound(table_.text(QStringLiteral("SoundCode")), sTrackBar1->value(),
                        sCheckBox2->isChecked());
}

void TWordFrame01::FrameCleanUp() {
    LessonFrame::FrameCleanUp();
    loadTimer_.stop();
    browse_->playback().end();
    browse_->setGridSource(false);
    table_.close();
}

void TWordFrame01::reloadLesson() {
    if (services_.fullScreenShowing())
        services_.fullScreen->stopPlayback();
    modeBar_->button(1)->click();
}

}  // namespace yx
