// The main window's navigation: the bar items and their bar frames, the home buttons that go through them,
// and the actions of the bar buttons that are not frames (help, about, web page, feedback, dialogs).

#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QToolButton>
#include <QUrl>

#include "app/BarItems.h"
#include "app/HomePage.h"
#include "app/MainWindow.h"
#include "app/Publisher.h"
#include "core/Error.h"
#include "ui/BarFrame.h"
#include "ui/NavigationBar.h"

namespace yx {
namespace {

const QString kHelpFile = QStringLiteral("help/Main.htm");

// The bar button that a home button clicks, by ButtonClickFrame_BZ.
QString barButtonFor(int buttonClickFrame) {
    switch (buttonClickFrame) {
        case 1:
            return QStringLiteral("BarButton1");
        case 2:
            return QStringLiteral("BarButton3");
        case 3:
        case 5:
            return QStringLiteral("BarButton2");
        case 4:
            return QStringLiteral("BarButton4");
        default:
            return QString();
    }
}

// The navigation item whose bar a home button opens, by ButtonClickFrame_BZ.
int barItemFor(int buttonClickFrame) {
    return buttonClickFrame == 5 ? kVoiceItem : kWordsItem;
}

}  // namespace

void MainWindow::buildNavigation() {
    for (const BarItemSpec& item : barItems())
        navigationBar_->addItem(QString::fromUtf8(item.caption), pictureIcon(item.picture));
    navigationBar_->setContentFactory([this](int item) { return createBarFrame(item); });
    connect(navigationBar_, &NavigationBar::titleClicked, this, [this] { ButtonClickFrame_BZ = 0; });
    connect(navigationBar_, &NavigationBar::contentCreated, this,
            [this](int item, QWidget* bar) { BarFrameCreated(item, bar); });
    connect(navigationBar_, &NavigationBar::contentFreed, this, [this](QWidget* bar) { BarFrameFreed(bar); });
}

QWidget* MainWindow::createBarFrame(int item) {
    const BarItemSpec& barItem = barItems().at(item);
    auto* bar = new BarFrame(QString::fromLatin1(barItem.frameName), barItem.grouped);
    for (const BarButtonSpec& b : barItem.buttons) {
        QToolButton* button = bar->addButton(QString::fromLatin1(b.name), QString::fromUtf8(b.caption),
                                             pictureIcon(b.picture), barItem.buttonHeight);
        button->setVisible(!b.hidden);
        connectBarButton(button, b);
    }
    return bar;
}

bool MainWindow::isAvailable(const BarButtonSpec& definition) const {
    const QString target = QString::fromLatin1(definition.target);
    switch (definition.action) {
        case BarAction::OpenFrame:
            return frames_.canCreate(target);
        case BarAction::Dialog:
            return dialogs_.contains(target);
        case BarAction::About:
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

void MainWindow::updateHomeButtons() {
    for (int buttonClickFrame = 1; buttonClickFrame <= HomePage::kHomeButtons; ++buttonClickFrame) {
        const QString name = barButtonFor(buttonClickFrame);
        bool available = false;
        for (const BarButtonSpec& b : barItems().at(barItemFor(buttonClickFrame)).buttons) {
            if (QLatin1String(b.name) == name)
                available = isAvailable(b);
        }
        mainPan_->homeButton(buttonClickFrame)->setEnabled(available);
    }
}

void MainWindow::connectBarButton(QToolButton* button, const BarButtonSpec& definition) {
    if (definition.action == BarAction::None)
        return;  // present, and does nothing
    // A button whose frame or dialog is not part of the program stays visible but cannot be pressed.
    button->setEnabled(isAvailable(definition));
    if (!button->isEnabled())
        return;
    const QString target = QString::fromLatin1(definition.target);
    std::function<void()> action;
    switch (definition.action) {
        case BarAction::OpenFrame:
            action = [this, target] { host_->openFrame(target); };
            break;
        case BarAction::Dialog:
            action = [this, target] { dialogs_.value(target)(); };
            break;
        case BarAction::Help:
            action = [this] { helpClick(); };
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
    if (action)
        connect(button, &QToolButton::clicked, this, guardedSlot(std::move(action)));
}

void MainWindow::helpClick() {
    const QString path = context_.folder.path(kHelpFile);
    if (!context_.folder.exists(kHelpFile)) {
        context_.prompts.warning(QStringLiteral("找不到帮助文件：%1").arg(path));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void MainWindow::homeButtonClicked(int buttonClickFrame) {
    ButtonClickFrame_BZ = buttonClickFrame;
    const int item = barItemFor(buttonClickFrame);
    const QString barName = QString::fromLatin1(barItems().at(item).frameName);
    if (!currentBarFrame_ || currentBarFrame_->objectName() != barName)
        navigationBar_->openItem(item, true);
    buttonClickTimer_.start();
}

void MainWindow::BarFrameCreated(int item, QWidget* barFrame) {
    currentBarFrame_ = qobject_cast<BarFrame*>(barFrame);
    if (item <= kVoiceItem)
        host_->BarGroup = item;
    buttonClickTimer_.start();
}

void MainWindow::BarFrameFreed(QWidget* barFrame) {
    if (currentBarFrame_ == barFrame)
        currentBarFrame_ = nullptr;
}

void MainWindow::clickPendingBarButton() {
    buttonClickTimer_.stop();
    if (!currentBarFrame_)
        return;
    QToolButton* button = currentBarFrame_->button(barButtonFor(ButtonClickFrame_BZ));
    if (!button || !button->isEnabled())
        return;
    button->click();
    currentBarFrame_->showPressed(button);
}

}  // namespace yx
