#include "frames/words/WordFollowPage.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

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

const QString kFlagField = QStringLiteral("GD_Flag");
constexpr int kMarkSize = 28;
constexpr int kNavigationSize = 40;
const QSize kSpectrumSize(360, 60);
constexpr int kDeviceListWidth = 210;
const QSize kComparisonMinimum(320, 130);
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

    connect(sSpeedButton15, &QToolButton::clicked, this,
            [this] { moveToPreviousRow(table_, sSpeedButton15, sSpeedButton16); });
    connect(sSpeedButton16, &QToolButton::clicked, this,
            [this] { moveToNextRow(table_, sSpeedButton15, sSpeedButton16); });
    connect(sSpeedButton17, &QToolButton::clicked, this, [this] { markFollowed(); });
    connect(sBitBtn7, &QPushButton::clicked, this, [this] { hooks_.playCurrent(); });

    comparison_ = std::make_unique<TakeComparison>(services_.store, services_.recorder, *comparisonView);
    connect(recordingPanel, &RecordingPanel::recordPressed, this, [this] {
        recordingHere_ = true;
        comparison_->clearView();
    });
    connect(&services_.recorder, &SoundRecorder::takeFinalised, this,
            [this](int result) { takeFinalised(result); });
}

WordFollowPage::~WordFollowPage() = default;

QWidget* WordFollowPage::buildWordColumn() {
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    GD_YiXueLabel = makeStrip(panel, "GD_YiXueLabel");
    sPanel11 = new WordLinesPanel(QStringLiteral("sPanel11"), QStringLiteral("GD"), panel);
    GD_WeiXueLabel = makeStrip(panel, "GD_WeiXueLabel");
    column->addWidget(GD_YiXueLabel);
    column->addWidget(sPanel11, 1);
    column->addWidget(GD_WeiXueLabel);
    return panel;
}

QWidget* WordFollowPage::buildControls() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sPanel12"));

    GD_JSLabel = new QLabel(bar);
    GD_JSLabel->setObjectName(QStringLiteral("GD_JSLabel"));
    QFont arial(QStringLiteral("Arial"));
    arial.setPixelSize(19);
    GD_JSLabel->setFont(arial);
    GD_JSLabel->setAlignment(Qt::AlignCenter);
    Image1 = new QLabel(bar);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    Image1->setFixedSize(kMarkSize, kMarkSize);
    Image1->setPixmap(drawAnswerMark(AnswerMark::Right, kMarkSize, devicePixelRatioF()));
    Image1->setToolTip(QStringLiteral("已跟读"));
    QSizePolicy keepRoom = Image1->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    Image1->setSizePolicy(keepRoom);
    Image1->hide();

    sSpeedButton15 = makeNavigationButton(bar, "sSpeedButton15", "上一个");
    sSpeedButton15->setArrowType(Qt::LeftArrow);
    sSpeedButton15->setEnabled(false);
    sSpeedButton16 = makeNavigationButton(bar, "sSpeedButton16", "下一个");
    sSpeedButton16->setArrowType(Qt::RightArrow);
    sSpeedButton17 = makeNavigationButton(bar, "sSpeedButton17", "标记，已跟读");
    sSpeedButton17->setIcon(QIcon(drawAnswerMark(AnswerMark::Right, kMarkSize)));
    sBitBtn7 = new QPushButton(QStringLiteral("发 音"), bar);
    sBitBtn7->setObjectName(QStringLiteral("sBitBtn7"));
    sBitBtn7->setMinimumSize(96, kNavigationSize);

    auto* position = new QVBoxLayout;
    position->setSpacing(2);
    position->addWidget(GD_JSLabel);
    position->addWidget(Image1, 0, Qt::AlignHCenter);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    buttons->addWidget(sSpeedButton15);
    buttons->addWidget(sSpeedButton16);
    buttons->addWidget(sSpeedButton17);
    auto* word = new QVBoxLayout;
    word->setSpacing(6);
    word->addLayout(position);
    word->addLayout(buttons);
    word->addWidget(sBitBtn7);
    word->addStretch(1);

    RecordingPanelOptions options;
    options.recordButtonName = QStringLiteral("sSpeedButton13");
    options.playBackButtonName = QStringLiteral("sSpeedButton14");
    options.spectrumSize = kSpectrumSize;
    recordingPanel =
        new RecordingPanel(services_.recorder, services_.app.clock, services_.app.prompts, options, bar);
    // Device names are long ("Built-in Audio Analog Stereo"): the lists take the spectrum's width.
    recordingPanel->deviceList()->setMinimumWidth(kDeviceListWidth);
    recordingPanel->channelList()->setMinimumWidth(kDeviceListWidth);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addStretch(1);
    row->addLayout(word);
    // The panel keeps the room its controls need; the comparison takes what is left.
    recordingPanel->setMinimumWidth(recordingPanel->sizeHint().width());
    row->addWidget(recordingPanel);
    comparisonView = new PitchComparisonView(bar);
    comparisonView->setObjectName(QStringLiteral("PitchComparisonView"));
    comparisonView->setMinimumSize(kComparisonMinimum);
    comparisonView->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    row->addWidget(comparisonView, 2);
    row->addStretch(1);
    return bar;
}

void WordFollowPage::setUpRecording() {
    recordingPanel->setUp();
    applySkinColours();
}

void WordFollowPage::applySkinColours() {
    const Skin& skin = services_.app.skin;
    recordingPanel->setSpectrumColors(skin.windowColor(), skin.borderColor(), skin.shadowColor());
}

void WordFollowPage::abandonTake() {
    recordingPanel->abandonTake();
    recordingHere_ = false;
}

void WordFollowPage::clearDisplay() {
    GD_YiXueLabel->clear();
    sPanel11->clear();
    GD_WeiXueLabel->clear();
}

void WordFollowPage::firstDisplay() {
    clearDisplay();
    GD_JSLabel->setText(positionText(table_.recNo(), table_.recordCount()));
    GD_LearnStrList.clear();
    for (int row = 0; row < table_.recordCount(); ++row) {
        GD_LearnStrList.append(
            wordJapaneseLine(table_.cell(row, table_.fieldIndex(QStringLiteral("HanZi"))).toString(),
                             table_.cell(row, table_.fieldIndex(QStringLiteral("JiaMing"))).toString()));
    }
    showCurrentWord();
    sBitBtn7->click();
}

void WordFollowPage::rowChanged() {
    clearDisplay();
    abandonTake();
    comparison_->setItem(QString());
    if (*hooks_.loading)
        return;
    showCurrentWord();
    hooks_.playCurrent();
}

void WordFollowPage::showCurrentWord() {
    comparison_->setItem(table_.isEmpty() ? QString() : table_.text(kSoundCodeField));
    sPanel11->showCurrent(table_);
    GD_JSLabel->setText(positionText(table_.recNo(), table_.recordCount()));
    Image1->setVisible(!table_.isEmpty() && table_.text(kFlagField) == QLatin1String(kMarkedFlag));
    if (neighboursShown())
        YX_JX_Disp(table_.recNo(), table_.recordCount());
    updateNavigation();
}

void WordFollowPage::updateNavigation() {
    updateRowNavigation(table_, sSpeedButton15, sSpeedButton16);
    if (table_.isEmpty())
        sSpeedButton16->setEnabled(false);  // nowhere to go
}

bool WordFollowPage::neighboursShown() const {
    return services_.app.config.read(settings::WordCJ::GD_YX_WX_Disp);
}

void WordFollowPage::YX_JX_Disp(int GD_RecNo, int GD_RecCount) {
    // An entry that the list does not hold (an empty lesson, a list of another load) shows as empty.
    const auto entry = [this](int index) {
        return index >= 0 && index < GD_LearnStrList.size() ? GD_LearnStrList[index] : QString();
    };
    GD_YiXueLabel->setText(GD_RecNo <= 1 ? QString() : entry(GD_RecNo - 2));
    GD_WeiXueLabel->setText(GD_RecNo >= GD_RecCount ? QString() : entry(GD_RecNo));
}

void WordFollowPage::takeFinalised(int result) {
    // Abandoned takes bring no report; a failed one, or one recorded on another page, is not compared.
    if (!recordingHere_)
        return;
    recordingHere_ = false;
    if (result == SoundRecorder::kOk)
        comparison_->compareTake();
}

void WordFollowPage::markFollowed() {
    if (!table_.isActive() || table_.isEmpty())
        return;
    table_.edit();
    table_.setValue(kFlagField, QString::fromLatin1(kMarkedFlag));
    table_.post();
    Image1->show();
}

}  // namespace yx
