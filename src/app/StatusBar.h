#pragma once
// StatusBar: the bar at the foot of the main window — the greeting, the five skin-colour buttons, the
// clock of the time since the program started and the home button "首页[12]".

#include <QFrame>
#include <cstdint>

class QLabel;
class QToolButton;

namespace yx {

// "时间［hh:mm:ss］" for the whole seconds between two readings of the 32-bit tick counter; the difference is
// taken modulo 2^32, so a wrap of the counter does not matter. Hours past 99 are written in full.
QString elapsedTimeText(std::uint32_t startTick, std::uint32_t nowTick);

class StatusBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    explicit StatusBar(QWidget* parent = nullptr);

    QToolButton* homeButton() const { return homeButton_; }
    void setClockText(const QString& text);

signals:
    void skinColourClicked(int index);

private:
    QLabel* panel(int width, Qt::Alignment alignment);

    QLabel* clock_ = nullptr;
    QToolButton* homeButton_ = nullptr;
};

}  // namespace yx
