#pragma once
// BarFrame: the content of one navigation item — a scroll box of large flat buttons stacked from the top,
// each with its picture above its caption. In a grouped bar the button clicked last stays pressed (and is
// scrolled into view) until another one is clicked or the bar is released.

#include <QFrame>
#include <QIcon>

class QButtonGroup;
class QScrollArea;
class QToolButton;
class QVBoxLayout;

namespace yx {

class BarFrame : public QFrame {
    Q_OBJECT
public:
    // `name` is the bar's component name ("BarFrame2").
    BarFrame(const QString& name, bool grouped, QWidget* parent = nullptr);

    QToolButton* addButton(const QString& objectName, const QString& caption, const QIcon& icon, int height);
    QToolButton* button(const QString& objectName) const;
    QList<QToolButton*> buttons() const { return buttons_; }

    // Shows `button` pressed (in a grouped bar; other bars have no pressed state).
    void showPressed(QToolButton* button);
    // Releases every button so that none shows pressed.
    void releaseButtons();

private:
    QScrollArea* scrollBox_ = nullptr;
    QVBoxLayout* column_ = nullptr;
    QButtonGroup* group_ = nullptr;
    QList<QToolButton*> buttons_;
};

}  // namespace yx
