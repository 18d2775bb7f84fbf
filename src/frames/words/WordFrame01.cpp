#include "frames/words/WordFrame01.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "content/ContentStore.h"
#include "content/LessonLoader.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LessonHint.h"
#include "frames/common/ModeButton.h"
#include "frames/words/WordBrowsePage.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace keys = settings::WordCJ;

constexpr int kEmptyPage = TWordFrame01::kModes;  // active until a mode is entered
constexpr std::array<const IntKey*, TWordFrame01::kModes> kProgressKeys = {&keys::Learn_1, &keys::Learn_2,
                                                                           &keys::Learn_3, &keys::Learn_4};

// The settings bar is full at the window's default size: a caption sits close to its control and the
// groups a little further apart, and the track bar is short.
constexpr int kPairSpacing = 3;
constexpr int kGroupSpacing = 8;
constexpr int kTrackBarWidth = 76;

void addGroup(QHBoxLayout* row, std::initializer_list<QWidget*> widgets) {
    if (row->count() > 0)
        row->addSpacing(kGroupSpacing - kPairSpacing);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
}

QLabel* makeLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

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
    : LessonFrame(QLatin1String(kName), keys::kLesson, parent),
      services_(services),
      controls_(services.app.config, init_BZ),
      table_(services.memory),
      timer1_(services.app.clock, 1) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(buildSettingsBar());
    column->addWidget(buildPages(), 1);
    column->addWidget(buildModeBar());

    hint_ = std::make_unique<LessonHint>(services_.app.clock, SelLessonLabel,
                                         [this] { return services_.fullScreenShowing(); });
    timer1_.setCallback([this] { Timer1Timer(); });
    connect(&table_, &WorkingTable::afterScroll, this, [this] { ABSQuery_TempAfterScroll(); });
}

TWordFrame01::~TWordFrame01() = default;

QWidget* TWordFrame01::buildSettingsBar() {
    sPanel1 = new QFrame(this);
    sPanel1->setObjectName(QStringLiteral("sPanel1"));
    sPanel1->installEventFilter(this);
    auto* row = new QHBoxLayout(sPanel1);
    row->setContentsMargins(6, 6, 4, 6);
    row->setSpacing(kPairSpacing);

    sSpinEdit1 = controls_.spinEdit(sPanel1, QStringLiteral("sSpinEdit1"), keys::kPlayback.speakTimes, 1, 99);
    sSpinEdit2 = controls_.spinEdit(sPanel1, QStringLiteral("sSpinEdit2"), keys::kPlayback.jgTime, 1, 9);
    sCheckBox1 = controls_.checkBox(sPanel1, QStringLiteral("sCheckBox1"), QStringLiteral("随机顺序"),
                                    keys::RandomOrder, [this](bool checked) {
                                        RandomOrder = checked;
                                        timer1_.start();  // reload in the new order
                                    });
    sCheckBox2 = controls_.checkBox(sPanel1, QStringLiteral("sCheckBox2"), QStringLiteral("关闭声音"),
                                    keys::kPlayback.mute, [this](bool checked) { Mute = checked; });
    sTrackBar1 =
        controls_.trackBar(sPanel1, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    sTrackBar1->setFixedWidth(kTrackBarWidth);
    SelLessonLabel->setStyleSheet(
        QStringLiteral("QLabel { color: #1a56b0; text-decoration: underline; }"
                       "QLabel:disabled { color: #9aa3ad; }"));

    addGroup(row, {makeLabel(sPanel1, "sLabel1", "发音次数:"), sSpinEdit1});
    addGroup(row, {makeLabel(sPanel1, "sLabel2", "间隔时间:"), sSpinEdit2});
    addGroup(row, {sCheckBox1});
    addGroup(row, {sCheckBox2});
    addGroup(row, {makeLabel(sPanel1, "sLabel3", "朗读速度"), sTrackBar1});
    addGroup(row, {makeLabel(sPanel1, "sLabel5", "学习课程:"), SelLessonLabel});
    // The lesson label takes the rest of the bar; a name longer than that is cut short there.
    row->setStretchFactor(SelLessonLabel, 1);
    return sPanel1;
}

QWidget* TWordFrame01::buildModeBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("sPanel2"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(makeLabel(bar, "sLabel8", "当前位置:"));
    LearnPositionLabel = makeLabel(bar, "LearnPositionLabel", "");
    LearnPositionLabel->setMinimumWidth(70);
    row->addWidget(LearnPositionLabel);
    row->addStretch(1);
    for (int mode = 1; mode <= kModes; ++mode) {
        auto* button = new ModeButton(QStringLiteral("sSpeedButton%1").arg(mode),
                                      QString::fromUtf8(kModeCaptions[static_cast<size_t>(mode - 1)]), bar);
        button->setMinimumHeight(34);
        connect(button, &ModeButton::clicked, this, [this, mode] { sSpeedButtonClick(mode); });
        modeButtons[static_cast<size_t>(mode - 1)] = button;
        row->addWidget(button);
    }
    return bar;
}

QStackedWidget* TWordFrame01::buildPages() {
    sPageControl1 = new QStackedWidget(this);
    sPageControl1->setObjectName(QStringLiteral("sPageControl1"));
    browse_ =
        new WordBrowsePage(services_, table_,
                           BrowsePageHooks{[this] { playCurrent(); },
                                           [this] { return SelLessonLabel->text(); }, sPanel1, &init_BZ},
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
    init_BZ = true;
    readSettings();
    enterStartingMode();
    init_BZ = false;
    if (services_.state.HintShowCount < 3)
        hint_->start();
}

void TWordFrame01::readSettings() {
    const ConfigIni& config = services_.app.config;
    speakTimes() = config.read(keys::kPlayback.speakTimes);
    JGTime = config.read(keys::kPlayback.jgTime);
    Mute = config.read(keys::kPlayback.mute);
    RandomOrder = config.read(keys::RandomOrder);
    Tempo = config.read(settings::System::Tempo);
    readLessonChoice(config);

    sSpinEdit1->setValue(speakTimes());
    sSpinEdit2->setValue(JGTime);
    sCheckBox1->setChecked(RandomOrder);
    sCheckBox2->setChecked(Mute);
    sTrackBar1->setValue(Tempo);
}

void TWordFrame01::enterStartingMode() {
    const ConfigIni& config = services_.app.config;
    switch (config.read(keys::FinishProgress)) {
        case 0:
            modeButtons[0]->click();
            break;
        case 1: {
            const int mode = config.read(keys::UnfinishedWZ);
            if (mode >= 1 && mode <= kModes)
                modeButtons[static_cast<size_t>(mode - 1)]->click();
            break;
        }
        case 2:
            services_.state.LearnState = kLearnWordBrowse;
            modeButtons[0]->click();
            for (ModeButton* button : modeButtons)
                button->setImage(ModeImage::Done);
            LearnPositionLabel->setText(QString::fromUtf8(kModeCaptions[0]));
            services_.app.prompts.show(Prompts::Icon::Warning, Prompts::Buttons::Ok,
                                       Lesson + QString::fromUtf8(kFinishedText),
                                       window()->windowTitle() + Prompts::defaultTitle());
            break;
        default:
            break;
    }
}

void TWordFrame01::sSpeedButtonClick(int mode) {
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

    setModeImages(mode);
    LearnPositionLabel->setText(QString::fromUtf8(kModeCaptions[static_cast<size_t>(mode - 1)]));
    timer1_.start(kLoadDelayMs);
}

void TWordFrame01::setModeImages(int mode) {
    const ConfigIni& config = services_.app.config;
    for (int m = 1; m <= kModes; ++m) {
        const size_t i = static_cast<size_t>(m - 1);
        if (m == mode)
            modeButtons[i]->setImage(ModeImage::Current);
        else
            modeButtons[i]->setImage(config.read(*kProgressKeys[i]) != 0 ? ModeImage::Done
                                                                         : ModeImage::NotDone);
    }
}

void TWordFrame01::Timer1Timer() {
    timer1_.stop();
    init_BZ = true;
    // A content error ends the load with its error box; the frame stays usable.
    const auto loaded = qScopeGuard([this] { init_BZ = false; });
    const LessonLoad load =
        loadLessonWords(services_.store, table_, QStringLiteral("WordTemp"), Lesson, WordColumns::WithMark,
                        LoadOptions{RandomOrder}, services_.app.clock);
    RecCount = load.recordCount;
    browse_->LL_JSPanel->setText(QStringLiteral("1/%1").arg(RecCount));
    if (sPageControl1->currentIndex() == 0)
        browse_->firstDisplay();
}

void TWordFrame01::ABSQuery_TempAfterScroll() {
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
    hint_->close();
    table_.close();
}

void TWordFrame01::reloadLesson() {
    if (services_.fullScreenShowing())
        services_.fullScreen->stopPlayback();
    modeButtons[0]->click();
}

void TWordFrame01::SelLessonLabelClick(QPoint globalPos) {
    hint_->close();
    LessonFrame::SelLessonLabelClick(globalPos);
}

bool TWordFrame01::eventFilter(QObject* watched, QEvent* event) {
    if (watched == sPanel1 && event->type() == QEvent::Resize)
        hint_->close();
    return LessonFrame::eventFilter(watched, event);
}

int& TWordFrame01::speakTimes() {
    return browse_->playback().speakTimes();
}

Timer& TWordFrame01::autoSpeakTimer() {
    return browse_->playback().autoSpeakTimer();
}

const char* TWordFrame01::pauseSection() const {
    return keys::kSection;
}

FullScreenHostControls TWordFrame01::fullScreenControls() {
    return {SelLessonLabel,
            browse_->LL_DispLabel,
            browse_->LL_ChineseLabel,
            &table_,
            sTrackBar1,
            sCheckBox2,
            browse_->sBitBtn1,
            browse_->sBitBtn3,
            browse_->sBitBtn4,
            browse_->sBitBtn5};
}

}  // namespace yx
