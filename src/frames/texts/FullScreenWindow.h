#pragma once
// FullScreenWindow ("浏览记忆全屏"): the full-screen display of the word learning frame (learnState 1) and
// the text reading frame (learnState 9). Black, borderless, on top of every window, it shows the lesson in a
// thin top bar, the current Japanese and Chinese lines in large white type and, at the bottom, "<", a play
// button over the position "n/m" and ">". It steers its host (FullScreenHost) by commands, answers
// Enter / Right, Left, Space and Esc, and carries the main window's full-screen context menu, whose
// "自动播放", "停止播放" and "返回(ESC)" it handles. One instance lives for the whole run; closing hides it.

#include <QWidget>

#include "frames/common/FullScreenDisplay.h"

class QAction;
class QLabel;
class QMenu;
class QToolButton;

namespace yx {

class FitLineLabel;
struct FrameServices;

class FullScreenWindow : public QWidget, public FullScreenDisplay {
    Q_OBJECT
public:
    static constexpr int kLessonBarHeight = 36;
    static constexpr int kControlBarHeight = 85;
    static constexpr int kGroupWidth = 280;
    static constexpr int kGroupHeight = 83;
    static constexpr int kStripWidth = 20;

    // `contextMenu` is the main window's full-screen menu. The window puts itself into services.fullScreen
    // and takes itself out again when it goes.
    FullScreenWindow(FrameServices& services, QMenu* contextMenu, QWidget* parent = nullptr);
    ~FullScreenWindow() override;

    // FullScreenDisplay
    bool isShowing() const override { return isVisible(); }
    void showDisplay() override;
    void setLessonText(const QString& lesson) override;
    void setLines(const QString& japanese, const QString& chinese) override;
    void setAccent(const KanaAccent& accent) override;
    void setPosition(const QString& position) override;
    void focusDisplay() override;
    void stopPlayback() override;

    // The menu items "自动播放", "停止播放" and "返回(ESC)".
    void startPlaybackFromMenu();
    void stopPlaybackFromMenu();
    void closeFromMenu();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanels();
    QWidget* buildButtonGroup();
    QWidget* panel(const char* name, QWidget* parent);
    // One of the two large centred lines, scaled down to fit its panel.
    FitLineLabel* lineLabel(QWidget* parent, const char* name, const QFont& font);
    // Shows the display filled from the host.
    void showFilled();
    void playClicked();
    void previousClicked();
    void nextClicked();
    // Lays the panels out over the window's size and centres the button group.
    void layOut();
    // The host while learnState is 1 or 9, else null.
    FullScreenHost* host() const;
    QAction* menuItem(const char* name) const;
    // The menu's two playback items follow whether the host plays.
    void updateMenu(bool playing);
    void applicationDeactivated();

    FrameServices& services_;
    QMenu* menu_;
    // The panel under everything, the top bar, the areas of the two lines and the bottom bar.
    QWidget* workPanel_ = nullptr;
    QWidget* lessonBar_ = nullptr;
    QWidget* japanesePanel_ = nullptr;
    QWidget* chinesePanel_ = nullptr;
    QWidget* controlBar_ = nullptr;
    // The buttons and the position, centred in the bottom bar.
    QWidget* buttonGroup_ = nullptr;

    QLabel* lessonLabel_ = nullptr;
    FitLineLabel* japaneseLine_ = nullptr;
    FitLineLabel* chineseLine_ = nullptr;
    QLabel* positionLabel_ = nullptr;  // "n/m"
    QToolButton* playButton_ = nullptr;
    QToolButton* previousButton_ = nullptr;  // "<"
    QToolButton* nextButton_ = nullptr;      // ">"
};

}  // namespace yx
