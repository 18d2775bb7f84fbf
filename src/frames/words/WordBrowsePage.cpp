#include "frames/words/WordBrowsePage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "content/WorkingTableModel.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/FullScreenDisplay.h"
#include "frames/common/RecordGrid.h"
#include "frames/common/RowNavigation.h"
#include "frames/common/WordDisplay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(84, 30);
    return button;
}

QLabel* makeLine(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setToolTip(QString::fromUtf8(WordBrowsePage::kFullScreenHint));
    return label;
}

}  // namespace

WordBrowsePage::WordBrowsePage(FrameServices& services, WorkingTable& table, BrowsePageHooks hooks,
                               QWidget* parent)
    : QWidget(parent), services_(services), table_(table), hooks_(std::move(hooks)) {
    setObjectName(QStringLiteral("sTabSheet1"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(buildDisplay());
    column->addWidget(buildButtons());
    buildGrid();
    column->addWidget(DBGridEh1, 1);

    playback_ = std::make_unique<AutoPlaybackCycle>(
        services_, settings::WordCJ::kPlayback,
        PlaybackControls{sBitBtn1, sBitBtn2, sBitBtn3, sBitBtn4, sBitBtn5, hooks_.settingsPanel},
        PlaybackHooks{hooks_.playCurrent,
                      [this] {
                          if (table_.recNo() >= table_.recordCount())
                              table_.first();
                          else
                              table_.next();
                      },
                      [this] { focusDisplay(); }, [this] { setNavigation(); }});
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { playback_->play(); });
    connect(sBitBtn2, &QPushButton::clicked, this, [this] { playback_->pause(); });
    connect(sBitBtn3, &QPushButton::clicked, this, [this] { playback_->stop(); });
    connect(sBitBtn4, &QPushButton::clicked, this, [this] { sBitBtn4Click(); });
    connect(sBitBtn5, &QPushButton::clicked, this, [this] { sBitBtn5Click(); });
    connect(sSpeedButton5, &QToolButton::clicked, this, [this] { showFullScreen(); });
    connect(DBGridEh1, &RecordGrid::cellClicked, this, [this] { DBGridEh1CellClick(); });
}

WordBrowsePage::~WordBrowsePage() = default;

QFrame* WordBrowsePage::buildDisplay() {
    sPanel4_ = new QFrame(this);
    sPanel4_->setObjectName(QStringLiteral("sPanel4"));
    sPanel4_->setFrameShape(QFrame::StyledPanel);
    sPanel4_->setMinimumHeight(120);
    sPanel4_->setToolTip(QString::fromUtf8(kFullScreenHint));
    auto* lines = new QVBoxLayout(sPanel4_);
    lines->setContentsMargins(10, 8, 10, 8);
    LL_DispLabel = makeLine(sPanel4_, "LL_DispLabel", Skin::japaneseFont(24));
    LL_ChineseLabel = makeLine(sPanel4_, "LL_ChineseLabel", Skin::chineseFont(24, true));
    lines->addWidget(LL_DispLabel);
    lines->addWidget(LL_ChineseLabel);
    for (QWidget* w : {static_cast<QWidget*>(sPanel4_), static_cast<QWidget*>(LL_DispLabel),
                       static_cast<QWidget*>(LL_ChineseLabel)})
        w->installEventFilter(this);
    return sPanel4_;
}

QWidget* WordBrowsePage::buildButtons() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sPanel5"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    sBitBtn1 = makeButton(bar, "sBitBtn1", AutoPlaybackCycle::kPlayCaption);
    sBitBtn2 = makeButton(bar, "sBitBtn2", "暂 停");
    sBitBtn2->hide();
    sBitBtn3 = makeButton(bar, "sBitBtn3", "停 止");
    sBitBtn3->setEnabled(false);
    sBitBtn4 = makeButton(bar, "sBitBtn4", "上一个");
    sBitBtn4->setEnabled(false);
    sBitBtn5 = makeButton(bar, "sBitBtn5", "下一个");
    LL_JSPanel = new QLabel(bar);
    LL_JSPanel->setObjectName(QStringLiteral("LL_JSPanel"));
    LL_JSPanel->setAlignment(Qt::AlignCenter);
    LL_JSPanel->setFrameShape(QFrame::StyledPanel);
    LL_JSPanel->setMinimumWidth(90);
    sSpeedButton5 = new QToolButton(bar);
    sSpeedButton5->setObjectName(QStringLiteral("sSpeedButton5"));
    sSpeedButton5->setText(QStringLiteral("全屏"));
    sSpeedButton5->setMinimumSize(64, 30);
    for (QWidget* w :
         {static_cast<QWidget*>(sBitBtn1), static_cast<QWidget*>(sBitBtn2), static_cast<QWidget*>(sBitBtn3),
          static_cast<QWidget*>(sBitBtn4), static_cast<QWidget*>(sBitBtn5)})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(LL_JSPanel);
    row->addWidget(sSpeedButton5);
    return bar;
}

void WordBrowsePage::buildGrid() {
    DBGridEh1 = new RecordGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    model_ = new WorkingTableModel(table_,
                                   {{QStringLiteral("JapaneseFull"), QStringLiteral("单词")},
                                    {QStringLiteral("CiXing"), QStringLiteral("词性")},
                                    {QStringLiteral("Chinese"), QStringLiteral("词意")}},
                                   this);
    DBGridEh1->setColumnFont(0, Skin::japaneseFont(16));
    DBGridEh1->setSource(model_, &table_);
    DBGridEh1->setColumnWidth(0, 260);
    DBGridEh1->setColumnWidth(1, 100);
    DBGridEh1->setColumnWidth(2, 380);
    DBGridEh1->setColumnFractions({0.35, 0.15, 0.5});
}

void WordBrowsePage::setGridSource(bool enabled) {
    if (enabled == DBGridEh1->hasSource())
        return;
    DBGridEh1->setSource(enabled ? model_ : nullptr, &table_);
}

void WordBrowsePage::clearDisplay() {
    LL_DispLabel->clear();
    LL_ChineseLabel->clear();
}

void WordBrowsePage::showCurrentWord() {
    const WordLines lines = wordLinesOf(table_);
    LL_DispLabel->setText(lines.japanese);
    LL_ChineseLabel->setText(lines.meaning);
    LL_JSPanel->setText(positionText(table_.recNo(), table_.recordCount()));
}

void WordBrowsePage::firstDisplay() {
    clearDisplay();
    LL_JSPanel->clear();
    showCurrentWord();
    sBitBtn1->show();
    sBitBtn2->hide();
    sBitBtn3->setEnabled(false);
    sBitBtn4->setEnabled(false);
    sBitBtn5->setEnabled(true);
    if (services_.fullScreenShowing()) {
        FullScreenDisplay& display = *services_.fullScreen;
        display.focusDisplay();
        display.setLessonText(hooks_.lessonCaption().trimmed());
        display.setLines(LL_DispLabel->text().trimmed(), LL_ChineseLabel->text().trimmed());
        display.setPosition(LL_JSPanel->text());
    } else {
        DBGridEh1->setFocus();
    }
}

void WordBrowsePage::rowChanged() {
    clearDisplay();
    LL_JSPanel->clear();
    if (*hooks_.loading)
        return;
    showCurrentWord();
    if (services_.fullScreenShowing()) {
        services_.fullScreen->setLines(LL_DispLabel->text().trimmed(), LL_ChineseLabel->text().trimmed());
        services_.fullScreen->setPosition(LL_JSPanel->text());
    }
    if (services_.state.AutoPlaying) {
        sBitBtn4->setEnabled(false);
        sBitBtn5->setEnabled(false);
    } else {
        setNavigation();
    }
    hooks_.playCurrent();
}

void WordBrowsePage::setNavigation() {
    updateRowNavigation(table_, sBitBtn4, sBitBtn5);
}

void WordBrowsePage::sBitBtn4Click() {
    moveToPreviousRow(table_, sBitBtn4, sBitBtn5);
    focusDisplay();
}

void WordBrowsePage::sBitBtn5Click() {
    moveToNextRow(table_, sBitBtn4, sBitBtn5);
    focusDisplay();
}

void WordBrowsePage::DBGridEh1CellClick() {
    hooks_.playCurrent();
}

void WordBrowsePage::focusDisplay() {
    services_.focusDisplayOr(DBGridEh1);
}

void WordBrowsePage::showFullScreen() {
    if (services_.fullScreen)
        services_.fullScreen->showDisplay();
}

bool WordBrowsePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == sPanel4_ || watched == LL_DispLabel || watched == LL_ChineseLabel)) {
        showFullScreen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace yx
