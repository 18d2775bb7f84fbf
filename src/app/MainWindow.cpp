/*
 * Builds the main window: a work area holding the home page and the hosted frame, the navigation
 * bar to its right and the status bar below. It wires them together. The FrameHost hides the home
 * page when a frame shows, a set-up lesson frame gets the lesson menu, and F12 anywhere in the
 * window clicks the home button through a 200 ms timer. Timers on the program clock drive the
 * elapsed-time display, the home hint and delayed clicks. The window state, skin colour and hint
 * counters are read at construction or first show, and written through guarded().
 */
#include "app/MainWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/HomePage.h"
#include "app/LessonMenu.h"
#include "app/StatusBar.h"
#include "core/Error.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/SharedState.h"
#include "review/ReviewRecorder.h"
#include "ui/BalloonHint.h"
#include "ui/BarFrame.h"
#include "ui/NavigationBar.h"
#include "ui/Placement.h"
#include "ui/Skin.h"

namespace yx {
namespace {

const QString kCaption = QStringLiteral("悦学—晨风教程「初级」v2.0");
const QString kExitQuestion = QStringLiteral("确认要退出『悦学—晨风教程「初级」』吗？");
const QString kHomeHintText = QStringLiteral("点击这里或按F12键，返回到首页（导航页面）！");
const QString kHintTitle = QStringLiteral("提示：");

// The outer size below which the window may not be made.
constexpr QSize kMinimumFrameSize(1010, 700);

// Shadow colour of the home page title for skin colours 0 … 4.
const QColor kTitleShadow[] = {QColor(54, 133, 252), QColor(255, 0, 255), QColor(0, 128, 0),
                               QColor(128, 0, 255), QColor(128, 128, 0)};

}  // namespace

// Timer intervals are 100 ms for the elapsed display, 1000 ms from a frame showing to the home
// hint, 100 ms for a pending bar click and 200 ms for F12. The elapsed timer starts only in
// windowShown.
MainWindow::MainWindow(FrameServices& services, const FrameRegistry& frames, LessonCatalog& catalog,
                       QWidget* parent)
    : QMainWindow(parent),
      context_(services.app),
      review_(services.review),
      state_(services.state),
      frames_(frames),
      elapsedTimer_(services.app.clock, 100, false),
      homeHintTimer_(services.app.clock, 1000),
      barButtonClickTimer_(services.app.clock, 100),
      homeKeyTimer_(services.app.clock, 200) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setFont(Skin::chineseFont(16));
    buildWindow();
    updateHomeButtons();

    // The host is made after buildWindow, so workArea_ already exists. placeWorkArea checks host_
    // for resize events that arrive before this line.
    host_ = new FrameHost(workArea_, frames_, services, this);
    // Every frame that shows restarts the hint timer; showHomeHint then decides whether the hint
    // is still wanted.
    connect(host_, &FrameHost::frameShowing, this, [this] {
        homePage_->hide();
        homeHintTimer_.start();
    });
    connect(host_, &FrameHost::frameSetUp, this, [this] {
        if (host_->currentKind()->lessonMenu)
            buildLessonMenu();
    });
    lessonMenu_ = new LessonMenu(
        catalog, context_.config, context_.skin, [this] { return currentLessonFrame(); }, this);

    elapsedTimer_.setCallback([this] { updateElapsedTime(); });
    homeHintTimer_.setCallback([this] { showHomeHint(); });
    barButtonClickTimer_.setCallback([this] { clickPendingBarButton(); });
    homeKeyTimer_.setCallback([this] { clickHomeButton(); });
    qApp->installEventFilter(this);  // key preview: F12 wherever the focus is

    startTick_ = context_.clock.tickCount();
    // The stored count is raised only while it is below 3, so after three starts it stays at 3.
    // state_ keeps the value that was read, before the increment.
    state_.hintShowCount = static_cast<qint16>(context_.config.read(settings::System::LessonHintShows));
    if (state_.hintShowCount < 3)
        guarded(
            [this] { context_.config.write(settings::System::LessonHintShows, state_.hintShowCount + 1); });
    // WindowState 0 gives a normal window and 1 a maximised one. Any other value leaves the state
    // as Qt set it.
    switch (context_.config.read(settings::System::WindowState)) {
        case 0:
            setWindowState(Qt::WindowNoState);
            break;
        case 1:
            setWindowState(Qt::WindowMaximized);
            break;
        default:
            break;
    }
}

MainWindow::~MainWindow() {
    qApp->removeEventFilter(this);
    // The judged callback captures this, so it is cleared before the window goes.
    if (review_)
        review_->setJudgedCallback({});
}

void MainWindow::buildWindow() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("MainClient"));
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* workArea = new QFrame(central);
    workArea->setObjectName(QStringLiteral("WorkAreaPan"));
    workArea->setFrameShape(QFrame::StyledPanel);
    workArea->setFrameShadow(QFrame::Sunken);
    workArea_ = workArea;
    workArea_->installEventFilter(this);
    homePage_ = new HomePage(workArea_);
    // Stretch 1 gives the work area all the width left beside the fixed-width navigation bar.
    row->addWidget(workArea_, 1);

    navigationBar_ = new NavigationBar(central);
    navigationBar_->setFixedWidth(kNavigationWidth);
    row->addWidget(navigationBar_);
    column->addLayout(row, 1);

    statusBar_ = new StatusBar(central);
    connect(statusBar_, &StatusBar::skinColourClicked, this, [this](int i) { colourButtonClicked(i); });
    connect(statusBar_->homeButton(), &QToolButton::clicked, this, [this] { showHomePage(); });
    column->addWidget(statusBar_);
    setCentralWidget(central);

    hint_ = new BalloonHint(context_.clock, this);
    hint_->setObjectName(QStringLiteral("CnHintWindow1"));
    fullScreenMenu_ = buildFullScreenMenu();
    buildNavigation();
    buildHomeButtons();
    showDueCount();
    // Each judgement of the review recorder refreshes the due count on the home page.
    if (review_)
        review_->setJudgedCallback([this] { showDueCount(); });

    // The designed client size is the first minimum; windowShown later lowers it to fit the outer
    // 1010 × 700.
    setMinimumSize(kClientWidth, kClientHeight);
    resize(kClientWidth, kClientHeight);
}

QMenu* MainWindow::buildFullScreenMenu() {
    // The items' handlers belong to the full-screen display, which connects them.
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("PopupMenu_FullScreen"));
    menu->addAction(QStringLiteral("自动播放"))->setObjectName(QStringLiteral("FullScreen_Menu_AutoPlay"));
    menu->addAction(QStringLiteral("停止播放"))->setObjectName(QStringLiteral("FullScreen_Menu_Stop"));
    menu->addSeparator()->setObjectName(QStringLiteral("FullScreen_Menu_Line01"));
    menu->addSeparator()->setObjectName(QStringLiteral("FullScreen_Menu_Line02"));
    menu->addAction(QStringLiteral("返回(ESC)"))->setObjectName(QStringLiteral("FullScreen_Menu_ESC"));
    return menu;
}

LessonFrame* MainWindow::currentLessonFrame() const {
    const FrameKind* kind = host_->currentKind();
    // qobject_cast gives null when the hosted frame is not a LessonFrame, even if its kind asks
    // for the lesson menu.
    return kind && kind->lessonMenu ? qobject_cast<LessonFrame*>(host_->currentFrame()) : nullptr;
}

void MainWindow::buildLessonMenu() {
    lessonMenu_->rebuild(fullScreenMenu_);
    if (LessonFrame* frame = currentLessonFrame()) {
        // UniqueConnection stops repeated calls for the same frame from connecting twice, which
        // would open the menu twice per click.
        connect(frame, &LessonFrame::lessonMenuRequested, lessonMenu_, &LessonMenu::popUp,
                Qt::UniqueConnection);
    }
}

void MainWindow::changeSkinColour(int index) {
    // Only an index that Skin::apply accepts reaches kTitleShadow, which has colours for indices 0
    // to 4. Any hosted frame is then told so that it can recolour what it draws itself.
    if (!context_.skin.apply(index))
        return;
    homePage_->setTitleShadowColour(kTitleShadow[index]);
    if (LearningFrame* frame = host_->currentFrame())
        frame->skinChanged();
}

void MainWindow::colourButtonClicked(int index) {
    changeSkinColour(index);
    // The colour takes effect before it is saved.
    guarded([this, index] { context_.config.write(settings::System::SkinColor, index); });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Spontaneous show events, such as the system restoring the window, are skipped. The set-up in
    // windowShown runs only for shows made by the program.
    if (!event->spontaneous())
        windowShown();
}

void MainWindow::windowShown() {
    // The minimum of 1010 × 700 is of the outer window; the client never has to grow beyond its designed
    // 1002 × 666 for it (a thin window frame would otherwise make it).
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    setMinimumSize((kMinimumFrameSize - frameExtra).boundedTo(QSize(kClientWidth, kClientHeight)));
    if (windowState() == Qt::WindowNoState)
        centreOnScreen();

    homePage_->title()->setText(QStringLiteral("晨风教程「初级」"));
    updateElapsedTime();
    elapsedTimer_.start();
    const int shown = context_.config.read(settings::System::HomeHintShows);
    homeHintShown_ = false;
    // A stored count of 0, 1 or 2 makes the hint wanted and counts this show. From 3 on the hint
    // stays off and the count stops growing.
    homeHintWanted_ = shown <= 2;
    if (homeHintWanted_)
        guarded([this, shown] { context_.config.write(settings::System::HomeHintShows, shown + 1); });
    // Applying the saved skin here also sets the title shadow and tells any hosted frame.
    changeSkinColour(context_.config.read(settings::System::SkinColor));
}

void MainWindow::hideEvent(QHideEvent* event) {
    hint_->hideHint();
    QMainWindow::hideEvent(event);
}

void MainWindow::updateElapsedTime() {
    statusBar_->setClockText(elapsedTimeText(startTick_, context_.clock.tickCount()));
}

void MainWindow::showHomeHint() {
    // The timer is stopped on its first tick, so it fires once per start. The hint points up-right
    // from the middle of the home button's bottom edge and appears at most once per show of the
    // window.
    homeHintTimer_.stop();
    if (homeHintShown_ || !homeHintWanted_)
        return;
    const QToolButton* home = statusBar_->homeButton();
    const QPoint point = home->mapToGlobal(QPoint(home->width() / 2, home->height()));
    hint_->showHint(point, kHomeHintText, kHintTitle, kHintShowMs, BalloonHint::Position::UpRight);
    homeHintShown_ = true;
}

void MainWindow::showHomePage() {
    hint_->hideHint();
    showDueCount();
    // With no frame hosted the home page is already showing. Only the hint, the due count and the
    // bar's buttons are then dealt with.
    if (host_->currentFrame()) {
        host_->closeCurrentFrame();
        homePage_->show();
    }
    if (currentBarFrame_)
        currentBarFrame_->releaseButtons();
}

void MainWindow::clickHomeButton() {
    homeKeyTimer_.stop();
    // Going through click() makes F12 take the same path as a mouse click on the home button.
    statusBar_->homeButton()->click();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == workArea_ && event->type() == QEvent::Resize) {
        placeWorkArea();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F12) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            homeKeyTimer_.start();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::placeWorkArea() {
    if (host_)
        host_->placeCurrentFrame();
    const QSize area = workArea_->size();
    // The home page keeps its fixed 806 × 628 size and is centred. For example, an area of 1000 ×
    // 660 puts it at (97, 16).
    homePage_->move(halfRoundedToEven(area.width() - homePage_->width()),
                    halfRoundedToEven(area.height() - homePage_->height()));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A window in the normal state is centred again on every resize while it is visible.
    if (windowState() == Qt::WindowNoState && isVisible())
        centreOnScreen();
}

void MainWindow::centreOnScreen() {
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect screenRect = s->geometry();
    const QSize outer = frameGeometry().size();
    // Centres the outer frame, title bar included, on the screen the window is on.
    move(screenRect.x() + (screenRect.width() - outer.width()) / 2,
         screenRect.y() + (screenRect.height() - outer.height()) / 2);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // The close is refused unless the learner confirms it. The window state is saved first, even
    // when the answer is no, and a minimised window does not overwrite the saved state.
    event->ignore();
    if (!isMinimized())
        guarded([this] { context_.config.write(settings::System::WindowState, isMaximized() ? 1 : 0); });
    if (!context_.prompts.question(kExitQuestion))
        return;
    LessonMenu::removeFromFullScreenMenu(fullScreenMenu_);
    // The frame goes through the host's clean-up, with its declared steps, before the timers stop
    // and the close is accepted.
    host_->closeCurrentFrame();
    for (Timer* t : {&elapsedTimer_, &homeHintTimer_, &barButtonClickTimer_, &homeKeyTimer_})
        t->stop();
    hint_->hideHint();
    event->accept();
}

}  // namespace yx
