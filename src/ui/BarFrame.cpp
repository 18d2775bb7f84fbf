/*
 * Builds a bar as a borderless scroll area. Its inner widget holds a vertical column that ends in
 * a stretch, so buttons added in order stack from the top. In a grouped bar an exclusive
 * QButtonGroup makes every button checkable and keeps one pressed. buttons_ records each button,
 * both for lookup by object name and for releasing them all.
 */
#include "ui/BarFrame.h"

#include <QButtonGroup>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/Skin.h"

namespace yx {

BarFrame::BarFrame(const QString& name, bool grouped, QWidget* parent) : QFrame(parent) {
    setObjectName(name);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scrollBox_ = new QScrollArea(this);
    scrollBox_->setObjectName(QStringLiteral("sScrollBox1"));
    scrollBox_->setFrameShape(QFrame::NoFrame);
    scrollBox_->setWidgetResizable(true);
    // Only vertical scrolling is allowed; with widgetResizable the inner widget follows the box's
    // width.
    scrollBox_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* inner = new QWidget(scrollBox_);
    inner->setObjectName(QStringLiteral("BarButtons"));
    column_ = new QVBoxLayout(inner);
    column_->setContentsMargins(2, 4, 2, 4);
    column_->setSpacing(2);
    column_->addStretch(1);
    scrollBox_->setWidget(inner);
    outer->addWidget(scrollBox_);
    if (grouped) {
        group_ = new QButtonGroup(this);
        group_->setExclusive(true);
    }
}

QToolButton* BarFrame::addButton(const QString& objectName, const QString& caption, const QIcon& icon,
                                 int height) {
    // Each button is a child of the inner widget, so it is deleted along with the scroll area.
    auto* b = new QToolButton(scrollBox_->widget());
    b->setObjectName(objectName);
    b->setText(caption);
    b->setIcon(icon);
    b->setIconSize(QSize(38, 38));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Skin::chineseFont(15));
    b->setFixedHeight(height);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (group_) {
        b->setCheckable(true);
        group_->addButton(b);
        // The pressed button is scrolled wholly into view: in a bar taller than its box it may sit half out.
        connect(b, &QToolButton::toggled, this, [this, b](bool pressed) {
            if (pressed)
                scrollBox_->ensureWidgetVisible(b, 0, 0);
        });
    }
    // Inserting before the last item keeps the stretch at the bottom, so the buttons stay packed
    // at the top in the order they were added.
    column_->insertWidget(column_->count() - 1, b);
    buttons_.append(b);
    return b;
}

QToolButton* BarFrame::button(const QString& objectName) const {
    for (QToolButton* b : buttons_) {
        // The first button with that name is returned, or null when none has it.
        if (b->objectName() == objectName)
            return b;
    }
    return nullptr;
}

void BarFrame::showPressed(QToolButton* button) {
    // A null button, or a bar without a group, leaves everything as it was.
    if (group_ && button)
        button->setChecked(true);
}

void BarFrame::releaseButtons() {
    if (!group_)
        return;
    // An exclusive group does not let its checked button be unchecked. Exclusivity is therefore
    // lifted while every button is cleared, then restored.
    group_->setExclusive(false);
    for (QToolButton* b : buttons_)
        b->setChecked(false);
    group_->setExclusive(true);
}

}  // namespace yx
