#include "frames/common/ListPlayerPage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "content/WorkingTableModel.h"
#include "frames/common/FrameServices.h"
#include "frames/common/FullScreenDisplay.h"
#include "frames/common/RecordGrid.h"
#include "frames/common/RowNavigation.h"
#include "frames/common/WordDisplay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int height) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(84, height);
    return button;
}

QLabel* makeLine(QWidget* parent, const char* name, const QFont& font, bool wrap) {
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(wrap);
    label->setToolTip(QString::fromUtf8(ListPlayerPage::kFullScreenHint));
    return label;
}

}  // namespace

ListPlayerPage::ListPlayerPage(FrameServices& services, WorkingTable& table, ListPlayerSetup setup,
                               QWidget* parent)
    : QWidget(parent),
      services_(services),
      table_(table),
      hooks_(std::move(setup.hooks)),
      learnState_(setup.learnState) {
    setObjectName(QStringLiteral("sTabSheet1"));
    const int margin = setup.look.margin;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(buildDisplay(setup.look));
    column->addWidget(buildButtons(setup.look));
    buildGrid(setup.columns);
    column->addWidget(DBGridEh1, 1);

    playback_ = std::make_unique<AutoPlaybackCycle>(
        services_, setup.playbackKeys,
        PlaybackControls{sBitBtn1, sBitBtn2, sBitBtn3, sBitBtn4, sBitBtn5, hooks_.settingsPanel},
        PlaybackHooks{hooks_.playCurrent, hooks_.moveOn, [this] { focusDisplay(); },
                      [this] { setNavigation(); }});
    connect(sBitBtn1, &QPushButton::clicked, this, [this] { playback_->play(); });
    connect(sBitBtn2, &QPushButton::clicked, this, [this] { playback_->pause(); });
    connect(sBitBtn3, &QPushButton::clicked, this, [this] { playback_->stop(); });
    connect(sBitBtn4, &QPushButton::clicked, this, [this] { previousClicked(); });
    connect(sBitBtn5, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(sSpeedButton5, &QToolButton::clicked, this, [this] { showFullScreen(); });
    connect(DBGridEh1, &RecordGrid::cellClicked, this, [this] { hooks_.playCurrent(); });
    services_.state.takeReceiver(learnState_, playback_.get());
    services_.fullScreenHost = this;
}

ListPlayerPage::~ListPlayerPage() {
    services_.state.dropReceiver(learnState_, playback_.get());
    if (services_.fullScreenHost == this)
        services_.fullScreenHost = nullptr;
}

QFrame* ListPlayerPage::buildDisplay(const ListPlayerLook& look) {
    sPanel4 = new QFrame(this);
    sPanel4->setObjectName(QStringLiteral("sPanel4"));
    sPanel4->setFrameShape(QFrame::StyledPanel);
    sPanel4->setFixedHeight(look.displayHeight);
    sPanel4->setToolTip(QString::fromUtf8(kFullScreenHint));
    LL_DispLabel = makeLine(sPanel4, "LL_DispLabel", Skin::japaneseFont(24), look.wrapLines);
    if (look.japaneseHeight > 0)
        LL_DispLabel->setFixedHeight(look.japaneseHeight);
    LL_ChineseLabel = makeLine(sPanel4, "LL_ChineseLabel", Skin::chineseFont(24, true), look.wrapLines);
    auto* lines = new QVBoxLayout(sPanel4);
    lines->setContentsMargins(look.lineMargins);
    lines->setSpacing(look.lineSpacing);
    lines->addWidget(LL_DispLabel);
    // The Chinese line takes the room the fixed Japanese line leaves.
    lines->addWidget(LL_ChineseLabel, look.japaneseHeight > 0 ? 1 : 0);
    for (QWidget* w : {static_cast<QWidget*>(sPanel4), static_cast<QWidget*>(LL_DispLabel),
                       static_cast<QWidget*>(LL_ChineseLabel)})
        w->installEventFilter(this);
    return sPanel4;
}

QWidget* ListPlayerPage::buildButtons(const ListPlayerLook& look) {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sPanel5"));
    if (look.buttonBarHeight > 0)
        bar->setFixedHeight(look.buttonBarHeight);
    sBitBtn1 = makeButton(bar, "sBitBtn1", AutoPlaybackCycle::kPlayCaption, look.buttonHeight);
    sBitBtn2 = makeButton(bar, "sBitBtn2", "暂 停", look.buttonHeight);
    sBitBtn2->hide();
    sBitBtn3 = makeButton(bar, "sBitBtn3", "停 止", look.buttonHeight);
    sBitBtn3->setEnabled(false);
    sBitBtn4 = makeButton(bar, "sBitBtn4", "上一个", look.buttonHeight);
    sBitBtn4->setEnabled(false);
    sBitBtn5 = makeButton(bar, "sBitBtn5", "下一个", look.buttonHeight);
    LL_JSPanel = new QLabel(bar);
    LL_JSPanel->setObjectName(QStringLiteral("LL_JSPanel"));
    LL_JSPanel->setAlignment(Qt::AlignCenter);
    LL_JSPanel->setFrameShape(QFrame::StyledPanel);
    LL_JSPanel->setMinimumWidth(90);
    if (look.positionPixelSize > 0) {
        LL_JSPanel->setFixedHeight(look.buttonHeight);  // in line with the buttons beside it
        QFont position(QStringLiteral("Arial"));
        position.setPixelSize(look.positionPixelSize);
        LL_JSPanel->setFont(position);
    }
    sSpeedButton5 = new QToolButton(bar);
    sSpeedButton5->setObjectName(QStringLiteral("sSpeedButton5"));
    sSpeedButton5->setText(QStringLiteral("全屏"));
    sSpeedButton5->setMinimumSize(64, look.buttonHeight);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {sBitBtn1, sBitBtn2, sBitBtn3, sBitBtn4, sBitBtn5})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(LL_JSPanel);
    row->addWidget(sSpeedButton5);
    return bar;
}

void ListPlayerPage::buildGrid(const std::vector<ListColumn>& columns) {
    DBGridEh1 = new RecordGrid(this);
    DBGridEh1->setObjectName(QStringLiteral("DBGridEh1"));
    std::vector<GridColumn> fields;
    std::vector<double> fractions;
    for (const ListColumn& c : columns) {
        fields.push_back({c.field, c.caption});
        fractions.push_back(c.fraction);
    }
    model_ = new WorkingTableModel(table_, fields, this);
    DBGridEh1->setColumnFont(0, Skin::japaneseFont(16));
    DBGridEh1->setSource(model_, &table_);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        DBGridEh1->setColumnWidth(i, columns[i].width);
    DBGridEh1->setColumnFractions(std::move(fractions));
}

void ListPlayerPage::setGridSource(bool enabled) {
    if (enabled == DBGridEh1->hasSource())
        return;
    DBGridEh1->setSource(enabled ? model_ : nullptr, &table_);
}

void ListPlayerPage::clearDisplay() {
    LL_DispLabel->clear();
    LL_ChineseLabel->clear();
}

void ListPlayerPage::showCurrentRow() {
    const ListLines lines = hooks_.currentLines();
    LL_DispLabel->setText(lines.japanese);
    LL_ChineseLabel->setText(lines.chinese);
    LL_JSPanel->setText(positionText(table_.recNo(), table_.recordCount()));
    if (services_.fullScreenShowing()) {
        services_.fullScreen->setLines(LL_DispLabel->text().trimmed(), LL_ChineseLabel->text().trimmed());
        services_.fullScreen->setPosition(LL_JSPanel->text());
    }
}

void ListPlayerPage::firstDisplay() {
    clearDisplay();
    LL_JSPanel->clear();
    showCurrentRow();
    if (services_.fullScreenShowing())
        services_.fullScreen->setLessonText(fullScreenLesson());
    sBitBtn1->show();
    sBitBtn2->hide();
    sBitBtn3->setEnabled(false);
    sBitBtn4->setEnabled(false);
    sBitBtn5->setEnabled(true);
    focusDisplay();
}

void ListPlayerPage::rowChanged() {
    clearDisplay();
    LL_JSPanel->clear();
    if (*hooks_.loading)
        return;
    showCurrentRow();
    if (services_.state.autoPlaying) {
        sBitBtn4->setEnabled(false);
        sBitBtn5->setEnabled(false);
    } else {
        setNavigation();
    }
    hooks_.playCurrent();
}

void ListPlayerPage::setNavigation() {
    updateRowNavigation(table_, sBitBtn4, sBitBtn5);
}

void ListPlayerPage::previousClicked() {
    moveToPreviousRow(table_, sBitBtn4, sBitBtn5);
    focusDisplay();
}

void ListPlayerPage::nextClicked() {
    moveToNextRow(table_, sBitBtn4, sBitBtn5);
    focusDisplay();
}

QString ListPlayerPage::fullScreenLesson() const {
    return (hooks_.fullScreenLesson ? hooks_.fullScreenLesson() : hooks_.lessonCaption()).trimmed();
}

QString ListPlayerPage::fullScreenJapanese() const {
    return LL_DispLabel->text().trimmed();
}

QString ListPlayerPage::fullScreenChinese() const {
    return LL_ChineseLabel->text().trimmed();
}

QString ListPlayerPage::fullScreenPosition() const {
    return positionText(table_.recNo(), table_.recordCount());
}

bool ListPlayerPage::isAutoPlaying() const {
    return services_.state.autoPlaying;
}

void ListPlayerPage::playCurrentOnce() {
    if (table_.isActive() && !table_.isEmpty())
        hooks_.playCurrent();
}

void ListPlayerPage::startAutoPlay() {
    if (!services_.state.autoPlaying && table_.isActive() && !table_.isEmpty())
        playback_->play();
}

void ListPlayerPage::stopAutoPlay() {
    if (services_.state.autoPlaying)
        playback_->stop();
}

void ListPlayerPage::endStartedPlayback() {
    if (sBitBtn3->isEnabled())
        playback_->stop();
}

void ListPlayerPage::showPrevious() {
    endStartedPlayback();
    if (table_.isActive() && table_.recNo() > 1)
        previousClicked();
}

void ListPlayerPage::showNext() {
    endStartedPlayback();
    if (!table_.isActive() || table_.isEmpty())
        return;
    if (table_.recNo() < table_.recordCount())
        nextClicked();
    else
        table_.first();
}

void ListPlayerPage::focusDisplay() {
    services_.focusDisplayOr(DBGridEh1);
}

void ListPlayerPage::showFullScreen() {
    if (services_.fullScreen)
        services_.fullScreen->showDisplay();
}

bool ListPlayerPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == sPanel4 || watched == LL_DispLabel || watched == LL_ChineseLabel)) {
        showFullScreen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace yx
