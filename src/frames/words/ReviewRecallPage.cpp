#include "frames/words/ReviewRecallPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "frames/common/FrameServices.h"
#include "frames/common/WordDisplay.h"
#include "frames/words/WordLinesPanel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kButtonWidth = 110;
constexpr int kButtonHeight = 34;

QToolButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf8(caption));
    button->setMinimumSize(kButtonWidth, kButtonHeight);
    return button;
}

}  // namespace

ReviewRecallPage::ReviewRecallPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                                   QWidget* parent)
    : QWidget(parent), services_(services), table_(table), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("sTabSheet1"));
    sPanel49 = new WordLinesPanel(QStringLiteral("sPanel49"), QStringLiteral("HX"), this);
    HX_DispLabel = sPanel49->japaneseLine();
    HX_RomanLabel = sPanel49->romanLine();
    HX_ChineseLabel = sPanel49->meaningLine();
    // Each covered line is a framed place to click.
    sPanel49->setFrameShape(QFrame::NoFrame);
    sPanel49->layout()->setSpacing(6);
    sPanel49->layout()->setContentsMargins(0, 0, 0, 0);
    for (QLabel* line : {HX_DispLabel, HX_RomanLabel, HX_ChineseLabel}) {
        line->setFrameShape(QFrame::StyledPanel);
        line->setCursor(Qt::PointingHandCursor);
        line->setToolTip(QStringLiteral("点击查看"));
        line->installEventFilter(this);
    }

    sLabel7 = new QLabel(this);
    sLabel7->setObjectName(QStringLiteral("sLabel7"));
    sLabel7->setFont(Skin::chineseFont(16));
    sLabel7->setAlignment(Qt::AlignCenter);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(sPanel49, 1);
    column->addWidget(sLabel7);
    column->addWidget(buildJudging());
    column->addWidget(buildCounters());
    clear();
}

QWidget* ReviewRecallPage::buildJudging() {
    sPageControl2 = new QStackedWidget(this);
    sPageControl2->setObjectName(QStringLiteral("sPageControl2"));
    sPageControl2->setFixedHeight(kButtonHeight + 8);
    auto* listening = new QWidget(sPageControl2);
    auto* judging = new QWidget(sPageControl2);
    sSpeedButton8 = makeButton(judging, "sSpeedButton8", "正 确");
    sSpeedButton9 = makeButton(judging, "sSpeedButton9", "错 误");
    auto* judgingRow = new QHBoxLayout(judging);
    judgingRow->addStretch(1);
    judgingRow->addWidget(sSpeedButton8);
    judgingRow->addSpacing(40);
    judgingRow->addWidget(sSpeedButton9);
    judgingRow->addStretch(1);
    auto* reading = new QWidget(sPageControl2);
    sSpeedButton10 = makeButton(reading, "sSpeedButton10", "下一个");
    auto* readingRow = new QHBoxLayout(reading);
    readingRow->addStretch(1);
    readingRow->addWidget(sSpeedButton10);
    readingRow->addStretch(1);
    for (QHBoxLayout* row : {judgingRow, readingRow})
        row->setContentsMargins(0, 4, 0, 4);
    for (QWidget* page : {listening, judging, reading})
        sPageControl2->addWidget(page);
    connect(sSpeedButton8, &QToolButton::clicked, this, [this] { rightClicked(); });
    connect(sSpeedButton9, &QToolButton::clicked, this, [this] { wrongClicked(); });
    connect(sSpeedButton10, &QToolButton::clicked, this, [this] { nextClicked(); });
    return sPageControl2;
}

QWidget* ReviewRecallPage::buildCounters() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel50"));
    HX_JSLabel = new QLabel(strip);
    HX_JSLabel->setObjectName(QStringLiteral("HX_JSLabel"));
    HX_RecCount_Label = new QLabel(strip);
    HX_RecCount_Label->setObjectName(QStringLiteral("HX_RecCount_Label"));
    sSpeedButton11 = makeButton(strip, "sSpeedButton11", "发 音");
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(HX_JSLabel);
    row->addSpacing(24);
    row->addWidget(HX_RecCount_Label);
    row->addStretch(1);
    row->addWidget(sSpeedButton11);
    connect(sSpeedButton11, &QToolButton::clicked, this, [this] { playHead(); });
    return strip;
}

void ReviewRecallPage::clear() {
    queue_.clear();
    RecCount = 0;
    sPanel49->clear();
    HX_DispBZ = 0;
    japaneseUncovered_ = false;
    meaningUncovered_ = false;
    sLabel7->setText(QString::fromUtf8(kListenPrompt));
    sPageControl2->setCurrentIndex(kListening);
    HX_JSLabel->setText(doneCaption());
    HX_RecCount_Label->setText(totalCaption());
}

void ReviewRecallPage::startRound(int count) {
    clear();
    RecCount = count;
    queue_.start(count);
    HX_RecCount_Label->setText(totalText(RecCount));
    showHead();
}

void ReviewRecallPage::showHead() {
    sPanel49->clear();
    HX_DispBZ = 0;
    japaneseUncovered_ = false;
    meaningUncovered_ = false;
    HX_JSLabel->setText(doneText(queue_.done()));
    sLabel7->setText(QString::fromUtf8(kListenPrompt));
    sPageControl2->setCurrentIndex(kListening);
    if (queue_.moveTableToHead(table_))
        playHead();
}

void ReviewRecallPage::playHead() {
    if (queue_.isFinished() || table_.recNo() != queue_.head())
        return;
    hooks_.play(table_.text(QStringLiteral("SoundCode")));
}

void ReviewRecallPage::uncoverJapanese() {
    if (queue_.isFinished())
        return;
    HX_DispLabel->setText(wordLinesOf(table_).japanese);
    countUncovered(japaneseUncovered_);
}

void ReviewRecallPage::uncoverMeaning() {
    if (queue_.isFinished())
        return;
    HX_ChineseLabel->setText(wordLinesOf(table_).meaning);
    countUncovered(meaningUncovered_);
}

void ReviewRecallPage::uncoverRoman() {
    if (queue_.isFinished())
        return;
    HX_RomanLabel->setText(table_.text(QStringLiteral("Roman")));
}

void ReviewRecallPage::countUncovered(bool& flag) {
    if (flag)
        return;
    flag = true;
    ++HX_DispBZ;
    // The click that uncovers the second line starts the judging, and only that one: once the word has
    // been judged wrong, uncovering again does not bring the judging buttons back.
    if (HX_DispBZ > 1 && sPageControl2->currentIndex() == kListening) {
        sPageControl2->setCurrentIndex(kJudging);
        sLabel7->setText(QString::fromUtf8(kJudgePrompt));
    }
}

void ReviewRecallPage::rightClicked() {
    if (queue_.isFinished() || sPageControl2->currentIndex() != kJudging)
        return;
    const bool last = queue_.isLast();
    queue_.judgeRight();
    if (last)
        finishRound();
    else
        showHead();
}

void ReviewRecallPage::wrongClicked() {
    if (queue_.isFinished() || sPageControl2->currentIndex() != kJudging)
        return;
    sLabel7->setText(QString::fromUtf8(kReadAloudPrompt));
    sPageControl2->setCurrentIndex(kReadingAloud);
    playHead();
}

void ReviewRecallPage::nextClicked() {
    if (queue_.isFinished() || sPageControl2->currentIndex() != kReadingAloud)
        return;
    queue_.judgeWrong();
    showHead();
}

void ReviewRecallPage::finishRound() {
    HX_JSLabel->setText(doneText(RecCount));
    const QString text = hooks_.lesson() + QLatin1Char('\n') + QString::fromUtf8(kRoundEndText);
    if (services_.app.prompts.confirm(text))
        hooks_.roundConfirmed();
    else
        hooks_.restart();
}

bool ReviewRecallPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == HX_DispLabel)
            uncoverJapanese();
        else if (watched == HX_ChineseLabel)
            uncoverMeaning();
        else if (watched == HX_RomanLabel)
            uncoverRoman();
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace yx
