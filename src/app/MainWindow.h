#pragma once
// MainWindow: the main window. It shows the home page, carries the navigation bar on its right and the status
// bar at its foot, and hosts one learning frame at a time in its work area (through FrameHost). It owns the
// lesson menu, the full-screen context menu, the skin colour scheme and the home-page hint, and it sets the
// receiver of automatic playback in the shared state.

#include <QDialog>
#include <QMainWindow>
#include <QMap>
#include <QPointer>
#include <functional>
#include <optional>
#include <vector>

#include "app/BarItems.h"
#include "app/FrameHost.h"
#include "core/Clock.h"
#include "frames/common/AppContext.h"

class QMenu;
class QToolButton;

namespace yx {

class BalloonHint;
class BarFrame;
class HomePage;
class LessonCatalog;
class LessonFrame;
class LessonMenu;
class NavigationBar;
class ReviewRecorder;
class StatusBar;
struct FrameServices;
struct SharedState;

// A navigation button: a frame's declared button, or one of the bar's other buttons.
struct NavigationButton {
    int item = 0;  // navigation item
    int position = 0;
    QString name;  // object name, BarButton1 …
    QString caption;
    Picture picture = Picture::WordLearn;
    const FrameKind* frame = nullptr;      // the frame it opens, or
    const BarButtonSpec* other = nullptr;  // what else it does
    QString homeButtonName;                // the home button that clicks it, if any
    QPoint homeTopLeft;
};

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 1002;
    static constexpr int kClientHeight = 666;
    static constexpr int kNavigationWidth = 188;
    static constexpr int kHintShowMs = 5000;

    MainWindow(FrameServices& services, const FrameRegistry& frames, LessonCatalog& catalog,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    // Wiring of the services and windows that live beside the main window.
    void setCleanUpHooks(FrameCleanUpHooks hooks) { host_->setCleanUpHooks(std::move(hooks)); }
    void setAboutBox(QDialog* aboutBox) { aboutBox_ = aboutBox; }
    // Makes the navigation button of `dialog` show it.
    void setDialog(BarDialog dialog, std::function<void()> show) {
        dialogs_[dialog] = std::move(show);
        updateHomeButtons();
    }

    QWidget* workArea() const { return workArea_; }
    FrameHost& host() { return *host_; }
    LearningFrame* currentFrame() const { return host_->currentFrame(); }
    BarFrame* currentBarFrame() const { return currentBarFrame_; }
    NavigationItem activeItem() const { return host_->activeItem(); }
    QMenu* fullScreenMenu() const { return fullScreenMenu_; }
    LessonMenu& lessonMenu() { return *lessonMenu_; }
    NavigationBar* navigationBar() const { return navigationBar_; }
    BalloonHint* hint() const { return hint_; }

    // Recolours the window and the hosted frame in skin colour `index` (0–4; others change nothing).
    void changeSkinColour(int index);
    // Builds the lesson menu for the hosted lesson frame and the full-screen menu.
    void buildLessonMenu();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void buildNavigation();
    QMenu* buildFullScreenMenu();
    void buildHomeButtons();
    QWidget* createBarFrame(int item);
    // The buttons of item `item`'s bar: its frames' declared buttons and its other buttons, top to bottom.
    std::vector<NavigationButton> barButtons(int item) const;
    void connectBarButton(QToolButton* button, const NavigationButton& definition);
    // True when the button leads somewhere in this program (its frame can be made or its dialog exists).
    bool isAvailable(const NavigationButton& definition) const;
    // A home button can be pressed only when the bar button it clicks leads somewhere.
    void updateHomeButtons();
    LessonFrame* currentLessonFrame() const;
    void centreOnScreen();

    // Handlers.
    void windowShown();
    void updateElapsedTime();
    void showHomeHint();
    void showHomePage();
    void clickHomeButton();
    void homeButtonClicked(const NavigationButton& target);
    void clickPendingBarButton();
    void barFrameCreated(int item, QWidget* barFrame);
    void barFrameFreed(QWidget* barFrame);
    void placeWorkArea();
    void colourButtonClicked(int index);
    void openHelp();
    // Shows the number of review cards due today on the home page and on the buttons declared to show it.
    void showDueCount();

    AppContext& context_;
    ReviewRecorder* review_;
    SharedState& state_;
    const FrameRegistry& frames_;

    QWidget* workArea_ = nullptr;
    HomePage* homePage_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    NavigationBar* navigationBar_ = nullptr;
    BalloonHint* hint_ = nullptr;
    QMenu* fullScreenMenu_ = nullptr;
    FrameHost* host_ = nullptr;
    LessonMenu* lessonMenu_ = nullptr;
    BarFrame* currentBarFrame_ = nullptr;
    QPointer<QDialog> aboutBox_;
    QMap<BarDialog, std::function<void()>> dialogs_;
    // Home buttons and the bar buttons they click.
    std::vector<std::pair<QToolButton*, NavigationButton>> homeButtons_;
    // The bar button a home button asked for, clicked once its bar is open; cleared by a click on a title.
    std::optional<NavigationButton> pendingBarButton_;

    Timer elapsedTimer_;
    Timer homeHintTimer_;
    Timer barButtonClickTimer_;  // the pending bar button is clicked 100 ms after its bar opens
    Timer homeKeyTimer_;         // F12 clicks the home button 200 ms later

    bool homeHintWanted_ = false;  // the home hint belongs to the program's first three starts
    bool homeHintShown_ = false;   // and shows once per start
    std::uint32_t startTick_ = 0;
};

}  // namespace yx
