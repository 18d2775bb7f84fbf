/*
 * Lays out a display panel, a button bar and a grid over a WorkingTable, and drives them through
 * hooks from the owning frame. The constructor builds the three parts, creates an
 * AutoPlaybackCycle bound to the buttons and hooks, and registers the page as the services'
 * full-screen host. firstDisplay and rowChanged are the entry points after a load and on a row
 * change; both refresh the lines through showCurrentRow, which copies them to the full-screen
 * display while it shows. The FullScreenHost methods let that display read the current lines and
 * drive playback and navigation.
 */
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

// Every button gets the same 84-pixel minimum width; only the height follows the look.
QPushButton* makeButton(QWidget* parent, const char* name, const char* caption, int height) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(84, height);
    return button;
}

// The label type is a template parameter, so the Japanese line can be a KanaAccentLabel while
// sharing this setup. The tooltip on each line advertises the double-click to full screen.
template <typename Label = QLabel>
Label* makeLine(QWidget* parent, const char* name, const QFont& font, bool wrap) {
    auto* label = new Label(parent);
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
    : QWidget(parent), services_(services), table_(table), hooks_(std::move(setup.hooks)) {
    setObjectName(QStringLiteral("sTabSheet1"));
    const int margin = setup.look.margin;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(margin, margin, margin, margin);
    column->setSpacing(margin);
    column->addWidget(buildDisplay(setup.look));
    column->addWidget(buildButtons(setup.look));
    buildGrid(setup.columns);
    column->addWidget(grid_, 1);

    // The cycle gets the five buttons and the settings panel to switch, the frame's play and
    // move-on hooks, and the page's focus and navigation updates as callbacks.
    playback_ = std::make_unique<AutoPlaybackCycle>(
        services_, setup.playbackKeys,
        PlaybackControls{playButton_, pauseButton_, stopButton_, previousButton_, nextButton_,
                         hooks_.settingsPanel},
        PlaybackHooks{hooks_.playCurrent, hooks_.moveOn, [this] { focusDisplay(); },
                      [this] { setNavigation(); }});
    connect(playButton_, &QPushButton::clicked, this, [this] { playback_->play(); });
    connect(pauseButton_, &QPushButton::clicked, this, [this] { playback_->pause(); });
    connect(stopButton_, &QPushButton::clicked, this, [this] { playback_->stop(); });
    connect(previousButton_, &QPushButton::clicked, this, [this] { previousClicked(); });
    connect(nextButton_, &QPushButton::clicked, this, [this] { nextClicked(); });
    connect(fullScreenButton_, &QToolButton::clicked, this, [this] { showFullScreen(); });
    // A cell click plays the current row once through the frame's hook.
    connect(grid_, &RecordGrid::cellClicked, this, [this] { hooks_.playCurrent(); });
    // The newest page becomes the host. The destructor clears the pointer only while it still
    // points at this page, so destroying an older page does not unhook a newer one.
    services_.fullScreenHost = this;
}

ListPlayerPage::~ListPlayerPage() {
    if (services_.fullScreenHost == this)
        services_.fullScreenHost = nullptr;
}

QFrame* ListPlayerPage::buildDisplay(const ListPlayerLook& look) {
    display_ = new QFrame(this);
    display_->setObjectName(QStringLiteral("sPanel4"));
    display_->setFrameShape(QFrame::StyledPanel);
    display_->setFixedHeight(look.displayHeight);
    display_->setToolTip(QString::fromUtf8(kFullScreenHint));
    japaneseLine_ =
        makeLine<KanaAccentLabel>(display_, "LL_DispLabel", Skin::japaneseFont(24), look.wrapLines);
    // With 0, the Japanese line sizes to its text and the Chinese line gets no stretch, so both
    // lines share the panel by their size hints.
    if (look.japaneseHeight > 0)
        japaneseLine_->setFixedHeight(look.japaneseHeight);
    chineseLine_ = makeLine(display_, "LL_ChineseLabel", Skin::chineseFont(24, true), look.wrapLines);
    auto* lines = new QVBoxLayout(display_);
    lines->setContentsMargins(look.lineMargins);
    lines->setSpacing(look.lineSpacing);
    lines->addWidget(japaneseLine_);
    // The Chinese line takes the room the fixed Japanese line leaves.
    lines->addWidget(chineseLine_, look.japaneseHeight > 0 ? 1 : 0);
    // The filter sits on all three widgets, so a double-click is caught whichever of them is under
    // the pointer; eventFilter turns it into showFullScreen.
    for (QWidget* w : {static_cast<QWidget*>(display_), static_cast<QWidget*>(japaneseLine_),
                       static_cast<QWidget*>(chineseLine_)})
        w->installEventFilter(this);
    return display_;
}

QWidget* ListPlayerPage::buildButtons(const ListPlayerLook& look) {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("sPanel5"));
    if (look.buttonBarHeight > 0)
        bar->setFixedHeight(look.buttonBarHeight);
    playButton_ = makeButton(bar, "sBitBtn1", AutoPlaybackCycle::kPlayCaption, look.buttonHeight);
    pauseButton_ = makeButton(bar, "sBitBtn2", "暂 停", look.buttonHeight);
    // Idle state: pause hidden, stop and previous disabled, next enabled. firstDisplay restores
    // the same pattern after each load.
    pauseButton_->hide();
    stopButton_ = makeButton(bar, "sBitBtn3", "停 止", look.buttonHeight);
    stopButton_->setEnabled(false);
    previousButton_ = makeButton(bar, "sBitBtn4", "上一个", look.buttonHeight);
    previousButton_->setEnabled(false);
    nextButton_ = makeButton(bar, "sBitBtn5", "下一个", look.buttonHeight);
    positionLabel_ = new QLabel(bar);
    positionLabel_->setObjectName(QStringLiteral("LL_JSPanel"));
    positionLabel_->setAlignment(Qt::AlignCenter);
    positionLabel_->setFrameShape(QFrame::StyledPanel);
    positionLabel_->setMinimumWidth(90);
    // A size of 0 leaves the label in the page font at its natural height.
    if (look.positionPixelSize > 0) {
        positionLabel_->setFixedHeight(look.buttonHeight);  // in line with the buttons beside it
        positionLabel_->setFont(Skin::latinFont(look.positionPixelSize));
    }
    fullScreenButton_ = new QToolButton(bar);
    fullScreenButton_->setObjectName(QStringLiteral("sSpeedButton5"));
    fullScreenButton_->setText(QStringLiteral("全屏"));
    fullScreenButton_->setMinimumSize(64, look.buttonHeight);

    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : {playButton_, pauseButton_, stopButton_, previousButton_, nextButton_})
        row->addWidget(w);
    row->addStretch(1);
    row->addWidget(positionLabel_);
    row->addWidget(fullScreenButton_);
    return bar;
}

void ListPlayerPage::buildGrid(const std::vector<ListColumn>& columns) {
    grid_ = new RecordGrid(this);
    grid_->setObjectName(QStringLiteral("DBGridEh1"));
    std::vector<GridColumn> fields;
    std::vector<double> fractions;
    for (const ListColumn& c : columns) {
        fields.push_back({c.field, c.caption});
        fractions.push_back(c.fraction);
    }
    // The model exposes only the listed fields, in order, so grid column i is columns[i].
    model_ = new WorkingTableModel(table_, fields, this);
    grid_->setColumnFont(0, Skin::japaneseFont(16));
    grid_->setSource(model_, &table_);
    // Starting widths are set column by column in setup order; the fractions govern later resizes.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        grid_->setColumnWidth(i, columns[i].width);
    grid_->setColumnFractions(std::move(fractions));
}

void ListPlayerPage::setGridSource(bool enabled) {
    // The call does nothing when the grid already has, or already lacks, a source as asked, so
    // repeated calls do not reset the grid.
    if (enabled == grid_->hasSource())
        return;
    grid_->setSource(enabled ? model_ : nullptr, &table_);
}

void ListPlayerPage::setPositionText(const QString& text) {
    positionLabel_->setText(text);
}

void ListPlayerPage::clearDisplay() {
    japaneseLine_->clearAll();
    chineseLine_->clear();
}

void ListPlayerPage::showCurrentRow() {
    const ListLines lines = hooks_.currentLines();
    japaneseLine_->setText(lines.japanese);
    japaneseLine_->setAccent(lines.accent);
    chineseLine_->setText(lines.chinese);
    // positionText turns the record number and count into the "n/m" text, for example 3/10 for the
    // third of ten rows.
    positionLabel_->setText(positionText(table_.recNo(), table_.recordCount()));
    // Only while the full-screen display shows are the trimmed lines, the accent and the position
    // copied to it.
    if (services_.fullScreenShowing()) {
        services_.fullScreen->setLines(japaneseLine_->text().trimmed(), chineseLine_->text().trimmed());
        services_.fullScreen->setAccent(lines.accent);
        services_.fullScreen->setPosition(positionLabel_->text());
    }
}

void ListPlayerPage::firstDisplay() {
    clearDisplay();
    positionLabel_->clear();
    showCurrentRow();
    if (services_.fullScreenShowing())
        services_.fullScreen->setLessonText(fullScreenLesson());
    // A reload ends a paused playback as a stop does: "继续" would resume what is gone. An empty list has
    // nothing to play or move to.
    const bool hasItems = table_.isActive() && !table_.isEmpty();
    // Only the resume caption is replaced, by the replay caption; any other caption stays.
    if (playButton_->text() == QString::fromUtf8(AutoPlaybackCycle::kResumeCaption))
        playButton_->setText(QString::fromUtf8(AutoPlaybackCycle::kReplayCaption));
    playButton_->setEnabled(hasItems);
    playButton_->show();
    pauseButton_->hide();
    stopButton_->setEnabled(false);
    previousButton_->setEnabled(false);
    nextButton_->setEnabled(hasItems);
    focusDisplay();
}

void ListPlayerPage::rowChanged() {
    clearDisplay();
    positionLabel_->clear();
    // While the frame's loading flag is set, the display stays empty and nothing plays;
    // firstDisplay fills it after the load. The pointer is read without a check, so the frame must
    // supply it.
    if (*hooks_.loading)
        return;
    showCurrentRow();
    // During automatic playback the user cannot step rows; the cycle calls setNavigation back
    // through its hook.
    if (services_.state.autoPlaying) {
        previousButton_->setEnabled(false);
        nextButton_->setEnabled(false);
    } else {
        setNavigation();
    }
    // Every shown row change plays the new row once, whether it was moved by hand or by playback.
    hooks_.playCurrent();
}

void ListPlayerPage::setNavigation() {
    updateRowNavigation(table_, previousButton_, nextButton_);
}

void ListPlayerPage::previousClicked() {
    moveToPreviousRow(table_, previousButton_, nextButton_);
    focusDisplay();
}

void ListPlayerPage::nextClicked() {
    moveToNextRow(table_, previousButton_, nextButton_);
    focusDisplay();
}

QString ListPlayerPage::fullScreenLesson() const {
    // Without a fullScreenLesson hook, the lesson caption is used; either one is trimmed.
    return (hooks_.fullScreenLesson ? hooks_.fullScreenLesson() : hooks_.lessonCaption()).trimmed();
}

QString ListPlayerPage::fullScreenJapanese() const {
    return japaneseLine_->text().trimmed();
}

QString ListPlayerPage::fullScreenChinese() const {
    return chineseLine_->text().trimmed();
}

KanaAccent ListPlayerPage::fullScreenAccent() const {
    return japaneseLine_->accent();
}

QString ListPlayerPage::fullScreenPosition() const {
    return positionText(table_.recNo(), table_.recordCount());
}

bool ListPlayerPage::isAutoPlaying() const {
    return services_.state.autoPlaying;
}

void ListPlayerPage::playCurrentOnce() {
    // Playing needs an active, non-empty table, so a full-screen key does nothing when there is no
    // row.
    if (table_.isActive() && !table_.isEmpty())
        hooks_.playCurrent();
}

void ListPlayerPage::startAutoPlay() {
    // Starting needs playback not running and a row to play; stopAutoPlay acts only while playback
    // runs.
    if (!services_.state.autoPlaying && table_.isActive() && !table_.isEmpty())
        playback_->play();
}

void ListPlayerPage::stopAutoPlay() {
    if (services_.state.autoPlaying)
        playback_->stop();
}

void ListPlayerPage::endStartedPlayback() {
    // The stop button's enabled state stands for started playback, so this also ends a paused
    // cycle.
    if (stopButton_->isEnabled())
        playback_->stop();
}

void ListPlayerPage::showPrevious() {
    endStartedPlayback();
    // Started playback ends first; the table then steps back only from row 2 or later.
    if (table_.isActive() && table_.recNo() > 1)
        previousClicked();
}

void ListPlayerPage::showNext() {
    endStartedPlayback();
    if (!table_.isActive() || table_.isEmpty())
        return;
    // At the last row showNext wraps to the first: at 10/10 it calls table_.first() instead of
    // moving on.
    if (table_.recNo() < table_.recordCount())
        nextClicked();
    else
        table_.first();
}

void ListPlayerPage::focusDisplay() {
    // The grid is handed to focusDisplayOr as the fallback widget.
    services_.focusDisplayOr(grid_);
}

void ListPlayerPage::showFullScreen() {
    // Nothing happens when the services have no full-screen display.
    if (services_.fullScreen)
        services_.fullScreen->showDisplay();
}

bool ListPlayerPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == display_ || watched == japaneseLine_ || watched == chineseLine_)) {
        showFullScreen();
        // The double-click is consumed so the watched labels do not handle it too; every other
        // event goes on to QWidget.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace yx
