#pragma once
// NavigationBar: a column of collapsible items with a title each (the frame bar at the right of the main
// window). At most one item is open; all may be closed. An item's content is asked of the content factory
// each time the item opens and is deleted when it closes.

#include <QFrame>
#include <QIcon>
#include <functional>

class QAbstractButton;
class QVBoxLayout;

namespace yx {

class NavigationBar : public QFrame {
    Q_OBJECT
public:
    static constexpr int kTitleHeight = 42;
    using ContentFactory = std::function<QWidget*(int index)>;

    explicit NavigationBar(QWidget* parent = nullptr);

    int addItem(const QString& caption, const QIcon& icon);
    int count() const { return static_cast<int>(titles_.size()); }
    void setContentFactory(ContentFactory factory) { factory_ = std::move(factory); }

    // Opens item `index`, closing the open one first; `animate` fades the new content in.
    void openItem(int index, bool animate = false);
    void closeItem();
    int openIndex() const { return openIndex_; }
    QWidget* content() const { return content_; }
    QAbstractButton* titleButton(int index) const { return titles_.value(index); }

signals:
    // A title was clicked (before its item opens or closes).
    void titleClicked(int index);
    void contentCreated(int index, QWidget* content);
    // Emitted just before `content` is deleted.
    void contentFreed(QWidget* content);

private:
    void onTitleClicked(int index);

    QVBoxLayout* column_ = nullptr;
    QList<QAbstractButton*> titles_;
    ContentFactory factory_;
    int openIndex_ = -1;
    QWidget* content_ = nullptr;
};

}  // namespace yx
