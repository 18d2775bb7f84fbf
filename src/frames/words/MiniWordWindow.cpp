/*
 * Runs a small frameless, always-on-top strip that replaces the main window and cycles through a
 * lesson's words. The load timer fills the WordMini table, the word timer shows a word with its
 * accent and plays it, and the meaning timer shows its meaning kMeaningDelayMs later. pauseEnded
 * either replays the word or scrolls to the next row, wrapping at the end; each scroll reaches
 * rowChanged, which restarts the word timer while auto playback is on. The shared learnState and
 * autoPlaying are taken over on show and handed back on close. A click on the strip opens the
 * popup menu, and dragging the grip moves the window.
 */
#include "frames/words/MiniWordWindow.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <cmath>

#include "content/LessonLoader.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/LessonChoiceMenu.h"
#include "frames/common/WordDisplay.h"
#include "ui/BalloonHint.h"
#include "ui/ElidedLabel.h"
#include "ui/MenuTheme.h"
#include "ui/Placement.h"
#include "ui/Skin.h"

namespace yx {
namespace {

namespace keys = settings::MiniWindow;

const char* const kLineStyle = "color: rgb(36, 44, 53);";

// Makes one centred, elided line of the strip with its own font and the fixed dark text colour.
ElidedLabel* makeLine(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new ElidedLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(kLineStyle));
    return label;
}

}  // namespace

// The window is created without a parent, so it is a top-level window of its own. startPlayback
// and stopPlayback stop the four timers in playbackTimers_ together, while hintTimer_ is stopped
// separately.
MiniWordWindow::MiniWordWindow(FrameServices& services, LessonCatalog& catalog, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(services),
      mainWindow_(mainWindow),
      words_(services.memory),
      loadTimer_(services.app.clock, 1),
      wordTimer_(services.app.clock, 1),
      meaningTimer_(services.app.clock, kMeaningDelayMs),
      pauseTimer_(services.app.clock, 1),
      hintTimer_(services.app.clock, kHintDelayMs),
      playbackTimers_{&loadTimer_, &wordTimer_, &meaningTimer_, &pauseTimer_} {
    setObjectName(QStringLiteral("MiniForm"));
    setWindowTitle(QString::fromUtf8(kCaption));
    buildStrip();
    lessonMenu_ = new LessonChoiceMenu(catalog, services_.app.skin, this);
    connect(lessonMenu_, &LessonChoiceMenu::lessonChosen, this, &MiniWordWindow::lessonChosen);
    buildMenu();
    hint_ = new BalloonHint(services_.app.clock, this);
    hint_->setObjectName(QStringLiteral("CnHintWindow1"));

    loadTimer_.setCallback([this] { loadWords(); });
    wordTimer_.setCallback([this] { showAndPlay(); });
    meaningTimer_.setCallback([this] { showMeaning(); });
    pauseTimer_.setCallback([this] { pauseEnded(); });
    hintTimer_.setCallback([this] { showHint(); });
    connect(&words_, &WorkingTable::afterScroll, this, [this] { rowChanged(); });
    // The window registers as receiver for the MiniWindow learn state and gives that up in the
    // destructor.
    services_.state.takeReceiver(LearnState::MiniWindow, this);
}

MiniWordWindow::~MiniWordWindow() {
    services_.state.dropReceiver(LearnState::MiniWindow, this);
}

const char* MiniWordWindow::pauseSection() const {
    return keys::kSection;
}

void MiniWordWindow::buildStrip() {
    setFixedSize(kStripWidth, kStripHeight);
    strip_ = new QFrame(this);
    strip_->setObjectName(QStringLiteral("MinisPanel"));
    strip_->setFrameShape(QFrame::StyledPanel);
    strip_->setCursor(Qt::PointingHandCursor);
    grip_ = new QLabel(QStringLiteral("+"), strip_);
    grip_->setObjectName(QStringLiteral("sPanel2"));
    grip_->setFixedWidth(kGripWidth);
    grip_->setAlignment(Qt::AlignCenter);
    grip_->setFrameShape(QFrame::StyledPanel);
    grip_->setCursor(Qt::SizeAllCursor);
    wordLine_ = makeLine(strip_, "LearnDisp_Label", Skin::japaneseFont(16));
    meaningLine_ = makeLine(strip_, "ChineseDisp_Label", Skin::chineseFont(16));

    auto* lines = new QVBoxLayout;
    // The right margin adds kGripWidth so the two lines stay centred across the whole strip
    // although the grip sits on their left.
    lines->setContentsMargins(8, 6, 8 + kGripWidth, 6);
    lines->addWidget(wordLine_);
    lines->addWidget(meaningLine_);
    auto* row = new QHBoxLayout(strip_);
    row->setContentsMargins(1, 1, 1, 1);
    row->setSpacing(0);
    row->addWidget(grip_);
    row->addLayout(lines, 1);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(strip_);

    // The strip and each child get this window as event filter, so a press on any of them is seen
    // in eventFilter before the widget itself handles it.
    for (QWidget* w : {static_cast<QWidget*>(strip_), static_cast<QWidget*>(grip_),
                       static_cast<QWidget*>(wordLine_), static_cast<QWidget*>(meaningLine_)})
        w->installEventFilter(this);
}

QAction* MiniWordWindow::addItem(QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QLatin1String(name));
    return item;
}

// The lesson submenu is not added here; takeOverPlayback inserts it at kSelectLessonIndex each
// time the strip is shown and closeEvent removes it again.
void MiniWordWindow::buildMenu() {
    menu_ = new QMenu(this);
    menu_->setObjectName(QStringLiteral("MiniForm_PopupMenu"));
    QMenu* menu = menu_;
    autoPlayItem_ = addItem(menu, "M_AutoPlay", "自动播放");
    stopItem_ = addItem(menu, "M_Stop", "停止播放");
    menu->addSeparator()->setObjectName(QStringLiteral("N3"));
    menu->addSeparator()->setObjectName(QStringLiteral("N4"));
    randomOrderItem_ = addItem(menu, "M_RandomOrder", "随机顺序");
    randomOrderItem_->setCheckable(true);
    muteItem_ = addItem(menu, "M_Mute", "关闭声音");
    muteItem_->setCheckable(true);

    QMenu* times = menu->addMenu(QStringLiteral("发音次数"));
    times->menuAction()->setObjectName(QStringLiteral("N5"));
    morePlaysItem_ = addItem(times, "M_Timers_Add", "增加一次");
    fewerPlaysItem_ = addItem(times, "M_Timers_Dec", "减少一次");
    times->addSeparator();
    // updateMenu rewrites this caption with the stored count each time the menu opens; the pause
    // caption below is handled the same way.
    playsItem_ = addItem(times, "M_Timers", "发音次数[1]");

    QMenu* pause = menu->addMenu(QStringLiteral("间隔时间"));
    pause->menuAction()->setObjectName(QStringLiteral("N8"));
    longerPauseItem_ = addItem(pause, "M_JGTimer_Add", "增加一秒");
    shorterPauseItem_ = addItem(pause, "M_JGTimer_Dec", "减少一秒");
    pause->addSeparator();
    pauseItem_ = addItem(pause, "M_JGTimer", "间隔时间[1]");

    menu->addSeparator()->setObjectName(QStringLiteral("N15"));
    returnItem_ = addItem(menu, "N16", "返    回");

    connect(autoPlayItem_, &QAction::triggered, this, [this] { startPlayback(); });
    connect(stopItem_, &QAction::triggered, this, [this] { stopPlayback(); });
    connect(randomOrderItem_, &QAction::triggered, this, [this] { toggleRandomOrder(); });
    connect(muteItem_, &QAction::triggered, this, [this] { toggleMute(); });
    connect(morePlaysItem_, &QAction::triggered, this, [this] { changeSpeakTimes(1); });
    connect(fewerPlaysItem_, &QAction::triggered, this, [this] { changeSpeakTimes(-1); });
    connect(longerPauseItem_, &QAction::triggered, this, [this] { changePause(1); });
    connect(shorterPauseItem_, &QAction::triggered, this, [this] { changePause(-1); });
    // Return closes the strip, which runs closeEvent and brings the main window back.
    connect(returnItem_, &QAction::triggered, this, [this] { close(); });
    connect(menu_, &QMenu::aboutToShow, this, [this] { updateMenu(); });
}

// Puts the strip at the top of the main window's screen, or its own when the main window or its
// screen is absent, shifted right by halfRoundedToEven of the spare width; then shows it and hides
// the main window.
void MiniWordWindow::open() {
    QScreen* screen = mainWindow_ && mainWindow_->screen() ? mainWindow_->screen() : this->screen();
    const QRect area = screen->geometry();
    move(area.left() + halfRoundedToEven(area.width() - width()), area.top());
    show();
    if (mainWindow_)
        mainWindow_->hide();
}

void MiniWordWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only a show the program requests takes over playback; a spontaneous one from the window
    // system, such as restoring after a minimise, leaves the running state alone.
    if (!event->spontaneous())
        takeOverPlayback();
}

void MiniWordWindow::takeOverPlayback() {
    SharedState& state = services_.state;
    // When the strip already owns the learn state, frameLearnState_ keeps the value saved before
    // instead of being overwritten with MiniWindow.
    if (state.learnState != LearnState::MiniWindow) {
        // The frame under the main window stops playing over the strip and gets its state back later.
        frameLearnState_ = state.learnState;
        state.pauseAutoPlayback();
    }
    state.learnState = LearnState::MiniWindow;
    const ConfigIni& config = services_.app.config;
    unitName_ = config.read(keys::kLesson.unitName);
    lessonName_ = config.read(keys::kLesson.lesson);
    lessonMenu_->rebuild(unitName_, lessonName_);
    const QList<QAction*> items = menu_->actions();
    QAction* lessonItem = lessonMenu_->menu()->menuAction();
    // items.value returns null past the end and insertAction with a null position appends, so a
    // short menu still gets the lesson item; the check keeps it from being inserted twice.
    if (items.value(kSelectLessonIndex) != lessonItem) {
        lessonItem->setText(QString::fromUtf8(kSelectLessonCaption));
        menu_->insertAction(items.value(kSelectLessonIndex), lessonItem);
    }
    applyMenuTheme(menu_, services_.app.skin);
    state.autoPlaying = true;
    loadTimer_.start(1);
    // The balloon hint is scheduled only while the shared hint count is under LessonFrame's limit.
    if (state.hintShowCount < LessonFrame::kHintShowLimit)
        hintTimer_.start(kHintDelayMs);
}

// Stops the hint and all playback and takes the lesson item out of the menu so the next show can
// insert it again; the learn state is handed back only if nothing else has taken it meanwhile.
void MiniWordWindow::closeEvent(QCloseEvent* event) {
    hintTimer_.stop();
    hint_->hideHint();
    stopPlayback();
    menu_->removeAction(lessonMenu_->menu()->menuAction());
    SharedState& state = services_.state;
    if (state.learnState == LearnState::MiniWindow)
        state.learnState = frameLearnState_;
    // Shown before the strip goes, so the program never finds itself without a window.
    if (mainWindow_)
        mainWindow_->show();
    event->accept();
}

// Rereads lesson, order, repeat count, tempo and mute from the config; playsLeft_ is reset to the
// stored SpeakTimes, so each load starts a fresh count.
void MiniWordWindow::readSettings() {
    const ConfigIni& config = services_.app.config;
    unitName_ = config.read(keys::kLesson.unitName);
    lessonName_ = config.read(keys::kLesson.lesson);
    randomOrder_ = config.read(keys::RandomOrder);
    playsLeft_ = config.read(keys::SpeakTimes);
    tempo_ = config.read(settings::System::Tempo);
    mute_ = config.read(settings::System::Mute);
}

void MiniWordWindow::clearLines() {
    wordLine_->clearAll();
    meaningLine_->clear();
}

// Each load rereads the settings first, so a lesson or order changed since takes effect; the first
// word is shown only when auto playback is on.
void MiniWordWindow::loadWords() {
    loadTimer_.stop();
    readSettings();
    clearLines();
    loadLessonWords(services_.store, words_, QStringLiteral("WordMini"), lessonName_,
                    WordColumns::WithoutMark, LoadOptions{randomOrder_}, services_.app.clock);
    if (services_.state.autoPlaying)
        wordTimer_.start(1);
}

void MiniWordWindow::rowChanged() {
    // The meaning stays until the new word's meaning replaces it.
    wordLine_->clear();
    if (services_.state.autoPlaying)
        wordTimer_.start(1);
}

void MiniWordWindow::showAndPlay() {
    // The guard below also skips all work when the strip is hidden or the table is not open.
    wordTimer_.stop();
    // An empty lesson shows and plays nothing.
    if (!isVisible() || !words_.isActive() || words_.isEmpty())
        return;
    wordLine_->setText(wordLinesOf(words_).japanese);
    wordLine_->setAccent(wordAccentOf(words_, services_.store));
    playCurrent();
    // The meaning appears kMeaningDelayMs after the word is shown and played.
    meaningTimer_.start(kMeaningDelayMs);
}

void MiniWordWindow::showMeaning() {
    meaningTimer_.stop();
    if (isVisible() && words_.isActive() && !words_.isEmpty())
        meaningLine_->setText(wordLinesOf(words_).meaning);
}

// Runs after each pause: while playsLeft_ is positive the same word plays again; otherwise the
// count is refilled from SpeakTimes and the table steps on, which reaches rowChanged.
void MiniWordWindow::pauseEnded() {
    pauseTimer_.stop();
    if (!isVisible() || !services_.state.autoPlaying || !words_.isActive() || words_.isEmpty())
        return;
    // A stored count of 0 or less still means one play, never an endless repeat of one word.
    if (playsLeft_ > 0) {
        playCurrent();
        return;
    }
    playsLeft_ = services_.app.config.read(keys::SpeakTimes);
    // At the last row the table wraps: with 10 words and recNo 10 it goes back to the first;
    // otherwise it moves one row on.
    if (words_.recNo() >= words_.recordCount())
        words_.first();
    else
        words_.next();
}

// Plays the current row's SoundCode with the tempo and mute held in this window.
void MiniWordWindow::playCurrent() {
    services_.playSound(words_.text(QStringLiteral("SoundCode")), tempo_, mute_);
}

// Stops every playback timer, clears both lines and reloads the words, so playback begins again
// from the load.
void MiniWordWindow::startPlayback() {
    playbackTimers_.stopAll();
    clearLines();
    services_.state.autoPlaying = true;
    loadTimer_.start(1);
}

void MiniWordWindow::stopPlayback() {
    // autoPlaying goes off first, so rowChanged and pauseEnded stop short if one of them still
    // runs.
    services_.state.autoPlaying = false;
    services_.stopClipPlayer();
    playbackTimers_.stopAll();
}

// Changing the order stops playback and clears the lines; the new order applies once auto play is
// started again from the menu.
void MiniWordWindow::toggleRandomOrder() {
    stopPlayback();
    randomOrder_ = randomOrderItem_->isChecked();
    services_.app.config.write(keys::RandomOrder, randomOrder_);
    readSettings();
    clearLines();
}

// Only the window's flag changes; nothing is written to the config.
void MiniWordWindow::toggleMute() {
    mute_ = muteItem_->isChecked();
}

// Raising always writes; lowering writes only when the stored count is above 1, so with 1 stored,
// 减少一次 changes nothing and the menu never takes the count below 1. changePause follows the same
// rule.
void MiniWordWindow::changeSpeakTimes(int step) {
    ConfigIni& config = services_.app.config;
    const int stored = config.read(keys::SpeakTimes);
    if (step > 0 || stored > 1)
        config.write(keys::SpeakTimes, stored + step);
}

void MiniWordWindow::changePause(int step) {
    ConfigIni& config = services_.app.config;
    const int stored = config.read(keys::PauseSeconds);
    if (step > 0 || stored > 1)
        config.write(keys::PauseSeconds, stored + step);
}

// Runs just before the menu opens: play and stop are enabled opposite each other, the checks
// mirror the window's flags, and the captions and decrease items come from the config, so
// SpeakTimes 1 shows 发音次数[1] with 减少一次 disabled.
void MiniWordWindow::updateMenu() {
    const bool playing = services_.state.autoPlaying;
    autoPlayItem_->setEnabled(!playing);
    stopItem_->setEnabled(playing);
    randomOrderItem_->setChecked(randomOrder_);
    muteItem_->setChecked(mute_);
    const ConfigIni& config = services_.app.config;
    const int speakTimes = config.read(keys::SpeakTimes);
    const int pause = config.read(keys::PauseSeconds);
    playsItem_->setText(QStringLiteral("发音次数[%1]").arg(speakTimes));
    pauseItem_->setText(QStringLiteral("间隔时间[%1]").arg(pause));
    fewerPlaysItem_->setEnabled(speakTimes >= 2);
    shorterPauseItem_->setEnabled(pause >= 2);
}

// The balloon hint is hidden before the menu opens, and the skin's menu theme is applied again
// each time.
void MiniWordWindow::popUpMenu(QPoint globalPos) {
    hint_->hideHint();
    applyMenuTheme(menu_, services_.app.skin);
    menu_->popup(globalPos);
}

// Ignored while the strip is hidden; otherwise the chosen unit and lesson are stored under the
// mini window's keys and auto play restarts with a fresh load.
void MiniWordWindow::lessonChosen(const QString& unit, const QString& lesson) {
    if (!isVisible())
        return;
    stopPlayback();
    unitName_ = unit;
    lessonName_ = lesson;
    ConfigIni& config = services_.app.config;
    config.write(keys::kLesson.unitName, unitName_);
    config.write(keys::kLesson.lesson, lessonName_);
    services_.state.autoPlaying = true;
    loadTimer_.start(1);
}

void MiniWordWindow::showHint() {
    hintTimer_.stop();
    if (!isVisible())
        return;
    // The balloon points at 5/7 of the width and 1/3 of the height: for a 700 by 60 strip that is
    // (500, 20) in window coordinates, then mapped to the screen.
    const QPoint point(static_cast<int>(std::lround(width() * 5 / 7.0)),
                       static_cast<int>(std::lround(height() / 3.0)));
    hint_->showHint(mapToGlobal(point), QString::fromUtf8(kHintText), QString::fromUtf8(kHintTitle),
                    kHintShowMs, BalloonHint::Position::DownRight);
}

// A left press on the grip starts a system move when the window has a native handle; any other
// left or right press, including a right press on the grip, opens the menu at the cursor. Handled
// presses return true, and all other events go to the default filter.
bool MiniWordWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The grip moves the borderless strip; a click anywhere else opens the menu.
        if (watched == grip_ && mouse->button() == Qt::LeftButton && windowHandle()) {
            windowHandle()->startSystemMove();
            return true;
        }
        if (mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton) {
            popUpMenu(mouse->globalPosition().toPoint());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace yx
