/*
 * Builds the navigation column: one TitleButton per item in a vertical layout, followed by a
 * stretch that holds the titles at the top. Clicking a title toggles its item. Opening one closes
 * the open one, asks the factory for content, and inserts it under its title. Closing emits
 * contentFreed and deletes the content. The title's checked state, openIndex_ and content_ always
 * change together.
 */
#include "ui/NavigationBar.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include "ui/Skin.h"

namespace yx {
namespace {

// An item title: a bar in the skin's button colours with a picture, a bold caption and an arrow that shows
// whether the item is open.
class TitleButton : public QAbstractButton {
public:
    TitleButton(const QString& caption, const QIcon& icon, QWidget* parent) : QAbstractButton(parent) {
        setText(caption);
        setIcon(icon);
        // The checked state is the open flag; NavigationBar sets it and paintEvent draws the arrow
        // from it.
        setCheckable(true);
        setFont(Skin::chineseFont(16, true));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(NavigationBar::kTitleHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        // WA_Hover, together with the repaints on enter and leave, makes the hover lightening
        // follow the mouse.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        // An open title keeps the plain button colour; a closed one is lightened by 8%.
        QColor top = pal.color(QPalette::Button).lighter(isChecked() ? 100 : 108);
        QColor bottom = pal.color(QPalette::Mid);
        if (underMouse()) {
            top = top.lighter(106);
            bottom = bottom.lighter(108);
        }
        QLinearGradient g(0, 0, 0, height());
        g.setColorAt(0, top);
        g.setColorAt(1, bottom);
        // The half-pixel inset puts the 1-pixel antialiased border on pixel centres.
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(pal.color(QPalette::Dark));
        p.setBrush(g);
        p.drawRoundedRect(r, 3, 3);

        const int iconSize = 26;
        icon().paint(&p, QRect(10, (height() - iconSize) / 2, iconSize, iconSize));
        p.setPen(pal.color(QPalette::ButtonText));
        p.setFont(font());
        // The caption sits right of the 26-pixel icon at x 10 (ending at 36) and clear of the
        // arrow's 24 pixels on the right.
        p.drawText(rect().adjusted(44, 0, -24, 0), Qt::AlignLeft | Qt::AlignVCenter, text());

        // The arrow: down when the item is open, right when it is closed.
        QPainterPath arrow;
        // The arrow is centred 14 pixels from the right edge.
        const QPointF c(width() - 14, height() / 2.0);
        if (isChecked()) {
            arrow.moveTo(c + QPointF(-5, -2.5));
            arrow.lineTo(c + QPointF(5, -2.5));
            arrow.lineTo(c + QPointF(0, 3.5));
        } else {
            arrow.moveTo(c + QPointF(-2.5, -5));
            arrow.lineTo(c + QPointF(3.5, 0));
            arrow.lineTo(c + QPointF(-2.5, 5));
        }
        arrow.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(pal.color(QPalette::Dark));
        p.drawPath(arrow);
    }
    void enterEvent(QEnterEvent*) override { update(); }
    void leaveEvent(QEvent*) override { update(); }
};

}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("sFrameLookBar1"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(2, 2, 2, 2);
    column_->setSpacing(2);
    // The trailing stretch packs titles at the top while nothing is open. It stays the layout's
    // last item.
    column_->addStretch(1);
}

int NavigationBar::addItem(const QString& caption, const QIcon& icon) {
    const int index = count();
    auto* title = new TitleButton(caption, icon, this);
    title->setObjectName(QStringLiteral("BarItem%1").arg(index));
    // The index is captured by value when the item is added. No member removes a title, so it
    // stays valid.
    connect(title, &QAbstractButton::clicked, this, [this, index] { onTitleClicked(index); });
    // Inserted just before the stretch.
    column_->insertWidget(column_->count() - 1, title);
    titles_.append(title);
    return index;
}

// The signal goes out before the toggle. Clicking the open item closes it; any other title opens
// its own item.
void NavigationBar::onTitleClicked(int index) {
    emit titleClicked(index);
    if (index == openIndex_) {
        closeItem();
    } else {
        openItem(index, true);
    }
}

void NavigationBar::openItem(int index, bool animate) {
    // Out-of-range indices are ignored and leave the open item as it is.
    if (index < 0 || index >= count())
        return;
    closeItem();
    openIndex_ = index;
    titles_[index]->setChecked(true);
    // With no factory, or a null result, the item still counts as open (its title checked) with
    // nothing below it.
    content_ = factory_ ? factory_(index) : nullptr;
    if (content_) {
        // The content goes right below its title and takes the free height; the closing stretch gives it up.
        column_->insertWidget(index + 1, content_, 1);
        column_->setStretch(column_->count() - 1, 0);
        if (animate) {
            Skin::fadeIn(content_, 150);
        } else {
            content_->show();
        }
        // Emitted after the content is shown or has started to fade in.
        emit contentCreated(index, content_);
    }
}

void NavigationBar::closeItem() {
    if (openIndex_ < 0)
        return;
    titles_[openIndex_]->setChecked(false);
    openIndex_ = -1;
    // content_ is cleared before contentFreed goes out, so handlers already see the item closed.
    // They can still use the widget, which is deleted only afterwards.
    if (QWidget* content = std::exchange(content_, nullptr)) {
        emit contentFreed(content);
        column_->removeWidget(content);
        delete content;
    }
    // The stretch takes the free height back once no content does.
    column_->setStretch(column_->count() - 1, 1);
}

}  // namespace yx
