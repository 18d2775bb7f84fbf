#pragma once
// HomePage: the home page of the work area — the title, the large buttons that start the most used frames
// through the navigation bar (the main window adds them from the declarations), and the contact lines of the
// publisher.

#include <QFrame>

class QLabel;
class QToolButton;

namespace yx {

enum class Picture;

class HomePage : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 806;
    static constexpr int kHeight = 628;
    explicit HomePage(QWidget* parent = nullptr);

    QLabel* title() const { return title_; }
    void setTitleShadowColour(const QColor& colour);
    // Adds a large button with `caption` and `picture` at `topLeft`, found by its object name `name`.
    QToolButton* addHomeButton(const QString& name, QPoint topLeft, const QString& caption, Picture picture);
    // Shows the number of review cards due today ("DueTodayLabel"); negative hides it (no review kept).
    void setDueCount(int count);
    QLabel* dueLabel() const { return dueLabel_; }

private:
    void addContactLines();

    QLabel* title_ = nullptr;
    QLabel* dueLabel_ = nullptr;
};

}  // namespace yx
