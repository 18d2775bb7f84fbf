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
class StatusBar;
struct BarButtonSpec;
struct FrameServices;
struct SharedState;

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
    // Makes the navigation button of dialog `name` ("MiniForm", "MP3OutForm", "SetupForm") show it.
    void setDialog(const QString& name, std::function<void()> show) {
        dialogs_[name] = std::move(show);
        updateHomeButtons();
    }

    QWidget* workArea() const { return workAreaPan_; }
    FrameHost& host() { return *host_; }
    LearningFrame* CurrentFrame() const { return host_->CurrentFrame; }
    BarFrame* CurrentBarFrame() const { return currentBarFrame_; }
    int BarGroup() const { return host_->BarGroup; }
    QMenu* PopupMenu_FullScreen() const { return popupMenuFullScreen_; }
    LessonMenu& lessonMenu() { return *lessonMenu_; }
    NavigationBar* navigationBar() const { return navigationBar_; }
    BalloonHint* CnHintWindow1() const { return hint_; }

    void ChangeSkinColor(int skinColor);
    void InitLesson_Menu();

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
    QWidget* createBarFrame(int item);
    void connectBarButton(QToolButton* button, const BarButtonSpec& definition);
    // True when the bar button leads somewhere in this program (its frame or dialog exists).
    bool isAvailable(const BarButtonSpec& definition) const;
    // A home button can be pressed only when the bar button it clicks leads somewhere.
    void updateHomeButtons();
    LessonFrame* currentLessonFrame() const;
    void centreOnScreen();

    // Handlers.
    void FormShow();
    void updateElapsedTime();
    void showHomeHint();
    void showHomePage();
    void clickHomeButton();
    void homeButtonClicked(int buttonClickFrame);
    void clickPendingBarButton();
    void BarFrameCreated(int item, QWidget* barFrame);
    void BarFrameFreed(QWidget* barFrame);
    void placeWorkArea();
    void colourButtonClick(int index);
    void helpClick();

    AppContext& context_;
    SharedState& state_;
    const FrameRegistry& frames_;

    QWidget* workAreaPan_ = nullptr;
    HomePage* mainPan_ = nullptr;
    StatusBar* statusBar_ = nullptr;
    NavigationBar* navigationBar_ = nullptr;
    BalloonHint* hint_ = nullptr;
    QMenu* popupMenuFullScreen_ = nullptr;
    FrameHost* host_ = nullptr;
    LessonMenu* lessonMenu_ = nullptr;
    BarFrame* currentBarFrame_ = nullptr;
    QPointer<QDialog> aboutBox_;
    QMap<QString, std::function<void()>> dialogs_;

    Timer elapsedTimer_;
    Timer homeHintTimer_;
    Timer buttonClickTimer_;
    Timer homeKeyTimer_;

    bool FirstPage_BZ = false;
    bool FirstPageOnlyOne = true;
    std::uint32_t Old_Time = 0;
    int ButtonClickFrame_BZ = 0;
};

}  // namespace yx
