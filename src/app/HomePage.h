#pragma once
// HomePage: MainPan, the home page of the work area — the title, five large buttons that start the most used
// frames through the navigation bar, and the contact lines of the publisher.

#include <QFrame>

#include <array>

class QLabel;
class QToolButton;

namespace yx {

enum class Picture;

class HomePage : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 806;
    static constexpr int kHeight = 628;
    static constexpr int kHomeButtons = 5;

    explicit HomePage(QWidget* parent = nullptr);

    QLabel* TitleLab() const { return titleLab_; }
    void setTitleShadowColour(const QColor& colour);
    // The home button whose ButtonClickFrame_BZ is `buttonClickFrame` (1–5).
    QToolButton* homeButton(int buttonClickFrame) const { return homeButtons_.at(buttonClickFrame - 1); }

signals:
    // A home button was clicked; `buttonClickFrame` is its ButtonClickFrame_BZ (1–5).
    void homeButtonClicked(int buttonClickFrame);

private:
    void addHomeButton(const char* name, QPoint pos, const QString& caption, int buttonClickFrame,
                       Picture picture);
    void addContactLines();

    QLabel* titleLab_ = nullptr;
    std::array<QToolButton*, kHomeButtons> homeButtons_{};
};

}  // namespace yx
