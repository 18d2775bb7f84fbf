#include "frames/words/WordByWordPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "frames/common/FrameServices.h"
#include "ui/Skin.h"

namespace yx {
namespace {

QToolButton* makeJudgingButton(QWidget* parent, const char* name, const char* caption) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(QString::fromUtf8(caption));
    button->setFont(Skin::chineseFont(16, true));
    button->setMinimumSize(120, 40);
    return button;
}

QWidget* judgingPage(QWidget* parent, std::initializer_list<QToolButton*> buttons) {
    auto* page = new QWidget(parent);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(24);
    row->addStretch(1);
    for (QToolButton* button : buttons) {
        button->setParent(page);
        row->addWidget(button);
    }
    row->addStretch(1);
    return page;
}

}  // namespace

WordByWordPage::WordByWordPage(FrameServices& services, WorkingTable& table, DrillPageHooks hooks,
                               QWidget* parent)
    : WordDrillPage(
          services, table,
          DrillPageNames{"sTabSheet3", "sPanel49", "ZC", "sSpeedButton11", settings::WordCJ::ZC_Learn_Mode},
          std::move(hooks), parent),
      countdown_(services.app.clock, kTickMs, false) {
    body()->addWidget(buildJudging());
    countdown_.setCallback([this] { countdownTick(); });
}

QWidget* WordByWordPage::buildJudging() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("sPanel50"));
    panel->setFrameShape(QFrame::StyledPanel);
    sLabel7 = new QLabel(panel);
    sLabel7->setObjectName(QStringLiteral("sLabel7"));
    sLabel7->setFont(Skin::chineseFont(16));
    sPageControl2 = new QStackedWidget(panel);
    sPageControl2->setObjectName(QStringLiteral("sPageControl2"));
    sSpeedButton6 = makeJudgingButton(panel, "sSpeedButton6", "记 得");
    sSpeedButton7 = makeJudgingButton(panel, "sSpeedButton7", "不记得");
    sSpeedButton8 = makeJudgingButton(panel, "sSpeedButton8", "正 确");
    sSpeedButton9 = makeJudgingButton(panel, "sSpeedButton9", "错 误");
    sSpeedButton10 = makeJudgingButton(panel, "sSpeedButton10", "下一个");
    sPageControl2->addWidget(judgingPage(sPageControl2, {sSpeedButton6, sSpeedButton7}));
    sPageControl2->addWidget(judgingPage(sPageControl2, {sSpeedButton8, sSpeedButton9}));
    sPageControl2->addWidget(judgingPage(sPageControl2, {sSpeedButton10}));

    connect(sSpeedButton6, &QToolButton::clicked, this, [this] { remembered(); });
    connect(sSpeedButton7, &QToolButton::clicked, this, [this] { forgotten(); });
    connect(sSpeedButton8, &QToolButton::clicked, this, [this] { confirmedRight(); });
    connect(sSpeedButton9, &QToolButton::clicked, this, [this] { confirmedWrong(); });
    connect(sSpeedButton10, &QToolButton::clicked, this, [this] { nextWord(); });

    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(10, 6, 10, 8);
    column->setSpacing(6);
    column->addWidget(sLabel7);
    column->addWidget(sPageControl2);
    return panel;
}

void WordByWordPage::clearForModeEntry() {
    WordDrillPage::clearForModeEntry();
    countdown_.stop();
    sLabel7->clear();
    sPageControl2->setCurrentIndex(kRemember);
}

void WordByWordPage::showStartingPrompt() {
    sLabel7->setText(QString::fromUtf8(kJudgePrompt) + QString::number(kJudgingSeconds));
    sPageControl2->setCurrentIndex(kRemember);
}

void WordByWordPage::headShown() {
    // Every new word starts at the first judging page with the full time, also after a reload that left
    // the page elsewhere.
    showStartingPrompt();
    startCountdown();
    play();
}

void WordByWordPage::startCountdown() {
    Old_Time = services_.app.clock.tickCount();
    countdown_.start();
}

void WordByWordPage::countdownTick() {
    // Unsigned: the tick counter may wrap during a countdown.
    const std::uint32_t seconds = (services_.app.clock.tickCount() - Old_Time) / 1000u;
    if (seconds > static_cast<std::uint32_t>(kJudgingSeconds)) {
        // Time is up; a tick that comes late (the program was busy) times out all the same.
        countdown_.stop();
        sPageControl2->setCurrentIndex(kNext);
        sLabel7->setText(QString::fromUtf8(kReadAloudPrompt));
        playButton->click();
        lines->reveal();
        return;
    }
    sLabel7->setText(QString::fromUtf8(kJudgePrompt) + QString::number(kJudgingSeconds - seconds));
}

void WordByWordPage::readAloud() {
    sPageControl2->setCurrentIndex(kNext);
    sLabel7->setText(QString::fromUtf8(kReadAloudPrompt));
    countdown_.stop();
    lines->reveal();
    play();
}

void WordByWordPage::remembered() {
    if (queue().isFinished() || isJudged())
        return;
    sPageControl2->setCurrentIndex(kConfirm);
    sLabel7->setText(QString::fromUtf8(kConfirmPrompt));
    countdown_.stop();
    lines->reveal();
    play();
}

void WordByWordPage::forgotten() {
    if (queue().isFinished() || isJudged())
        return;
    readAloud();
}

void WordByWordPage::confirmedWrong() {
    if (queue().isFinished() || isJudged())
        return;
    sPageControl2->setCurrentIndex(kNext);
    sLabel7->setText(QString::fromUtf8(kReadAloudPrompt));
    play();
}

void WordByWordPage::confirmedRight() {
    if (!beginJudgement())
        return;
    if (queue().left() < 2) {
        finishRound(kRoundEndText);
        return;
    }
    judgeAndShowNext(true);
}

void WordByWordPage::nextWord() {
    if (!beginJudgement())
        return;
    judgeAndShowNext(false);
}

}  // namespace yx
