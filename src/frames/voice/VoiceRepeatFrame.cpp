/*
 * Builds and drives the voice repeat frame: a settings bar, a middle area with the item display
 * over a pitch comparison view, and a bottom bar with navigation, a speak button and a recording
 * panel. Changing the lesson, the random order or the content restarts the load timer. The timer's
 * callback refills the working table and shows and plays its first row. Each scroll of the table
 * reaches rowChanged, which drops the current take and, outside setting up, shows and plays the
 * new row. TakeComparison links the recorder's finalised take to the current row's SoundCode and
 * draws the result in the comparison view.
 */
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

#include "audio/SoundPlay.h"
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

// Fixed heights in pixels; the middle widget alone gets stretch 1, so the item display takes
// whatever height the frame has left.
constexpr int kSettingsBarHeight = 70;
constexpr int kBottomBarHeight = 125;
constexpr int kComparisonHeight = 150;
const QSize kSpectrumSize(285, 27);

// Makes one 40 by 40 arrow button of the navigation grid; the name becomes its object name and the
// hint, read as UTF-8, its tooltip.
QToolButton* arrowButton(QWidget* parent, const char* name, Qt::ArrowType arrow, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setArrowType(arrow);
    button->setToolTip(QString::fromUtf8(hint));
    button->setFixedSize(40, 40);
    return button;
}

}  // namespace

// The three bars are built first because the connections below need recordingPanel_ and
// comparisonView_ to exist; comparison_ is made only after buildMiddle has created the view it
// draws into.
VoiceRepeatFrame::VoiceRepeatFrame(FrameServices& services, QWidget* parent)
    : LessonFrame(services, Repeat::kLesson, parent),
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
    // Compare listening replays the model clip unmuted, the same as the speak button.
    recordingPanel_->enableCompareListening(services.sound, SoundPlay::ClipPlayer,
                                            [this] { playCurrent(false); });
    connect(recordingPanel_, &RecordingPanel::recordingStarted, this, [this] { comparison_->takeStarted(); });
    loadTimer_.setCallback([this] { loadLesson(); });
    // Every row change of the table, whether from the arrows or from a load filling it, goes
    // through rowChanged.
    connect(&table_, &WorkingTable::afterScroll, this, [this] { rowChanged(); });
    // Pressing record clears the last comparison from the view before the new take starts.
    connect(recordingPanel_, &RecordingPanel::recordPressed, this, [this] { comparison_->clearView(); });
    // The take is compared once the recorder has finalised it; abandoned takes bring no report.
    connect(&services.recorder, &SoundRecorder::takeFinalised, this, [this](int result) {
        // A result other than kOk, or an empty table with no model clip to compare against, skips
        // the comparison.
        if (result == SoundRecorder::kOk && !table_.isEmpty())
            comparison_->compareTake();
    });
}

VoiceRepeatFrame::~VoiceRepeatFrame() = default;

SettingsBar* VoiceRepeatFrame::buildSettingsBar() {
    settingsPanel_ = makeSettingsBar(kSettingsBarHeight);

    // Plays per item, pause and mute belong to automatic playback, which this frame has not: shown, idle.
    timesSpin_ = new QSpinBox(settingsPanel_);
    timesSpin_->setObjectName(QStringLiteral("sSpinEdit1"));
    timesSpin_->setRange(1, 99);
    intervalSpin_ = new QSpinBox(settingsPanel_);
    intervalSpin_->setObjectName(QStringLiteral("sSpinEdit2"));
    intervalSpin_->setRange(1, 9);
    muteBox_ = new QCheckBox(QStringLiteral("关闭声音"), settingsPanel_);
    muteBox_->setObjectName(QStringLiteral("sCheckBox2"));

    SettingControls& controls = settingsPanel_->controls();
    // Toggling random order reloads through the timer, so the table is refilled in the new order
    // and its first row plays again.
    randomOrderBox_ =
        controls.checkBox(settingsPanel_, QStringLiteral("sCheckBox1"), QStringLiteral("随机顺序"),
                          Repeat::RandomOrder, [this](bool) { loadTimer_.start(); });
    // The tempo slider is bound to the system-wide Tempo setting with a range of -50 to 50; its
    // value is read as the tempo each time a clip plays.
    speedSlider_ =
        controls.trackBar(settingsPanel_, QStringLiteral("sTrackBar1"), settings::System::Tempo, -50, 50, 5);
    speedSlider_->setMinimumWidth(160);

    wordsButton_ = new QRadioButton(QStringLiteral("单词"), settingsPanel_);
    wordsButton_->setObjectName(QStringLiteral("sRadioButton1"));
    textsButton_ = new QRadioButton(QStringLiteral("课文"), settingsPanel_);
    textsButton_->setObjectName(QStringLiteral("sRadioButton2"));
    auto* contents = new QButtonGroup(settingsPanel_);
    // The button ids are the LearnContent values, so chooseContent can store the id as it is.
    contents->addButton(wordsButton_, kWords);
    contents->addButton(textsButton_, kTexts);
    // idToggled fires for the button turned off as well as the one turned on; only the latter
    // counts, and not while setUp checks a button from the stored setting, since setUp starts its
    // own load.
    connect(contents, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on && !settingUp())
            chooseContent(id);
    });

    settingsPanel_->addPlaybackGroups(timesSpin_, intervalSpin_, randomOrderBox_, muteBox_, speedSlider_);
    settingsPanel_->addRow();
    settingsPanel_->addGroup({settingsPanel_->caption("sLabel5", "学习内容:"), wordsButton_, textsButton_});
    settingsPanel_->addLessonGroup(lessonLabel(), "sLabel4");
    return settingsPanel_;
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

    // Previous, the position label and next fill row 0; the speak button spans all three columns
    // of row 1.
    auto* navigation = new QGridLayout;
    navigation->setSpacing(6);
    previousButton_ = arrowButton(bar, "sSpeedButton3", Qt::LeftArrow, "上一个");
    nextButton_ = arrowButton(bar, "sSpeedButton4", Qt::RightArrow, "下一个");
    positionLabel_ = new QLabel(bar);
    positionLabel_->setObjectName(QStringLiteral("FD_JSPanel"));
    positionLabel_->setFrameShape(QFrame::StyledPanel);
    positionLabel_->setAlignment(Qt::AlignCenter);
    positionLabel_->setFixedSize(110, 40);
    positionLabel_->setFont(Skin::latinFont(19));
    speakButton_ = new QPushButton(QStringLiteral("发 音"), bar);
    speakButton_->setObjectName(QStringLiteral("sSpeedButton11"));
    speakButton_->setMinimumHeight(40);
    navigation->addWidget(previousButton_, 0, 0);
    navigation->addWidget(positionLabel_, 0, 1);
    navigation->addWidget(nextButton_, 0, 2);
    navigation->addWidget(speakButton_, 1, 0, 1, 3);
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

    connect(previousButton_, &QToolButton::clicked, this,
            [this] { moveToPreviousRow(table_, previousButton_, nextButton_); });
    connect(nextButton_, &QToolButton::clicked, this,
            [this] { moveToNextRow(table_, previousButton_, nextButton_); });
    // The speak button always replays the current item unmuted.
    connect(speakButton_, &QPushButton::clicked, this, [this] { playCurrent(false); });
    return bar;
}

// The block runs under the setting-up guard, so checking a content button here does not reach
// chooseContent; the one load is started after the guard has ended.
void VoiceRepeatFrame::setUp() {
    {
        const auto guard = beginSettingUp();
        recordingPanel_->setUp();
        applySpectrumColours();
        timesSpin_->setEnabled(false);
        intervalSpin_->setEnabled(false);
        muteBox_->setEnabled(false);
        const ConfigIni& config = services_.app.config;
        readLessonChoice(config);
        randomOrderBox_->setChecked(config.read(Repeat::RandomOrder));
        speedSlider_->setValue(config.read(settings::System::Tempo));
        (config.read(Repeat::LearnContent) == kTexts ? textsButton_ : wordsButton_)->setChecked(true);
        // The display and position label stay blank until the timed load shows the first row.
        display_->clear();
        positionLabel_->clear();
        wordsButton_->setFocus();
    }
    loadTimer_.start();
    startHintOnFirstRuns();
}

// The base clean-up runs first; then a pending load is cancelled so it cannot fill the table after
// leaving, any running recording is stopped with its take dropped, and the working table is
// closed.
void VoiceRepeatFrame::cleanUp() {
    LessonFrame::cleanUp();
    loadTimer_.stop();
    recordingPanel_->abandonTake();
    table_.close();
}

void VoiceRepeatFrame::skinChanged() {
    applySpectrumColours();
}

// The spectrum takes the skin's window, border and shadow colours; this runs on set up and on each
// skin change.
void VoiceRepeatFrame::applySpectrumColours() {
    const Skin& skin = services_.app.skin;
    recordingPanel_->setSpectrumColors(skin.windowColor(), skin.borderColor(), skin.shadowColor());
}

void VoiceRepeatFrame::reloadLesson() {
    loadTimer_.start();
}

// Stores kWords or kTexts in LearnContent, so the next setUp checks the same button, then reloads.
void VoiceRepeatFrame::chooseContent(int learnContent) {
    services_.app.config.write(Repeat::LearnContent, learnContent);
    loadTimer_.start();
}

void VoiceRepeatFrame::loadLesson() {
    // Stopping the timer first makes each start of it lead to a single load.
    loadTimer_.stop();
    // The take of the item shown goes with the list it belongs to.
    recordingPanel_->abandonTake();
    // The comparison has no model item until showCurrentRow sets the first row's SoundCode.
    comparison_->setItem(QString());
    // A content error ends the load with its error box; the frame stays usable.
    const auto guard = beginSettingUp();
    display_->clear();
    const LoadOptions options{.shuffled = randomOrderBox_->isChecked()};
    const QString table = QLatin1String(kTableName);
    // Both branches fill table_ under the name WordTextTemp for lessonName(), shuffled when random
    // order is ticked; words leave out the mark column.
    if (textsButton_->isChecked())
        loadLessonTexts(services_.store, table_, table, lessonName(), QString(), options,
                        services_.app.clock);
    else
        loadLessonWords(services_.store, table_, table, lessonName(), WordColumns::WithoutMark, options,
                        services_.app.clock);
    // Runs even for an empty result, so the buttons, label and comparison show the empty state.
    showCurrentRow();
    if (table_.isEmpty())
        return;
    // After a load the first row is current, so previous starts disabled and next enabled.
    previousButton_->setEnabled(false);
    nextButton_->setEnabled(true);
    playCurrent(false);
}

// The take and display are dropped before the settingUp check, so even scrolls during a load leave
// no stale take; only outside setting up is the new row shown and played, muted when the mute box
// is ticked.
void VoiceRepeatFrame::rowChanged() {
    display_->clear();
    recordingPanel_->abandonTake();
    comparison_->setItem(QString());
    if (settingUp())
        return;
    showCurrentRow();
    playCurrent(muteBox_->isChecked());
}

void VoiceRepeatFrame::showCurrentRow() {
    const bool empty = table_.isEmpty();
    speakButton_->setEnabled(!empty);
    if (empty) {
        // An empty lesson: nothing to show, play or move to.
        positionLabel_->setText(positionText(0, 0));
        previousButton_->setEnabled(false);
        nextButton_->setEnabled(false);
        comparison_->setItem(QString());
        return;
    }
    // The row's SoundCode names both the model clip that is played and the item the take is
    // compared with.
    comparison_->setItem(table_.text(QStringLiteral("SoundCode")));
    // Texts show Japanese over Chinese with an empty romanisation line; words show the Japanese
    // and meaning from wordLinesOf with the Roman column between them.
    if (textsButton_->isChecked()) {
        display_->showLines(table_.text(QStringLiteral("Japanese")), QString(),
                            table_.text(QStringLiteral("Chinese")));
    } else {
        const WordLines lines = wordLinesOf(table_);
        display_->showLines(lines.japanese, table_.text(QStringLiteral("Roman")), lines.meaning);
    }
    // The label gets positionText of the record number and count, for example (3, 10) on the third
    // of ten rows.
    positionLabel_->setText(positionText(table_.recNo(), table_.recordCount()));
    updateRowNavigation(table_, previousButton_, nextButton_);
}

// Does nothing on an empty table; otherwise plays the row's SoundCode at the speed slider's value,
// passing mute through.
void VoiceRepeatFrame::playCurrent(bool mute) {
    if (table_.isEmpty())
        return;
    services_.playSound(table_.text(QStringLiteral("SoundCode")), speedSlider_->value(), mute);
}

}  // namespace yx
