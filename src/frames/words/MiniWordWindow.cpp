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

namespace keys = settings::WordMini;

const char* const kLineStyle = "color: rgb(36, 44, 53);";

ElidedLabel* makeLine(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new ElidedLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QLatin1String(kLineStyle));
    return label;
}

}  // namespace

MiniWordWindow::MiniWordWindow(FrameServices& services, LessonCatalog& catalog, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(services),
      mainWindow_(mainWindow),
      table_(services.memory),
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
    connect(&table_, &WorkingTable::afterScroll, this, [this] { rowChanged(); });
    services_.state.takeReceiver(kLearnMiniWindow, this);
}

MiniWordWindow::~MiniWordWindow() {
    services_.state.dropReceiver(kLearnMiniWindow, this);
}

const char* MiniWordWindow::pauseSection() const {
    return keys::kSection;
}

void MiniWordWindow::buildStrip() {
    setFixedSize(kStripWidth, kStripHeight);
    MinisPanel = new QFrame(this);
    MinisPanel->setObjectName(QStringLiteral("MinisPanel"));
    MinisPanel->setFrameShape(QFrame::StyledPanel);
    MinisPanel->setCursor(Qt::PointingHandCursor);
    sPanel2 = new QLabel(QStringLiteral("+"), MinisPanel);
    sPanel2->setObjectName(QStringLiteral("sPanel2"));
    sPanel2->setFixedWidth(kGripWidth);
    sPanel2->setAlignment(Qt::AlignCenter);
    sPanel2->setFrameShape(QFrame::StyledPanel);
    sPanel2->setCursor(Qt::SizeAllCursor);
    LearnDisp_Label = makeLine(MinisPanel, "LearnDisp_Label", Skin::japaneseFont(16));
    ChineseDisp_Label = makeLine(MinisPanel, "ChineseDisp_Label", Skin::chineseFont(16));

    auto* lines = new QVBoxLayout;
    lines->setContentsMargins(8, 6, 8 + kGripWidth, 6);
    lines->addWidget(LearnDisp_Label);
    lines->addWidget(ChineseDisp_Label);
    auto* strip = new QHBoxLayout(MinisPanel);
    strip->setContentsMargins(1, 1, 1, 1);
    strip->setSpacing(0);
    strip->addWidget(sPanel2);
    strip->addLayout(lines, 1);
    auto* form = new QVBoxLayout(this);
    form->setContentsMargins(0, 0, 0, 0);
    form->addWidget(MinisPanel);

    for (QWidget* w : {static_cast<QWidget*>(MinisPanel), static_cast<QWidget*>(sPanel2),
                       static_cast<QWidget*>(LearnDisp_Label), static_cast<QWidget*>(ChineseDisp_Label)})
        w->installEventFilter(this);
}

QAction* MiniWordWindow::addItem(QMenu* menu, const char* name, const char* caption) {
    QAction* item = menu->addAction(QString::fromUtf8(caption));
    item->setObjectName(QLatin1String(name));
    return item;
}

void MiniWordWindow::buildMenu() {
    MiniForm_PopupMenu = new QMenu(this);
    MiniForm_PopupMenu->setObjectName(QStringLiteral("MiniForm_PopupMenu"));
    QMenu* menu = MiniForm_PopupMenu;
    M_AutoPlay = addItem(menu, "M_AutoPlay", "自动播放");
    M_Stop = addItem(menu, "M_Stop", "停止播放");
    menu->addSeparator()->setObjectName(QStringLiteral("N3"));
    menu->addSeparator()->setObjectName(QStringLiteral("N4"));
    M_RandomOrder = addItem(menu, "M_RandomOrder", "随机顺序");
    M_RandomOrder->setCheckable(true);
    M_Mute = addItem(menu, "M_Mute", "关闭声音");
    M_Mute->setCheckable(true);

    QMenu* times = menu->addMenu(QStringLiteral("发音次数"));
    times->menuAction()->setObjectName(QStringLiteral("N5"));
    M_Timers_Add = addItem(times, "M_Timers_Add", "增加一次");
    M_Timers_Dec = addItem(times, "M_Timers_Dec", "减少一次");
    times->addSeparator();
    M_Timers = addItem(times, "M_Timers", "发音次数[1]");

    QMenu* pause = menu->addMenu(QStringLiteral("间隔时间"));
    pause->menuAction()->setObjectName(QStringLiteral("N8"));
    M_JGTimer_Add = addItem(pause, "M_JGTimer_Add", "增加一秒");
    M_JGTimer_Dec = addItem(pause, "M_JGTimer_Dec", "减少一秒");
    pause->addSeparator();
    M_JGTimer = addItem(pause, "M_JGTimer", "间隔时间[1]");

    menu->addSeparator()->setObjectName(QStringLiteral("N15"));
    N16 = addItem(menu, "N16", "返    回");

    connect(M_AutoPlay, &QAction::triggered, this, [this] { startPlayback(); });
    connect(M_Stop, &QAction::triggered, this, [this] { stopPlayback(); });
    connect(M_RandomOrder, &QAction::triggered, this, [this] { toggleRandomOrder(); });
    connect(M_Mute, &QAction::triggered, this, [this] { toggleMute(); });
    connect(M_Timers_Add, &QAction::triggered, this, [this] { changeSpeakTimes(1); });
    connect(M_Timers_Dec, &QAction::triggered, this, [this] { changeSpeakTimes(-1); });
    connect(M_JGTimer_Add, &QAction::triggered, this, [this] { changePause(1); });
    connect(M_JGTimer_Dec, &QAction::triggered, this, [this] { changePause(-1); });
    connect(N16, &QAction::triggered, this, [this] { close(); });
    connect(MiniForm_PopupMenu, &QMenu::aboutToShow, this, [this] { updateMenu(); });
}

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
    if (!event->spontaneous())
        FormShow();
}

void MiniWordWindow::FormShow() {
    SharedState& state = services_.state;
    if (state.learnState != kLearnMiniWindow) {
        // The frame under the main window stops playing over the strip and gets its state back later.
        frameLearnState_ = state.learnState;
        state.pauseAutoPlayback();
    }
    state.learnState = kLearnMiniWindow;
    const ConfigIni& config = services_.app.config;
    MiniUnitName = config.read(keys::kLesson.unitName);
    MiniLessonName = config.read(keys::kLesson.lesson);
    lessonMenu_->rebuild(MiniUnitName, MiniLessonName);
    const QList<QAction*> items = MiniForm_PopupMenu->actions();
    QAction* lessonItem = lessonMenu_->menu()->menuAction();
    if (items.value(kSelectLessonIndex) != lessonItem) {
        lessonItem->setText(QString::fromUtf8(kSelectLessonCaption));
        MiniForm_PopupMenu->insertAction(items.value(kSelectLessonIndex), lessonItem);
    }
    applyMenuTheme(MiniForm_PopupMenu, services_.app.skin);
    state.autoPlaying = true;
    loadTimer_.start(1);
    if (state.hintShowCount < LessonFrame::kHintShowLimit)
        hintTimer_.start(kHintDelayMs);
}

void MiniWordWindow::closeEvent(QCloseEvent* event) {
    hintTimer_.stop();
    hint_->hideHint();
    stopPlayback();
    MiniForm_PopupMenu->removeAction(lessonMenu_->menu()->menuAction());
    SharedState& state = services_.state;
    if (state.learnState == kLearnMiniWindow)
        state.learnState = frameLearnState_;
    // Shown before the strip goes, so the program never finds itself without a window.
    if (mainWindow_)
        mainWindow_->show();
    event->accept();
}

void MiniWordWindow::readSettings() {
    const ConfigIni& config = services_.app.config;
    MiniUnitName = config.read(keys::kLesson.unitName);
    MiniLessonName = config.read(keys::kLesson.lesson);
    RandomOrder = config.read(keys::RandomOrder);
    SpeakTimes = config.read(keys::SpeakTimes);
    Tempo = config.read(settings::System::Tempo);
    Mute = config.read(settings::System::Mute);
}

void MiniWordWindow::clearLabels() {
    LearnDisp_Label->clear();
    ChineseDisp_Label->clear();
}

void MiniWordWindow::loadWords() {
    loadTimer_.stop();
    readSettings();
    clearLabels();
    loadLessonWords(services_.store, table_, QStringLiteral("WordMini"), MiniLessonName,
                    WordColumns::WithoutMark, LoadOptions{RandomOrder}, services_.app.clock);
    if (services_.state.autoPlaying)
        wordTimer_.start(1);
}

void MiniWordWindow::rowChanged() {
    clearLabels();
    if (services_.state.autoPlaying)
        wordTimer_.start(1);
}

void MiniWordWindow::showAndPlay() {
    wordTimer_.stop();
    // An empty lesson shows and plays nothing.
    if (!isVisible() || !table_.isActive() || table_.isEmpty())
        return;
    LearnDisp_Label->setText(wordLinesOf(table_).japanese);
    playCurrent();
    meaningTimer_.start(kMeaningDelayMs);
}

void MiniWordWindow::showMeaning() {
    meaningTimer_.stop();
    if (isVisible() && table_.isActive() && !table_.isEmpty())
        ChineseDisp_Label->setText(wordLinesOf(table_).meaning);
}

void MiniWordWindow::pauseEnded() {
    pauseTimer_.stop();
    if (!isVisible() || !services_.state.autoPlaying || !table_.isActive() || table_.isEmpty())
        return;
    // A stored count of 0 or less still means one play, never an endless repeat of one word.
    if (SpeakTimes > 0) {
        playCurrent();
        return;
    }
    SpeakTimes = services_.app.config.read(keys::SpeakTimes);
    if (table_.recNo() >= table_.recordCount())
        table_.first();
    else
        table_.next();
}

void MiniWordWindow::playCurrent() {
    services_.playSound(table_.text(QStringLiteral("SoundCode")), Tempo, Mute);
}

void MiniWordWindow::startPlayback() {
    playbackTimers_.stopAll();
    clearLabels();
    services_.state.autoPlaying = true;
    loadTimer_.start(1);
}

void MiniWordWindow::stopPlayback() {
    services_.state.autoPlaying = false;
    services_.stopClipPlayer();
    playbackTimers_.stopAll();
}

void MiniWordWindow::toggleRandomOrder() {
    stopPlayback();
    RandomOrder = M_RandomOrder->isChecked();
    services_.app.config.write(keys::RandomOrder, RandomOrder);
    readSettings();
    clearLabels();
}

void MiniWordWindow::toggleMute() {
    Mute = M_Mute->isChecked();
}

void MiniWordWindow::changeSpeakTimes(int step) {
    ConfigIni& config = services_.app.config;
    const int stored = config.read(keys::SpeakTimes);
    if (step > 0 || stored > 1)
        config.write(keys::SpeakTimes, stored + step);
}

void MiniWordWindow::changePause(int step) {
    ConfigIni& config = services_.app.config;
    const int stored = config.read(keys::JGTime);
    if (step > 0 || stored > 1)
        config.write(keys::JGTime, stored + step);
}

void MiniWordWindow::updateMenu() {
    const bool playing = services_.state.autoPlaying;
    M_AutoPlay->setEnabled(!playing);
    M_Stop->setEnabled(playing);
    M_RandomOrder->setChecked(RandomOrder);
    M_Mute->setChecked(Mute);
    const ConfigIni& config = services_.app.config;
    const int speakTimes = config.read(keys::SpeakTimes);
    const int pause = config.read(keys::JGTime);
    M_Timers->setText(QStringLiteral("发音次数[%1]").arg(speakTimes));
    M_JGTimer->setText(QStringLiteral("间隔时间[%1]").arg(pause));
    M_Timers_Dec->setEnabled(speakTimes >= 2);
    M_JGTimer_Dec->setEnabled(pause >= 2);
}

void MiniWordWindow::popUpMenu(QPoint globalPos) {
    hint_->hideHint();
    applyMenuTheme(MiniForm_PopupMenu, services_.app.skin);
    MiniForm_PopupMenu->popup(globalPos);
}

void MiniWordWindow::lessonChosen(const QString& unit, const QString& lesson) {
    if (!isVisible())
        return;
    stopPlayback();
    MiniUnitName = unit;
    MiniLessonName = lesson;
    ConfigIni& config = services_.app.config;
    config.write(keys::kLesson.unitName, MiniUnitName);
    config.write(keys::kLesson.lesson, MiniLessonName);
    services_.state.autoPlaying = true;
    loadTimer_.start(1);
}

void MiniWordWindow::showHint() {
    hintTimer_.stop();
    if (!isVisible())
        return;
    const QPoint point(static_cast<int>(std::lround(width() * 5 / 7.0)),
                       static_cast<int>(std::lround(height() / 3.0)));
    hint_->showHint(mapToGlobal(point), QString::fromUtf8(kHintText), QString::fromUtf8(kHintTitle),
                    kHintShowMs, BalloonHint::Position::DownRight);
}

bool MiniWordWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The grip moves the borderless strip; a click anywhere else opens the menu.
        if (watched == sPanel2 && mouse->button() == Qt::LeftButton && windowHandle()) {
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
