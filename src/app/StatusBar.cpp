/*
 * Builds the status bar as one row of fixed-width sunken panels: the greeting, the skin-colour
 * caption with five buttons, the clock, the home button and an empty panel, followed by a stretch.
 * Each skin button emits skinColourClicked with its index 0 to 4. The clock panel shows whatever
 * setClockText is given, and elapsedTimeText formats that text from two tick readings.
 */
#include "app/StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "ui/Skin.h"

namespace yx {
namespace {

// Caption colours of the five skin-colour buttons (skin colours 0 … 4).
const QColor kSkinButtonColours[] = {QColor(128, 164, 189), QColor(205, 122, 172), QColor(154, 205, 114),
                                     QColor(167, 111, 207), QColor(204, 153, 0)};

// rightJustified only pads and never cuts, so 7 becomes "07" and 123 stays "123".
QString twoDigits(std::uint32_t value) {
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

QString elapsedTimeText(std::uint32_t startTick, std::uint32_t nowTick) {
    // The unsigned subtraction wraps: with startTick 4294967000 and nowTick 3000 the difference is
    // 3296 ms, so s is 3.
    const std::uint32_t s = (nowTick - startTick) / 1000u;
    // For s = 3725 the parts are 3725/3600 = 1, 3725%3600/60 = 2 and 3725%60 = 5, giving
    // "时间［01:02:05］".
    return QStringLiteral("时间［%1:%2:%3］")
        .arg(twoDigits(s / 3600), twoDigits(s % 3600 / 60), twoDigits(s % 60));
}

StatusBar::StatusBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("sStatusBar1"));
    setFixedHeight(kHeight);
    setFont(Skin::chineseFont(14));
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 0, 2, 0);
    row->setSpacing(2);

    QLabel* greeting = panel(200, Qt::AlignCenter);
    greeting->setText(QStringLiteral("欢迎使用悦学系列软件"));
    row->addWidget(greeting);

    QLabel* colours = panel(170, Qt::AlignLeft | Qt::AlignVCenter);
    auto* colourRow = new QHBoxLayout(colours);
    // The caption and the five buttons just fit the panel's 170 px.
    colourRow->setContentsMargins(4, 0, 2, 0);
    colourRow->setSpacing(2);
    auto* colourCaption = new QLabel(QStringLiteral("肤色:"), colours);
    colourRow->addWidget(colourCaption);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QToolButton(colours);
        // The buttons are named sSpeedButton10 to sSpeedButton14, so skin colour i is on button 10
        // + i.
        button->setObjectName(QStringLiteral("sSpeedButton%1").arg(10 + i));
        button->setText(QStringLiteral("●"));
        button->setToolTip(QStringLiteral("肤色"));
        button->setAutoRaise(true);
        button->setFixedSize(23, 20);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(
            QStringLiteral("QToolButton { color: %1; font-size: 15px; }").arg(kSkinButtonColours[i].name()));
        // The index is captured by value, so each button reports its own colour.
        connect(button, &QToolButton::clicked, this, [this, i] { emit skinColourClicked(i); });
        colourRow->addWidget(button);
    }
    colourRow->addStretch(1);
    row->addWidget(colours);

    clock_ = panel(130, Qt::AlignCenter);
    clock_->setObjectName(QStringLiteral("ClockPanel"));
    row->addWidget(clock_);

    QLabel* home = panel(80, Qt::AlignCenter);
    auto* homeRow = new QHBoxLayout(home);
    homeRow->setContentsMargins(0, 0, 0, 0);
    homeButton_ = new QToolButton(home);
    homeButton_->setObjectName(QStringLiteral("FirstPage_SpeedButton"));
    homeButton_->setText(QStringLiteral("首页[12]"));
    homeButton_->setFixedSize(68, 22);
    homeButton_->setCursor(Qt::PointingHandCursor);
    homeRow->addWidget(homeButton_, 0, Qt::AlignCenter);
    row->addWidget(home);

    // An empty 50 px panel closes the row of panels; the stretch after it takes the remaining
    // width.
    row->addWidget(panel(50, Qt::AlignCenter));
    row->addStretch(1);
}

QLabel* StatusBar::panel(int width, Qt::Alignment alignment) {
    // Every panel is a child of the bar and has a fixed width, so the widths add up regardless of
    // the text it shows.
    auto* label = new QLabel(this);
    label->setFixedWidth(width);
    label->setAlignment(alignment);
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    return label;
}

void StatusBar::setClockText(const QString& text) {
    clock_->setText(text);
}

}  // namespace yx
