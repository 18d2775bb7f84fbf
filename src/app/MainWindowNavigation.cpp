// The main window's navigation: the bar items and their bar frames, built from the frames' declarations and
// the bars' other buttons; the home buttons that go through them; and the actions of the bar buttons that
// are not frames (help, about, web page, feedback, dialogs).

#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

#include "app/BarItems.h"
#include "app/HomePage.h"
#include "app/MainWindow.h"
#include "app/Publisher.h"
#include "core/Error.h"
#include "core/LearnerMessages.h"
#include "review/ReviewRecorder.h"
#include "ui/BarFrame.h"
#include "ui/NavigationBar.h"

namespace yx {
namespace {

const QString kHelpFile = QStringLiteral("help/Main.htm");

// The navigation item of the frames' bars that a home button may open last.
constexpr int kLastFrameItem = int(NavigationItem::VoiceAndGrammar);

}  // namespace

// Adds one navigation item per barItems() entry, in that order, so the item index the bar hands to
// the content factory and to its signals is also the index into barItems(), which createBarFrame
// and homeButtonClicked rely on. Bar frames are built only when the bar asks for them through the
// factory, and contentCreated and contentFreed keep currentBarFrame_ pointing at the one that
// exists.
void MainWindow::buildNavigation() {
    for (const BarItemSpec& item : barItems())
        navigationBar_->addItem(QString::fromUtf8(item.caption), pictureIcon(item.picture));
    navigationBar_->setContentFactory([this](int item) { return createBarFrame(item); });
    // A title click drops any request left by a home button, so a later timer tick cannot press a
    // button in a bar the learner chose instead.
    connect(navigationBar_, &NavigationBar::titleClicked, this, [this] { pendingBarButton_.reset(); });
    connect(navigationBar_, &NavigationBar::contentCreated, this,
            [this](int item, QWidget* bar) { barFrameCreated(item, bar); });
    connect(navigationBar_, &NavigationBar::contentFreed, this, [this](QWidget* bar) { barFrameFreed(bar); });
}

// Gathers the frame kinds declared for this item, then the item's other buttons, and stable-sorts
// them by position; equal positions keep frames first, in registry order. For example, frames at
// positions 2 and 0 and another button at 1 come out as 0, 1, 2.
std::vector<NavigationButton> MainWindow::barButtons(int item) const {
    std::vector<NavigationButton> buttons;
    for (const FrameKind& kind : frames_.kinds()) {
        if (int(kind.bar.item) != item)
            continue;
        // Only the frame pointer is set here, and only the other pointer below, so every
        // definition has exactly one of the two; isAvailable and connectBarButton depend on that.
        NavigationButton b{item,         kind.bar.position, QString::fromLatin1(kind.bar.buttonName),
                           kind.caption, kind.picture,      &kind};
        if (kind.home) {
            b.homeButtonName = QString::fromLatin1(kind.home->buttonName);
            b.homeTopLeft = kind.home->topLeft;
        }
        buttons.push_back(b);
    }
    for (const BarButtonSpec& other : barItems().at(item).buttons) {
        buttons.push_back({item, other.position, QString::fromLatin1(other.name),
                           QString::fromUtf8(other.caption), other.picture, nullptr, &other,
                           other.homeButtonName ? QString::fromLatin1(other.homeButtonName) : QString(),
                           other.homeTopLeft});
    }
    std::stable_sort(
        buttons.begin(), buttons.end(),
        [](const NavigationButton& a, const NavigationButton& b) { return a.position < b.position; });
    return buttons;
}

// Runs each time the bar builds this item's content, so each button's enabled state reflects
// dialogs_ and aboutBox_ as they stand at that moment. Hidden other buttons are still created and
// connected, so they can still be found by name.
QWidget* MainWindow::createBarFrame(int item) {
    const BarItemSpec& barItem = barItems().at(item);
    auto* bar = new BarFrame(QString::fromLatin1(barItem.frameName), barItem.grouped);
    for (const NavigationButton& b : barButtons(item)) {
        QToolButton* button = bar->addButton(b.name, b.caption, pictureIcon(b.picture), barItem.buttonHeight);
        button->setVisible(!(b.other && b.other->hidden));
        connectBarButton(button, b);
    }
    return bar;
}

// Only items up to kLastFrameItem are searched, and only buttons that name a home button become
// targets.
void MainWindow::buildHomeButtons() {
    std::vector<NavigationButton> targets;
    for (int item = 0; item <= kLastFrameItem; ++item) {
        for (const NavigationButton& b : barButtons(item)) {
            if (!b.homeButtonName.isEmpty())
                targets.push_back(b);
        }
    }
    // Reading order on the page, for the keyboard.
    std::sort(targets.begin(), targets.end(), [](const NavigationButton& a, const NavigationButton& b) {
        // The comparison is y first, then x: a button at (300, 50) sorts before one at (100, 200).
        return std::pair(a.homeTopLeft.y(), a.homeTopLeft.x()) <
               std::pair(b.homeTopLeft.y(), b.homeTopLeft.x());
    });
    for (const NavigationButton& target : targets) {
        QToolButton* button = homePage_->addHomeButton(target.homeButtonName, target.homeTopLeft,
                                                       target.caption, target.picture);
        // The target is captured by value, so each home button keeps its own definition after
        // targets goes out of scope.
        connect(button, &QToolButton::clicked, this, [this, target] { homeButtonClicked(target); });
        homeButtons_.emplace_back(button, target);
    }
}

// A frame button is available when its kind has a create function. Otherwise the definition must
// carry an other spec, because that pointer is read without a check.
bool MainWindow::isAvailable(const NavigationButton& definition) const {
    if (definition.frame)
        return bool(definition.frame->create);
    switch (definition.other->action) {
        case BarAction::Dialog:
            return dialogs_.contains(definition.other->dialog);
        case BarAction::About:
            // The pointer goes null when the box is deleted, but only bars and home buttons
            // refreshed after that will see it.
            return !aboutBox_.isNull();
        case BarAction::None:
            return false;
        case BarAction::Help:
        case BarAction::HomePage:
        case BarAction::Feedback:
            return true;
    }
    return false;
}

// Only setDialog calls this, so home buttons follow dialogs registered after construction;
// setAboutBox does not refresh them.
void MainWindow::updateHomeButtons() {
    for (const auto& [button, target] : homeButtons_)
        button->setEnabled(isAvailable(target));
}

void MainWindow::connectBarButton(QToolButton* button, const NavigationButton& definition) {
    if (definition.other && definition.other->action == BarAction::None)
        return;  // present, and does nothing
    // A button whose frame or dialog is not part of the program stays visible but cannot be pressed.
    button->setEnabled(isAvailable(definition));
    // A disabled button gets no slot. Availability is read once here, so a dialog registered later
    // only reaches bars built after that.
    if (!button->isEnabled())
        return;
    // Only a frame's button stays pressed: a window, a page or a box opened from the bar leaves the pressed
    // button with the frame in the work area.
    if (!definition.frame)
        button->setCheckable(false);
    std::function<void()> action;
    if (const FrameKind* kind = definition.frame) {
        action = [this, kind] { host_->openFrame(*kind); };
    } else {
        switch (definition.other->action) {
            case BarAction::Dialog:
                // The dialog is looked up when the button is clicked, so a later setDialog for the
                // same dialog changes what an existing button runs.
                action = [this, dialog = definition.other->dialog] { dialogs_.value(dialog)(); };
                break;
            case BarAction::Help:
                action = [this] { openHelp(); };
                break;
            case BarAction::About:
                action = [this] {
                    if (!aboutBox_)
                        return;
                    // Modal to the whole program: the box has no parent window that open() could block.
                    aboutBox_->setWindowModality(Qt::ApplicationModal);
                    aboutBox_->show();
                };
                break;
            case BarAction::HomePage:
                action = [] { QDesktopServices::openUrl(QUrl(publisher::productUrl())); };
                break;
            case BarAction::Feedback:
                action = [] { QDesktopServices::openUrl(publisher::feedbackMailUrl(QDate::currentDate())); };
                break;
            case BarAction::None:
                break;
        }
    }
    if (action)
        connect(button, &QToolButton::clicked, this, guardedSlot(std::move(action)));
}

// Checks for the file first so that a missing file gets a message naming its path. A file that
// exists but cannot be opened gets the other message.
void MainWindow::openHelp() {
    const QString path = context_.folder.path(kHelpFile);
    if (!context_.folder.exists(kHelpFile)) {
        context_.prompts.warning(QStringLiteral("找不到帮助文件：%1").arg(path));
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        context_.prompts.warning(learnerMessages::helpCannotOpen(path));
}

// Opens the target's bar only when no bar, or a different one, is showing. The timer is restarted
// either way; when a bar is opened, barFrameCreated restarts it again, so the 100 ms count starts
// from the bar's creation.
void MainWindow::homeButtonClicked(const NavigationButton& target) {
    pendingBarButton_ = target;
    const QString barName = QString::fromLatin1(barItems().at(target.item).frameName);
    if (!currentBarFrame_ || currentBarFrame_->objectName() != barName)
        navigationBar_->openItem(target.item, true);
    barButtonClickTimer_.start();
}

void MainWindow::barFrameCreated(int item, QWidget* barFrame) {
    // qobject_cast yields null for content that is not a BarFrame; showDueCount then updates only
    // the home page, and the pending click does nothing.
    currentBarFrame_ = qobject_cast<BarFrame*>(barFrame);
    showDueCount();
    // Items after the frames' bars leave the work area's active item unchanged.
    if (item <= kLastFrameItem)
        host_->setActiveItem(NavigationItem(item));
    barButtonClickTimer_.start();
}

void MainWindow::showDueCount() {
    // The count is -1 when there is no recorder or no store, and then no button gets a count. A
    // due count of 3 turns a caption "Review" into "Review (3)"; 0 or -1 restores the plain
    // caption.
    const int due = review_ && review_->store() ? review_->dueToday() : -1;
    homePage_->setDueCount(due);
    if (!currentBarFrame_)
        return;
    for (const FrameKind& kind : frames_.kinds()) {
        QToolButton* button =
            kind.showsDueCount ? currentBarFrame_->button(QLatin1String(kind.bar.buttonName)) : nullptr;
        if (button)
            button->setText(due > 0 ? QStringLiteral("%1 (%2)").arg(kind.caption).arg(due) : kind.caption);
    }
}

void MainWindow::barFrameFreed(QWidget* barFrame) {
    // Only a pointer comparison is made; the freed widget is not used.
    if (currentBarFrame_ == barFrame)
        currentBarFrame_ = nullptr;
}

void MainWindow::clickPendingBarButton() {
    // Stopping first keeps a repeating timer from clicking again. pendingBarButton_ is not cleared
    // here: it stays until a title click or the next home button replaces it.
    barButtonClickTimer_.stop();
    if (!currentBarFrame_ || !pendingBarButton_)
        return;
    QToolButton* button = currentBarFrame_->button(pendingBarButton_->name);
    if (!button || !button->isEnabled())
        return;
    // click() runs the action connected in connectBarButton, and showPressed then marks the button
    // in the bar.
    button->click();
    currentBarFrame_->showPressed(button);
}

}  // namespace yx
