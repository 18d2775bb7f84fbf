/*
 * Shows the word or text being studied across the whole primary screen, in a frameless window that
 * stays on top. The text comes from the page registered as services_.fullScreenHost: the lesson,
 * the Japanese and Chinese lines, the accent and the position. That page counts as host only while
 * the learn state is word browsing or text reading. Buttons, keys and the shared context menu pass
 * commands back to it. The window registers itself in services_.fullScreen. Its panels and labels
 * send double-clicks and context-menu requests here through event filters.
 */
#include "frames/texts/FullScreenWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QSlider>
#include <QToolButton>

#include <cmath>

#include "content/WorkingTable.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/SharedState.h"
#include "frames/common/WordDisplay.h"
#include "frames/texts/FitLineLabel.h"
#include "frames/texts/TextReadingFrame.h"
#include "ui/BalloonHint.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Each 79-pixel arrow button is placed at (1, 1) inside its 81-pixel square, which leaves a
// 1-pixel margin on every side.
constexpr int kSquare = 81;  // the black panel of "<" and ">"
constexpr int kSquareButton = 79;
constexpr int kMiddleWidth = 116;
constexpr int kPlayButton = 36;
constexpr int kPlayImage = 24;
constexpr int kPositionHeight = 35;

// The picture of the play button: a white triangle in a ring.
QPixmap playPicture() {
    QPixmap pixmap(kPlayImage, kPlayImage);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 2));
    // The ring is inset 1.5 pixels and drawn with a 2-pixel pen, so it stays inside the 24-pixel
    // picture.
    p.drawEllipse(QRectF(1.5, 1.5, kPlayImage - 3.0, kPlayImage - 3.0));
    QPainterPath arrow;
    arrow.moveTo(9.5, 6.5);
    arrow.lineTo(17.5, 12);
    arrow.lineTo(9.5, 17.5);
    arrow.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return pixmap;
}

QToolButton* arrowButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf8(caption));
    button->setFont(Skin::chineseFont(73, true));
    button->setGeometry(1, 1, kSquareButton, kSquareButton);
    button->setAutoRaise(true);
    return button;
}

}  // namespace

FullScreenWindow::FullScreenWindow(FrameServices& services, QMenu* contextMenu, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      services_(services),
      menu_(contextMenu) {
    setObjectName(QStringLiteral("FullScreenForm"));
    setWindowTitle(QStringLiteral("浏览记忆全屏"));
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet(
        QStringLiteral("#FullScreenForm, #FullScreenForm QWidget { background: black; color: white; }"
                       "#FullScreenForm QToolButton { border: none; }"
                       "#FullScreenForm QToolButton:hover { background: #262626; }"
                       "#FullScreenForm QToolButton:disabled { color: #555555; }"));
    buildPanels();
    // Every child gives up the focus, so the keys always reach keyPressEvent on the window.
    for (QWidget* child : findChildren<QWidget*>())
        child->setFocusPolicy(Qt::NoFocus);

    if (menu_) {
        // The menu's actions are found by object name, so the menu must carry actions with these
        // names.
        connect(menuItem("FullScreen_Menu_AutoPlay"), &QAction::triggered, this,
                [this] { startPlaybackFromMenu(); });
        connect(menuItem("FullScreen_Menu_Stop"), &QAction::triggered, this,
                [this] { stopPlaybackFromMenu(); });
        connect(menuItem("FullScreen_Menu_ESC"), &QAction::triggered, this, [this] { closeFromMenu(); });
    }
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state != Qt::ApplicationActive)
            applicationDeactivated();
    });
    // Registers this window as the shared full-screen display. The destructor clears the
    // registration only if it still points here.
    services_.fullScreen = this;
}

FullScreenWindow::~FullScreenWindow() {
    if (services_.fullScreen == this)
        services_.fullScreen = nullptr;
}

QWidget* FullScreenWindow::panel(const char* name, QWidget* parent) {
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    // The filter routes double-clicks and context-menu requests on this panel to eventFilter.
    w->installEventFilter(this);
    return w;
}

FitLineLabel* FullScreenWindow::lineLabel(QWidget* parent, const char* name, const QFont& font) {
    auto* label = new FitLineLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->installEventFilter(this);
    return label;
}

void FullScreenWindow::buildPanels() {
    workPanel_ = panel("WorkPanel", this);
    lessonBar_ = panel("LessonPanel", workPanel_);
    lessonLabel_ = new QLabel(lessonBar_);
    lessonLabel_->setObjectName(QStringLiteral("LessonLabel"));
    lessonLabel_->setFont(Skin::chineseFont(16));
    lessonLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lessonLabel_->installEventFilter(this);
    // The unnamed side panels are found again by object name in layOut, so these names must stay
    // as they are.
    panel("sPanel2", lessonBar_);

    japanesePanel_ = panel("LearnPanel", workPanel_);
    panel("sPanel5", japanesePanel_);
    japaneseLine_ = lineLabel(japanesePanel_, "LL_DispLabel", Skin::japaneseFont(37));

    chinesePanel_ = panel("ChinesePanel", workPanel_);
    panel("sPanel6", chinesePanel_);
    chineseLine_ = lineLabel(chinesePanel_, "LL_ChineseLabel", Skin::chineseFont(37));

    controlBar_ = panel("CtrlPanel", workPanel_);
    buttonGroup_ = buildButtonGroup();
}

QWidget* FullScreenWindow::buildButtonGroup() {
    auto* group = new QWidget(controlBar_);
    group->setObjectName(QStringLiteral("sPanel1"));
    group->resize(kGroupWidth, kGroupHeight);

    auto* left = new QWidget(group);
    left->setObjectName(QStringLiteral("sPanel3"));
    left->setGeometry(0, 1, kSquare, kSquare);
    previousButton_ = arrowButton(left, "sSpeedButton2", "<");

    playButton_ = new QToolButton(group);
    playButton_->setObjectName(QStringLiteral("sSpeedButton1"));
    playButton_->setIcon(QIcon(playPicture()));
    playButton_->setIconSize(QSize(kPlayImage, kPlayImage));
    playButton_->setAutoRaise(true);
    // Centres the play button in the middle part of the group: x = 81 + (116 − 36) / 2 = 121.
    playButton_->setGeometry(kSquare + (kMiddleWidth - kPlayButton) / 2, 6, kPlayButton, kPlayButton);

    positionLabel_ = new QLabel(group);
    positionLabel_->setObjectName(QStringLiteral("LL_JLabel"));
    positionLabel_->setFont(Skin::latinFont(19));
    positionLabel_->setAlignment(Qt::AlignCenter);
    // The position label fills the bottom kPositionHeight pixels of the group's middle part.
    positionLabel_->setGeometry(kSquare, kGroupHeight - kPositionHeight, kMiddleWidth, kPositionHeight);

    auto* right = new QWidget(group);
    right->setObjectName(QStringLiteral("sPanel4"));
    right->setGeometry(kGroupWidth - kSquare, 1, kSquare, kSquare);
    nextButton_ = arrowButton(right, "sSpeedButton3", ">");

    connect(playButton_, &QToolButton::clicked, this, [this] { playClicked(); });
    connect(previousButton_, &QToolButton::clicked, this, [this] { previousClicked(); });
    connect(nextButton_, &QToolButton::clicked, this, [this] { nextClicked(); });
    return group;
}

void FullScreenWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOut();
}

void FullScreenWindow::layOut() {
    const int w = width();
    const int h = height();
    workPanel_->setGeometry(rect());
    lessonBar_->setGeometry(0, 0, w, kLessonBarHeight);
    lessonLabel_->setGeometry(0, 0, w - kStripWidth, kLessonBarHeight);
    lessonBar_->findChild<QWidget*>(QStringLiteral("sPanel2"))
        ->setGeometry(w - kStripWidth, 0, kStripWidth, kLessonBarHeight);

    // The Japanese area takes half of what lies below the top bar.
    const int learnHeight = static_cast<int>(std::lround((h - kLessonBarHeight) * 0.5));
    const int chineseHeight = std::max(0, h - kLessonBarHeight - learnHeight - kControlBarHeight);
    japanesePanel_->setGeometry(0, kLessonBarHeight, w, learnHeight);
    chinesePanel_->setGeometry(0, kLessonBarHeight + learnHeight, w, chineseHeight);
    controlBar_->setGeometry(0, h - kControlBarHeight, w, kControlBarHeight);
    const int lineWidth = std::max(0, w - 2 * kStripWidth);
    japanesePanel_->findChild<QWidget*>(QStringLiteral("sPanel5"))
        ->setGeometry(0, 0, kStripWidth, learnHeight);
    japaneseLine_->setGeometry(kStripWidth, 0, lineWidth, learnHeight);
    chinesePanel_->findChild<QWidget*>(QStringLiteral("sPanel6"))
        ->setGeometry(0, 0, kStripWidth, chineseHeight);
    chineseLine_->setGeometry(kStripWidth, 0, lineWidth, chineseHeight);

    // The button group stays centred.
    buttonGroup_->move(static_cast<int>(std::lround((w - kGroupWidth) / 2.0)), 1);
}

void FullScreenWindow::showDisplay() {
    showFilled();
}

void FullScreenWindow::showFilled() {
    // Without a primary screen, the window keeps its current geometry.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    show();
    raise();
    focusDisplay();
    // Hint balloons of the windows below would float over the display.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* balloon = qobject_cast<BalloonHint*>(window); balloon && balloon->isVisible())
            balloon->hideHint();
    }

    // Without a host, the labels keep their earlier text.
    if (const FullScreenHost* shown = host()) {
        setLessonText(shown->fullScreenLesson());
        setLines(shown->fullScreenJapanese(), shown->fullScreenChinese());
        setAccent(shown->fullScreenAccent());
        setPosition(shown->fullScreenPosition());
    }
    // The menu follows the shared auto-play flag, because playback may have started on the page
    // before the display was shown.
    updateMenu(services_.state.autoPlaying);
}

void FullScreenWindow::setLessonText(const QString& lesson) {
    lessonLabel_->setText(lesson);
}

void FullScreenWindow::setLines(const QString& japanese, const QString& chinese) {
    japaneseLine_->setText(japanese);
    chineseLine_->setText(chinese);
}

void FullScreenWindow::setAccent(const KanaAccent& accent) {
    japaneseLine_->setAccent(accent);
}

void FullScreenWindow::setPosition(const QString& position) {
    positionLabel_->setText(position);
}

void FullScreenWindow::focusDisplay() {
    activateWindow();
    setFocus();
}

void FullScreenWindow::stopPlayback() {
    stopPlaybackFromMenu();
}

FullScreenHost* FullScreenWindow::host() const {
    const LearnState state = services_.state.learnState;
    // Outside these two states there is no host, so buttons, keys and the menu's start command do
    // nothing.
    if (state != LearnState::WordBrowse && state != LearnState::TextReading)
        return nullptr;
    return services_.fullScreenHost;
}

QAction* FullScreenWindow::menuItem(const char* name) const {
    return menu_->findChild<QAction*>(QLatin1String(name));
}

void FullScreenWindow::updateMenu(bool playing) {
    if (!menu_)
        return;
    // Start is enabled only while nothing plays, and stop only while something plays.
    menuItem("FullScreen_Menu_AutoPlay")->setEnabled(!playing);
    menuItem("FullScreen_Menu_Stop")->setEnabled(playing);
}

void FullScreenWindow::playClicked() {
    if (FullScreenHost* shown = host())
        shown->playCurrentOnce();
}

void FullScreenWindow::previousClicked() {
    if (FullScreenHost* shown = host())
        shown->showPrevious();
}

void FullScreenWindow::nextClicked() {
    if (FullScreenHost* shown = host())
        shown->showNext();
}

void FullScreenWindow::startPlaybackFromMenu() {
    FullScreenHost* shown = host();
    // Without a host, the menu stays as it is.
    if (!shown)
        return;
    shown->startAutoPlay();
    updateMenu(true);
}

// Stopping acts on the page that hosts the display whatever the learn state.
void FullScreenWindow::stopPlaybackFromMenu() {
    FullScreenHost* shown = services_.fullScreenHost;
    if (!shown)
        return;
    shown->stopAutoPlay();
    updateMenu(false);
}

void FullScreenWindow::closeFromMenu() {
    // The display is hidden only if a host page is registered.
    if (services_.fullScreenHost)
        hide();
}

void FullScreenWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Right:
            // click() does nothing on a disabled button, so a key cannot go past the first or last
            // item if the host has disabled that arrow.
            nextButton_->click();
            break;
        case Qt::Key_Left:
            previousButton_->click();
            break;
        case Qt::Key_Space:
            // During auto play, Space does not start a single playback on top of it.
            if (!services_.state.autoPlaying)
                playButton_->click();
            break;
        case Qt::Key_Escape:
            hide();
            break;
        default:
            // Unhandled keys go to QWidget and return without being accepted here.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void FullScreenWindow::mouseDoubleClickEvent(QMouseEvent*) {
    hide();
}

bool FullScreenWindow::eventFilter(QObject* watched, QEvent* event) {
    // A double-click on any filtered panel or label closes the display, and the event goes no
    // further.
    if (event->type() == QEvent::MouseButtonDblClick) {
        hide();
        return true;
    }
    // The menu pops up over the labels and over the small panels. For the work panel, the two text
    // panels and the lesson bar, the event is left to QWidget's filter.
    if (event->type() == QEvent::ContextMenu && menu_ && watched != workPanel_ && watched != japanesePanel_ &&
        watched != chinesePanel_ && watched != lessonBar_) {
        menu_->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FullScreenWindow::applicationDeactivated() {
    // Only while showing: a hidden display must not take the focus from the desktop's other programs.
    if (isShowing())
        activateWindow();
}

}  // namespace yx
