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

// Shadow colour of TitleLab for skin colours 0 … 4.
const QColor kTitleShadow[] = {QColor(54, 133, 252), QColor(255, 0, 255), QColor(0, 128, 0),
                               QColor(128, 0, 255), QColor(128, 128, 0)};

}  // namespace

MainWindow::MainWindow(FrameServices& services, const FrameRegistry& frames, LessonCatalog& catalog,
                       QWidget* parent)
    : QMainWindow(parent),
      context_(services.app),
      state_(services.state),
      frames_(frames),
      elapsedTimer_(services.app.clock, 100, false),
      homeHintTimer_(services.app.clock, 1000),
      buttonClickTimer_(services.app.clock, 100),
      homeKeyTimer_(services.app.clock, 200) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setFont(Skin::chineseFont(16));
    buildWindow();
    updateHomeButtons();

    host_ = new FrameHost(workAreaPan_, frames_, services, this);
    connect(host_, &FrameHost::frameShowing, this, [this] {
        mainPan_->hide();
        homeHintTimer_.start();
    });
    connect(host_, &FrameHost::lessonFrameSetUp, this, [this] { InitLesson_Menu(); });
    lessonMenu_ = new LessonMenu(
        catalog, context_.config, context_.skin, [this] { return currentLessonFrame(); }, this);

    elapsedTimer_.setCallback([this] { updateElapsedTime(); });
    homeHintTimer_.setCallback([this] { showHomeHint(); });
    buttonClickTimer_.setCallback([this] { clickPendingBarButton(); });
    homeKeyTimer_.setCallback([this] { clickHomeButton(); });
    qApp->installEventFilter(this);  // key preview: F12 wherever the focus is

    // FormCreate.
    Old_Time = context_.clock.tickCount();
    state_.hintShowCount = static_cast<qint16>(context_.config.read(settings::System::Hint_TS));
    if (state_.hintShowCount < 3)
        guarded([this] { context_.config.write(settings::System::Hint_TS, state_.hintShowCount + 1); });
    switch (context_.config.read(settings::System::MyFormState)) {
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
    workAreaPan_ = workArea;
    workAreaPan_->installEventFilter(this);
    mainPan_ = new HomePage(workAreaPan_);
    connect(mainPan_, &HomePage::homeButtonClicked, this, [this](int bz) { homeButtonClicked(bz); });
    row->addWidget(workAreaPan_, 1);

    navigationBar_ = new NavigationBar(central);
    navigationBar_->setFixedWidth(kNavigationWidth);
    row->addWidget(navigationBar_);
    column->addLayout(row, 1);

    statusBar_ = new StatusBar(central);
    connect(statusBar_, &StatusBar::skinColourClicked, this, [this](int i) { colourButtonClick(i); });
    connect(statusBar_->homeButton(), &QToolButton::clicked, this, [this] { showHomePage(); });
    column->addWidget(statusBar_);
    setCentralWidget(central);

    hint_ = new BalloonHint(context_.clock, this);
    hint_->setObjectName(QStringLiteral("CnHintWindow1"));
    popupMenuFullScreen_ = buildFullScreenMenu();
    buildNavigation();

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
    return kind && kind->lessonMenu ? qobject_cast<LessonFrame*>(host_->CurrentFrame) : nullptr;
}

void MainWindow::InitLesson_Menu() {
    lessonMenu_->rebuild(popupMenuFullScreen_);
    if (LessonFrame* frame = currentLessonFrame()) {
        connect(frame, &LessonFrame::lessonMenuRequested, lessonMenu_, &LessonMenu::popUp,
                Qt::UniqueConnection);
    }
}

void MainWindow::ChangeSkinColor(int skinColor) {
    if (!context_.skin.apply(skinColor))
        return;
    mainPan_->setTitleShadowColour(kTitleShadow[skinColor]);
    if (host_->CurrentFrame)
        host_->CurrentFrame->skinChanged();
}

void MainWindow::colourButtonClick(int index) {
    ChangeSkinColor(index);
    guarded([this, index] { context_.config.write(settings::System::SkinColor, index); });
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void MainWindow::FormShow() {
    // The minimum of 1010 × 700 is of the outer window; the client never has to grow beyond its designed
    // 1002 × 666 for it (a thin window frame would otherwise make it).
    const QSize frameExtra = frameGeometry().size() - geometry().size();
    setMinimumSize((kMinimumFrameSize - frameExtra).boundedTo(QSize(kClientWidth, kClientHeight)));
    if (windowState() == Qt::WindowNoState)
        centreOnScreen();

    mainPan_->TitleLab()->setText(QStringLiteral("晨风教程「初级」"));
    updateElapsedTime();
    elapsedTimer_.start();
    const int shown = context_.config.read(settings::System::FirstPageTS);
    FirstPageOnlyOne = true;
    FirstPage_BZ = shown <= 2;
    if (FirstPage_BZ)
        guarded([this, shown] { context_.config.write(settings::System::FirstPageTS, shown + 1); });
    ChangeSkinColor(context_.config.read(settings::System::SkinColor));
}

void MainWindow::hideEvent(QHideEvent* event) {
    hint_->hideHint();
    QMainWindow::hideEvent(event);
}

void MainWindow::updateElapsedTime() {
    statusBar_->setClockText(elapsedTimeText(Old_Time, context_.clock.tickCount()));
}

void MainWindow::showHomeHint() {
    homeHintTimer_.stop();
    if (!(FirstPageOnlyOne && FirstPage_BZ))
        return;
    const QToolButton* home = statusBar_->homeButton();
    const QPoint point = home->mapToGlobal(QPoint(home->width() / 2, home->height()));
    hint_->showHint(point, kHomeHintText, kHintTitle, kHintShowMs, BalloonHint::Position::UpRight);
    FirstPageOnlyOne = false;
}

void MainWindow::showHomePage() {
    hint_->hideHint();
    if (host_->CurrentFrame) {
        host_->destroyFrame(host_->CurrentFrame);
        mainPan_->show();
    }
    if (currentBarFrame_)
        currentBarFrame_->releaseButtons();
}

void MainWindow::clickHomeButton() {
    homeKeyTimer_.stop();
    statusBar_->homeButton()->click();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == workAreaPan_ && event->type() == QEvent::Resize) {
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
    const QSize area = workAreaPan_->size();
    mainPan_->move(halfRoundedToEven(area.width() - mainPan_->width()),
                   halfRoundedToEven(area.height() - mainPan_->height()));
}

void MainWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (windowState() == Qt::WindowNoState && isVisible())
        centreOnScreen();
}

void MainWindow::centreOnScreen() {
    const QScreen* s = screen();
    if (!s)
        return;
    const QRect screenRect = s->geometry();
    const QSize outer = frameGeometry().size();
    move(screenRect.x() + (screenRect.width() - outer.width()) / 2,
         screenRect.y() + (screenRect.height() - outer.height()) / 2);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (!isMinimized())
        guarded([this] { context_.config.write(settings::System::MyFormState, isMaximized() ? 1 : 0); });
    if (!context_.prompts.question(kExitQuestion))
        return;
    LessonMenu::removeFromFullScreenMenu(popupMenuFullScreen_);
    if (host_->OldFrame)
        host_->destroyFrame(host_->OldFrame);
    host_->destroyFrame(host_->CurrentFrame);
    for (Timer* t : {&elapsedTimer_, &homeHintTimer_, &buttonClickTimer_, &homeKeyTimer_})
        t->stop();
    hint_->hideHint();
    event->accept();
}

}  // namespace yx
