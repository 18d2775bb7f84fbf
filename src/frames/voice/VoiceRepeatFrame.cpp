#include "frames/voice/VoiceRepeatFrame.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "audio/SoundRecorder.h"
#include "content/LessonLoader.h"
#include "core/ConfigIni.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/RowNavigation.h"
#include "frames/common/SettingsBar.h"
#include "frames/common/TakeComparison.h"
#include "frames/common/WordDisplay.h"
#include "frames/voice/RepeatDisplay.h"
#include "ui/PitchComparisonView.h"
#include "ui/RecordingPanel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace Repeat = settings::VoiceRepeat;

constexpr int kSettingsBarHeight = 70;
constexpr int kBottomBarHeight = 125;
constexpr int kComparisonHeight = 150;
const QSize kSpectrumSize(285, 27);

QToolButton* arrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setToolTip(QString::fromUtf8(hint));
    button->setFixedSize(40, 40);
    return button;
}

}  // namespace

VoiceRepeatFrame::VoiceRepeatFrame(FrameServices& services, QWidget* parent)
    : LessonFrame(services, QLatin1String(kComponentName), Repeat::kLesson, parent),
      table_(services.memory),
      loadTimer_(services.app.clock, 1) {
    setFont(Skin::chineseFont(16));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(buildSettingsBar());
    column->addWidget(buildMiddle(), 1);
    column->addWidget(buildBottomBar());

    comparison_ = std::make_unique<TakeComparison>(services.store, services.recorder, *comparisonView_);
    loadTimer_.setCallback([this] { loadLesson(); });
    connect(&table_, &WorkingTable::afterScroll, this, [this] { rowChanged(); });
    connect(recordingPanel_, &RecordingPanel::recordPressed, this, [this] { comparison_->clearView(); });
    // The take is compared once the recorder has finalised it; abandoned takes bring no report.
    connect(&services.recorder, &SoundRecorder::takeFinalised, this, [this](int result) {
        if (result == SoundRecorder::kOk && !table_.isEmpty())
            comparison_->compareTake();
    });
}

VoiceRepeatFrame::~VoiceRepeatFrame() = default;

SettingsBar* VoiceRepeatFrame::buildSettingsBar() {
    sPanel1 = SettingsBar::framed(services_.app.config, loadingFlag(), kSettingsBarHeight, this);
    closeHintOnResize(sPanel1);

    // Plays per item, pause and mute belong to automatic playback, which this frame has not: shown, idle.
    sSpinEdit1 = new QSpinBox(sPanel1);
    sSpinEdit1->setObjectName(QStringLiteral("sSpinEdit1"));
    sSpinEdit1->setRange(1, 99);
    sSpinEdit2 = new QSpinBox(sPanel1);
    sSpinEdit2->setObjectName(QStringLiteral("sSpinEdit2"));
    sSpinEdit2->setRange(1, 9);
    sCheckBox2 = new QCheckBox(QStringLiteral("关闭声音"), sPanel1);
    sCheckBox2->setObjectName(QStringLiteral("sCheckBox2"));

    SettingControls& controls = sPanel1->controls();
    sCheckBox1 = controls.checkBox(sPanel1, QStringLiteral("sCheckBox1"), QStringLiteral("随机顺序"),
                                   Repeat::RandomOrder, [this](bool) { loadTimer_.start(); });
    sTrackBar1 =
        controls.trackBar(sPanel1, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    sTrackBar1->setMinimumWidth(160);

    sRadioButton1 = new QRadioButton(QStringLiteral("单词"), sPanel1);
    sRadioButton1->setObjectName(QStringLiteral("sRadioButton1"));
    sRadioButton2 = new QRadioButton(QStringLiteral("课文"), sPanel1);
    sRadioButton2->setObjectName(QStringLiteral("sRadioButton2"));
    auto* contents = new QButtonGroup(sPanel1);
    contents->addButton(sRadioButton1, kWords);
    contents->addButton(sRadioButton2, kTexts);
    connect(contents, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !loading())
            chooseContent(id);
    });

    sPanel1->addPlaybackGroups(sSpinEdit1, sSpinEdit2, sCheckBox1, sCheckBox2, sTrackBar1);
    sPanel1->addRow();
    sPanel1->addGroup({sPanel1->caption("sLabel5", "学习内容:"), sRadioButton1, sRadioButton2});
    sPanel1->addGroup({sPanel1->caption("sLabel4", "学习课程:"), SelLessonLabel}, 1);
    return sPanel1;
}

QWidget* VoiceRepeatFrame::buildMiddle() {
    auto* middle = new QWidget(this);
    auto* column = new QVBoxLayout(middle);
    column->setContentsMargins(4, 0, 4, 0);
    column->setSpacing(4);
    display_ = new RepeatDisplay(middle);
    column->addWidget(display_, 1);
    comparisonView_ = new PitchComparisonView(middle);
    comparisonView_->setObjectName(QStringLiteral("PitchComparisonView"));
    comparisonView_->setFixedHeight(kComparisonHeight);
    column->addWidget(comparisonView_);
    return middle;
}

QWidget* VoiceRepeatFrame::buildBottomBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName(QStringLiteral("sPanel2"));
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFixedHeight(kBottomBarHeight);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(10, 4, 10, 4);
    row->setSpacing(24);

    auto* navigation = new QGridLayout;
    navigation->setSpacing(6);
    sSpeedButton3 = arrowButton(bar, "sSpeedButton3", Qt::LeftArrow, "上一个");
    sSpeedButton4 = arrowButton(bar, "sSpeedButton4", Qt::RightArrow, "下一个");
    FD_JSPanel = new QLabel(bar);
    FD_JSPanel->setObjectName(QStringLiteral("FD_JSPanel"));
    FD_JSPanel->setFrameShape(QFrame::StyledPanel);
    FD_JSPanel->setAlignment(Qt::AlignCenter);
    FD_JSPanel->setFixedSize(110, 40);
    QFont positionFont(QStringLiteral("Arial"));
    positionFont.setPixelSize(19);
    FD_JSPanel->setFont(positionFont);
    sSpeedButton11 = new QPushButton(QStringLiteral("发 音"), bar);
    sSpeedButton11->setObjectName(QStringLiteral("sSpeedButton11"));
    sSpeedButton11->setMinimumHeight(40);
    navigation->addWidget(sSpeedButton3, 0, 0);
    navigation->addWidget(FD_JSPanel, 0, 1);
    navigation->addWidget(sSpeedButton4, 0, 2);
    navigation->addWidget(sSpeedButton11, 1, 0, 1, 3);
    row->addLayout(navigation);

    RecordingPanelOptions options;
    options.recordButtonName = QStringLiteral("sSpeedButton1");
    options.playBackButtonName = QStringLiteral("sSpeedButton2");
    options.spectrumSize = kSpectrumSize;
    recordingPanel_ =
        new RecordingPanel(services_.recorder, services_.app.clock, services_.app.prompts, options, bar);
    // Lists, buttons and the spectrum under them share the bar's height.
    recordingPanel_->layout()->setSpacing(3);
    row->addWidget(recordingPanel_);
    row->addStretch(1);

    connect(sSpeedButton3, &QToolButton::clicked, this,
            [this] { moveToPreviousRow(table_, sSpeedButton3, sSpeedButton4); });
    connect(sSpeedButton4, &QToolButton::clicked, this,
            [this] { moveToNextRow(table_, sSpeedButton3, sSpeedButton4); });
    connect(sSpeedButton11, &QPushButton::clicked, this, [this] { playCurrent(false); });
    return bar;
}

void VoiceRepeatFrame::setUp() {
    {
        const auto guard = settingUp();
        recordingPanel_->setUp();
        applySpectrumColours();
        sSpinEdit1->setEnabled(false);
        sSpinEdit2->setEnabled(false);
        sCheckBox2->setEnabled(false);
        const ConfigIni& config = services_.app.config;
        readLessonChoice(config);
        sCheckBox1->setChecked(config.read(Repeat::RandomOrder));
        sTrackBar1->setValue(config.read(settings::System::Tempo));
        (config.read(Repeat::LearnContent) == kTexts ? sRadioButton2 : sRadioButton1)->setChecked(true);
        display_->clear();
        FD_JSPanel->clear();
        sRadioButton1->setFocus();
    }
    loadTimer_.start();
    startHintOnFirstRuns();
}

void VoiceRepeatFrame::cleanUp() {
    LessonFrame::cleanUp();
    loadTimer_.stop();
    recordingPanel_->abandonTake();
    table_.close();
}

void VoiceRepeatFrame::skinChanged() {
    applySpectrumColours();
}

void VoiceRepeatFrame::applySpectrumColours() {
    const Skin& skin = services_.app.skin;
    recordingPanel_->setSpectrumColors(skin.windowColor(), skin.borderColor(), skin.shadowColor());
}

void VoiceRepeatFrame::reloadLesson() {
    loadTimer_.start();
}

void VoiceRepeatFrame::chooseContent(int learnContent) {
    services_.app.config.write(Repeat::LearnContent, learnContent);
    loadTimer_.start();
}

void VoiceRepeatFrame::loadLesson() {
    loadTimer_.stop();
    // The take of the item shown goes with the list it belongs to.
    recordingPanel_->abandonTake();
    comparison_->setItem(QString());
    // A content error ends the load with its error box; the frame stays usable.
    const auto guard = settingUp();
    display_->clear();
    const LoadOptions options{.shuffled = sCheckBox1->isChecked()};
    const QString table = QLatin1String(kTableName);
    if (sRadioButton2->isChecked())
        loadLessonTexts(services_.store, table_, table, Lesson, QString(), options, services_.app.clock);
    else
        loadLessonWords(services_.store, table_, table, Lesson, WordColumns::WithoutMark, options,
                        services_.app.clock);
    showCurrentRow();
    if (table_.isEmpty())
        return;
    sSpeedButton3->setEnabled(false);
    sSpeedButton4->setEnabled(true);
    playCurrent(false);
}

void VoiceRepeatFrame::rowChanged() {
    display_->clear();
    recordingPanel_->abandonTake();
    comparison_->setItem(QString());
    if (loading())
        return;
    showCurrentRow();
    playCurrent(sCheckBox2->isChecked());
}

void VoiceRepeatFrame::showCurrentRow() {
    const bool empty = table_.isEmpty();
    sSpeedButton11->setEnabled(!empty);
    if (empty) {
        // An empty lesson: nothing to show, play or move to.
        FD_JSPanel->setText(positionText(0, 0));
        sSpeedButton3->setEnabled(false);
        sSpeedButton4->setEnabled(false);
        comparison_->setItem(QString());
        return;
    }
    comparison_->setItem(table_.text(QStringLiteral("SoundCode")));
    if (sRadioButton2->isChecked()) {
        display_->showLines(table_.text(QStringLiteral("Japanese")), QString(),
                            table_.text(QStringLiteral("Chinese")));
    } else {
        const WordLines lines = wordLinesOf(table_);
        display_->showLines(lines.japanese, table_.text(QStringLiteral("Roman")), lines.meaning);
    }
    FD_JSPanel->setText(positionText(table_.recNo(), table_.recordCount()));
    updateRowNavigation(table_, sSpeedButton3, sSpeedButton4);
}

void VoiceRepeatFrame::playCurrent(bool mute) {
    if (table_.isEmpty())
        return;
    services_.playSound(table_.text(QStringLiteral("SoundCode")), sTrackBar1->value(), mute);
}

}  // namespace yx
