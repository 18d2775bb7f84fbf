/*
 * Builds the fixed 806 × 628 home page. It holds a centred title with a drop shadow whose colour
 * follows the skin, a due-today line that starts hidden, and a grid of contact lines near the
 * bottom. Callers add the large buttons later through addHomeButton. Link labels open their URL
 * from a connected lambda when the link is activated.
 */
#include "app/HomePage.h"

#include <QDesktopServices>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QUrl>

#include "app/Publisher.h"
#include "ui/Pictures.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Both the URL and the text are HTML-escaped, so characters such as & or < cannot break the anchor
// markup. The click goes to the lambda, which opens the captured url itself; the href only makes
// the text a link. The connection is tied to the label and goes with it.
QLabel* linkLabel(QWidget* parent, const char* name, const QString& text, const QUrl& url) {
    auto* label = new QLabel(QStringLiteral("<a href=\"%1\" style=\"text-decoration:none\">%2</a>")
                                 .arg(url.toString(QUrl::FullyEncoded).toHtmlEscaped(), text.toHtmlEscaped()),
                             parent);
    label->setObjectName(QLatin1String(name));
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    label->setCursor(Qt::PointingHandCursor);
    label->setFont(Skin::chineseFont(14));
    QObject::connect(label, &QLabel::linkActivated, label, [url] { QDesktopServices::openUrl(url); });
    return label;
}

QLabel* plainLabel(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setFont(Skin::chineseFont(14));
    return label;
}

}  // namespace

HomePage::HomePage(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("MainPan"));
    setFixedSize(kWidth, kHeight);

    title_ = new QLabel(QStringLiteral("晨风教程「初级」"), this);
    title_->setObjectName(QStringLiteral("TitleLab"));
    title_->setFont(Skin::chineseFont(53, true));
    title_->setAlignment(Qt::AlignCenter);
    title_->setGeometry(0, 14, kWidth, 94);
    QPalette pal = title_->palette();
    pal.setColor(QPalette::WindowText, QColor(36, 44, 53));
    title_->setPalette(pal);
    // The effect is owned by the title. setTitleShadowColour casts the title's graphics effect to
    // this type, so it must stay the title's only effect.
    auto* shadow = new QGraphicsDropShadowEffect(title_);
    shadow->setOffset(2, 2);
    shadow->setBlurRadius(6);
    title_->setGraphicsEffect(shadow);
    // Starts with the same colour MainWindow uses for skin colour 0, so the shadow has a colour
    // before any skin is applied.
    setTitleShadowColour(QColor(54, 133, 252));

    dueLabel_ = new QLabel(this);
    dueLabel_->setObjectName(QStringLiteral("DueTodayLabel"));
    dueLabel_->setFont(Skin::chineseFont(18, true));
    dueLabel_->setAlignment(Qt::AlignCenter);
    dueLabel_->setGeometry(0, 104, kWidth, 28);
    // Stays hidden until setDueCount gets a count of zero or more.
    dueLabel_->hide();

    addContactLines();
}

// A count of −1 hides the line and 0 shows that nothing is due. For example, 5 shows "今日复习：5
// 张卡片到期".
void HomePage::setDueCount(int count) {
    dueLabel_->setVisible(count >= 0);
    dueLabel_->setText(count > 0 ? QStringLiteral("今日复习：%1 张卡片到期").arg(count)
                                 : QStringLiteral("今日复习：今天没有到期的卡片"));
}

void HomePage::setTitleShadowColour(const QColor& colour) {
    static_cast<QGraphicsDropShadowEffect*>(title_->graphicsEffect())->setColor(colour);
}

// Each button is 150 × 132 at the given place, with a 96 × 96 icon above its caption. show() is
// needed because the page may already be visible when the button is added.
QToolButton* HomePage::addHomeButton(const QString& name, QPoint topLeft, const QString& caption,
                                     Picture picture) {
    auto* b = new QToolButton(this);
    b->setObjectName(name);
    b->setText(caption);
    b->setIcon(pictureIcon(picture));
    b->setIconSize(QSize(96, 96));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setFont(Skin::chineseFont(18, true));
    b->setGeometry(QRect(topLeft, QSize(150, 132)));
    b->show();
    return b;
}

// The credit spans both columns. Each later row pairs a right-aligned caption with a link label.
// The box is sized to its layout and then centred across the page with its top at y = 512; for
// example, a box 400 wide sits at x = (806 − 400) / 2 = 203.
void HomePage::addContactLines() {
    auto* box = new QWidget(this);
    box->setObjectName(QStringLiteral("ContactPan"));
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    auto* credit = plainLabel(box, publisher::creditChinese());
    credit->setObjectName(QStringLiteral("sLabel1"));
    grid->addWidget(credit, 0, 0, 1, 2, Qt::AlignHCenter);
    grid->addWidget(plainLabel(box, QStringLiteral("电子邮箱：")), 1, 0, Qt::AlignRight);
    grid->addWidget(linkLabel(box, "sWebLabel2", publisher::supportMail(), publisher::letterMailUrl()), 1, 1);
    grid->addWidget(plainLabel(box, QStringLiteral("在线客服：")), 2, 0, Qt::AlignRight);
    // The chat address serves as both the shown text and the link target.
    grid->addWidget(
        linkLabel(box, "sWebLabel3", publisher::supportChatUrl(), QUrl(publisher::supportChatUrl())), 2, 1);
    grid->addWidget(plainLabel(box, QStringLiteral("网    址：")), 3, 0, Qt::AlignRight);
    grid->addWidget(linkLabel(box, "sWebLabel1", publisher::productUrl(), QUrl(publisher::productUrl())), 3,
                    1);
    box->adjustSize();
    box->move((kWidth - box->width()) / 2, 512);
}

}  // namespace yx
