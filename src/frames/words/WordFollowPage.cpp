/*
 * Builds the follow-reading page: the current word's lines between strips for the neighbouring
 * words, navigation and mark buttons, a recording panel and a pitch comparison view. Row changes
 * of the working table drive it. rowChanged clears the display and drops any take in progress,
 * then, unless the frame is loading, shows and plays the new current word. A take is compared only
 * when the record button was pressed on this page: recordPressed sets recordingHere_, and
 * takeFinalised clears it and compares a successful take. The follow mark is kept in the table's
 * GD_Flag field and read back on each display.
 */
#include "frames/words/WordFollowPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "audio/SoundPlay.h"
#include "audio/SoundRecorder.h"
#include "content/WorkingTable.h"
#include "core/ConfigIni.h"
#include "frames/common/AnswerFeedback.h"
#include "frames/common/FrameServices.h"
#include "frames/common/RowNavigation.h"
#include "frames/common/TakeComparison.h"
#include "frames/common/WordDisplay.h"
#include "frames/words/WordLinesPanel.h"
#include "ui/PitchComparisonView.h"
#include "ui/RecordingPanel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// markFollowed writes kMarkedFlag into this field, and showCurrentWord shows the mark when the
// current row holds it.
const QString kFlagField = QStringLiteral("GD_Flag");
constexpr int kMarkSize = 28;
// The navigation buttons are 40 pixels square so the 28-pixel mark icon fits inside them.
constexpr int kNavigationSize = 40;
// The controls row fits the frame's 814 pixels: the word's buttons, the recording panel (its lists and the
// spectrum as wide as the panel's controls) and the pitch comparison beside them, none over another.
const QSize kSpectrumSize(270, 44);
constexpr int kDeviceListWidth = 150;
const QSize kComparisonMinimum(300, 130);
const QString kSoundCodeField = QStringLiteral("SoundCode");

QLabel* makeStrip(QWidget* parent, const char* name) {
    auto* strip = new QLabel(parent);
    strip->setObjectName(QLatin1String(name));
    strip->setFont(Skin::japaneseFont(16));
    strip->setAlignment(Qt::AlignCenter);
    strip->setMinimumHeight(30);
    // The neighbours are read in passing: a quieter colour than the word itself.
    strip->setStyleSheet(QStringLiteral("QLabel { color: #5d6b7a; }"));
    return strip;
}

// Fixed square buttons whose tooltip carries the caption; the arrow or icon is set by the caller.
QToolButton* makeNavigationButton(QWidget* parent, const char* name, const char* hint) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(QString::fromUtf8(hint));
    button->setFixedSize(kNavigationSize, kNavigationSize);
    button->setIconSize(QSize(kMarkSize, kMarkSize));
    return button;
}

}  // namespace

WordFollowPage::WordFollowPage(FrameServices& services, WorkingTable& table, FollowPageHooks hooks,
                               QWidget* parent)
    : QWidget(parent), services_(services), table_(table), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("sTabSheet2"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(buildWordColumn(), 1);
    column->addWidget(buildControls());

    connect(previousButton_, &QToolButton::clicked, this,
            [this] { moveToPreviousRow(table_, previousButton_, nextButton_); });
    connect(nextButton_, &QToolButton::clicked, this,
            [this] { moveToNextRow(table_, previousButton_, nextButton_); });
    connect(markButton_, &QToolButton::clicked, this, [this] { markFollowed(); });
    connect(speakButton_, &QPushButton::clicked, this, [this] { hooks_.playCurrent(); });

    // comparison_ draws into comparisonView_, so it is made after buildControls; being held by
    // unique_ptr, it needs the destructor defaulted in this file, where TakeComparison is
    // complete.
    comparison_ = std::make_unique<TakeComparison>(services_.store, services_.recorder, *comparisonView_);
    // Compare listening plays the current word through the same hook as the speak button.
    recordingPanel_->enableCompareListening(services_.sound, SoundPlay::ClipPlayer,
                                            [this] { hooks_.playCurrent(); });
    connect(recordingPanel_, &RecordingPanel::recordingStarted, this, [this] { comparison_->takeStarted(); });
    // A take counts as this page's only from a press of its own record button, and the old curve
    // is cleared at once.
    connect(recordingPanel_, &RecordingPanel::recordPressed, this, [this] {
        recordingHere_ = true;
        comparison_->clearView();
    });
    // The recorder is shared, so takes finalised elsewhere arrive here too; takeFinalised filters
    // them out.
    connect(&services_.recorder, &SoundRecorder::takeFinalised, this,
            [this](int result) { takeFinalised(result); });
}

WordFollowPage::~WordFollowPage() = default;

QWidget* WordFollowPage::buildWordColumn() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    previousWordStrip_ = makeStrip(panel, "GD_YiXueLabel");
    lines_ = new WordLinesPanel(QStringLiteral("sPanel11"), QStringLiteral("GD"), panel);
    nextWordStrip_ = makeStrip(panel, "GD_WeiXueLabel");
    column->addWidget(previousWordStrip_);
    column->addWidget(lines_, 1);
    column->addWidget(nextWordStrip_);
    return panel;
}

QWidget* WordFollowPage::buildControls() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sPanel12"));

    positionLabel_ = new QLabel(bar);
    positionLabel_->setObjectName(QStringLiteral("GD_JSLabel"));
    positionLabel_->setFont(Skin::latinFont(19));
    positionLabel_->setAlignment(Qt::AlignCenter);
    followedMark_ = new QLabel(bar);
    followedMark_->setObjectName(QStringLiteral("Image1"));
    followedMark_->setAlignment(Qt::AlignCenter);
    followedMark_->setFixedSize(kMarkSize, kMarkSize);
    followedMark_->setPixmap(drawAnswerMark(AnswerMark::Right, kMarkSize, devicePixelRatioF()));
    followedMark_->setToolTip(QStringLiteral("已跟读"));
    // The hidden mark keeps its room, so the position label and buttons do not shift when a word
    // is marked.
    QSizePolicy keepRoom = followedMark_->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    followedMark_->setSizePolicy(keepRoom);
    followedMark_->hide();

    previousButton_ = makeNavigationButton(bar, "sSpeedButton15", "上一个");
    previousButton_->setArrowType(Qt::LeftArrow);
    previousButton_->setEnabled(false);
    nextButton_ = makeNavigationButton(bar, "sSpeedButton16", "下一个");
    nextButton_->setArrowType(Qt::RightArrow);
    markButton_ = makeNavigationButton(bar, "sSpeedButton17", "标记，已跟读");
    markButton_->setIcon(QIcon(drawAnswerMark(AnswerMark::Right, kMarkSize)));
    speakButton_ = new QPushButton(QStringLiteral("发 音"), bar);
    speakButton_->setObjectName(QStringLiteral("sBitBtn7"));
    speakButton_->setMinimumSize(96, kNavigationSize);

    auto* position = new QVBoxLayout;
    position->setSpacing(2);
    position->addWidget(positionLabel_);
    position->addWidget(followedMark_, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(previousButton_);
    buttons->addWidget(nextButton_);
    buttons->addWidget(markButton_);
    auto* word = new QVBoxLayout;
    word->setSpacing(6);
    word->addLayout(position);
    word->addLayout(buttons);
    word->addWidget(speakButton_);
    word->addStretch(1);

    RecordingPanelOptions options;
    options.recordButtonName = QStringLiteral("sSpeedButton13");
    options.playBackButtonName = QStringLiteral("sSpeedButton14");
    options.spectrumSize = kSpectrumSize;
    recordingPanel_ =
        new RecordingPanel(services_.recorder, services_.app.clock, services_.app.prompts, options, bar);
    // Device names are long ("Built-in Audio Analog Stereo"): the lists take the spectrum's width.
    recordingPanel_->deviceList()->setMinimumWidth(kDeviceListWidth);
    recordingPanel_->channelList()->setMinimumWidth(kDeviceListWidth);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addStretch(1);
    row->addLayout(word);
    // The panel keeps the room its controls need; the comparison takes what is left.
    recordingPanel_->setMinimumWidth(recordingPanel_->sizeHint().width());
    row->addWidget(recordingPanel_);
    comparisonView_ = new PitchComparisonView(bar);
    comparisonView_->setObjectName(QStringLiteral("PitchComparisonView"));
    comparisonView_->setMinimumSize(kComparisonMinimum);
    comparisonView_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Stretch 2 with the expanding policy lets the comparison take the width the other controls
    // leave.
    row->addWidget(comparisonView_, 2);
    row->addStretch(1);
    return bar;
}

void WordFollowPage::setUpRecording() {
    recordingPanel_->setUp();
    applySkinColours();
}

void WordFollowPage::applySkinColours() {
    const Skin& skin = services_.app.skin;
    recordingPanel_->setSpectrumColors(skin.windowColor(), skin.borderColor(), skin.shadowColor());
}

void WordFollowPage::abandonTake() {
    recordingPanel_->abandonTake();
    // Clearing recordingHere_ as well keeps a later report from being compared against the next
    // word.
    recordingHere_ = false;
}

void WordFollowPage::clearDisplay() {
    previousWordStrip_->clear();
    lines_->clear();
    nextWordStrip_->clear();
}

void WordFollowPage::firstDisplay() {
    clearDisplay();
    positionLabel_->setText(positionText(table_.recNo(), table_.recordCount()));
    // japaneseLines_ holds one line per row, built from HanZi and JiaMing, with index 0 for the
    // first row; the neighbour strips read from it instead of from the table.
    japaneseLines_.clear();
    for (int row = 0; row < table_.recordCount(); ++row) {
        japaneseLines_.append(
            wordJapaneseLine(table_.cell(row, table_.fieldIndex(QStringLiteral("HanZi"))).toString(),
                             table_.cell(row, table_.fieldIndex(QStringLiteral("JiaMing"))).toString()));
    }
    showCurrentWord();
    // Clicking the speak button plays the word through its clicked connection, the same path as a
    // learner's click.
    speakButton_->click();
}

void WordFollowPage::rowChanged() {
    clearDisplay();
    abandonTake();
    // The comparison item is emptied before the loading check, so during a load no sound of the
    // previous word stays set.
    comparison_->setItem(QString());
    // While the frame loads, the page only clears; nothing is shown or played.
    if (*hooks_.loading)
        return;
    showCurrentWord();
    hooks_.playCurrent();
}

void WordFollowPage::showCurrentWord() {
    // The model's reading and accent let the pitch hint name the mora where the fall should be.
    const KanaAccent accent = wordAccentOf(table_, services_.store);
    // An empty table gives an empty sound code.
    comparison_->setItem(table_.isEmpty() ? QString() : table_.text(kSoundCodeField), accent.kana,
                         accent.accent);
    lines_->showCurrent(table_, accent);
    positionLabel_->setText(positionText(table_.recNo(), table_.recordCount()));
    // The mark shows only when the current row's field equals kMarkedFlag; an empty table hides
    // it.
    followedMark_->setVisible(!table_.isEmpty() && table_.text(kFlagField) == QLatin1String(kMarkedFlag));
    if (neighboursShown())
        showNeighbours(table_.recNo(), table_.recordCount());
    updateNavigation();
}

void WordFollowPage::updateNavigation() {
    updateRowNavigation(table_, previousButton_, nextButton_);
    if (table_.isEmpty())
        nextButton_->setEnabled(false);  // nowhere to go
}

bool WordFollowPage::neighboursShown() const {
    // Read from the config at each display, so a changed setting applies to the next word shown.
    return services_.app.config.read(settings::WordLearning::ShowNeighbourWords);
}

void WordFollowPage::showNeighbours(int row, int rowCount) {
    // An entry that the list does not hold (an empty lesson, a list of another load) shows as empty.
    const auto entry = [this](int index) {
        return index >= 0 && index < japaneseLines_.size() ? japaneseLines_[index] : QString();
    };
    // row counts from 1: for row 3 of 5, the previous strip shows entry 1 (row 2) and the next
    // strip entry 3 (row 4). Row 1 has no previous word, and row 5 of 5 has no next.
    previousWordStrip_->setText(row <= 1 ? QString() : entry(row - 2));
    nextWordStrip_->setText(row >= rowCount ? QString() : entry(row));
}

void WordFollowPage::focusSpeakButton() {
    speakButton_->setFocus();
}

void WordFollowPage::takeFinalised(int result) {
    // Abandoned takes bring no report; a failed one, or one recorded on another page, is not compared.
    if (!recordingHere_)
        return;
    // recordingHere_ is cleared whatever the result, so one take is compared at most once, and
    // only one that finished with kOk.
    recordingHere_ = false;
    if (result == SoundRecorder::kOk)
        comparison_->compareTake();
}

void WordFollowPage::markFollowed() {
    // An inactive or empty table has no record to mark.
    if (!table_.isActive() || table_.isEmpty())
        return;
    // The flag is written through edit, setValue and post, and the mark shows only after the post.
    table_.edit();
    table_.setValue(kFlagField, QString::fromLatin1(kMarkedFlag));
    table_.post();
    followedMark_->show();
}

}  // namespace yx
