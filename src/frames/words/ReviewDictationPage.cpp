#include "frames/words/ReviewDictationPage.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "core/ConfigIni.h"
#include "frames/common/AnswerCheck.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/FrameServices.h"
#include "frames/words/WordLinesPanel.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kMarkSize = 38;
constexpr std::array<const char*, ReviewDictationPage::kViews> kViewCaptions = {"音标词意", "纯 词 意",
                                                                                "纯 听 力"};

}  // namespace

ReviewDictationPage::ReviewDictationPage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                                         QWidget* parent)
    : QWidget(parent),
      Image2(new QLabel(this)),
      services_(services),
      table_(table),
      hooks_(std::move(hooks)),
      effects_(services.sound, services.app.folder),
      feedback_(Image2, effects_, services.app.config),
      pauseTimer_(services.app.clock, kRightPauseMs),
      timers_{&pauseTimer_} {
    setObjectName(QStringLiteral("sTabSheet3"));
    sPanel107 = new WordLinesPanel(QStringLiteral("sPanel107"), QStringLiteral("TXie"), this);
    TXie_DispLabel = sPanel107->japaneseLine();
    TXie_RomanLabel = sPanel107->romanLine();
    TXie_ChineseLabel = sPanel107->meaningLine();
    for (QLabel* line : {TXie_DispLabel, TXie_RomanLabel, TXie_ChineseLabel}) {
        // A covered line keeps its band, so the others stay where they are.
        QSizePolicy policy = line->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        line->setSizePolicy(policy);
    }

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(6);
    column->addWidget(sPanel107, 1);
    column->addWidget(buildViews());
    column->addWidget(buildAnswer());
    column->addWidget(buildCounters());

    pauseTimer_.setCallback([this] { pauseEnded(); });
    clear();
}

QWidget* ReviewDictationPage::buildViews() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel108"));
    auto* group = new QButtonGroup(strip);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addStretch(1);
    for (int view = 1; view <= kViews; ++view) {
        auto* button =
            new QRadioButton(QString::fromUtf8(kViewCaptions[static_cast<size_t>(view - 1)]), strip);
        button->setObjectName(QStringLiteral("TXie_sRadioButton%1").arg(view));
        group->addButton(button, view);
        viewButtons[static_cast<size_t>(view - 1)] = button;
        row->addWidget(button);
        row->addSpacing(16);
        connect(button, &QRadioButton::toggled, this, [this, view](bool checked) {
            if (checked)
                viewChecked(view);
        });
    }
    row->addStretch(1);
    return strip;
}

QWidget* ReviewDictationPage::buildAnswer() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel109"));
    sEdit1 = new AnswerEdit(strip);
    sEdit1->setObjectName(QStringLiteral("sEdit1"));
    sEdit1->setFrame(false);
    sEdit1->setFont(Skin::japaneseFont(24));
    sEdit1->setAlignment(Qt::AlignCenter);
    sEdit1->setMinimumWidth(360);
    sEdit1->setToolTip(QStringLiteral("输入听到的单词（假名或汉字），按回车确认"));
    Image2->setParent(strip);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setFixedSize(kMarkSize, kMarkSize);
    QSizePolicy policy = Image2->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    Image2->setSizePolicy(policy);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addStretch(1);
    row->addSpacing(kMarkSize + 6);  // the box sits in the middle, the mark to its right
    row->addWidget(sEdit1, 2);
    row->addSpacing(6);
    row->addWidget(Image2);
    row->addStretch(1);
    connect(sEdit1, &AnswerEdit::answerSubmitted, this,
            [this](const QString& typed) { submitAnswer(typed); });
    return strip;
}

QWidget* ReviewDictationPage::buildCounters() {
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("sPanel110"));
    TXie_JSLabel = new QLabel(strip);
    TXie_JSLabel->setObjectName(QStringLiteral("TXie_JSLabel"));
    TXie_RecCount_Label = new QLabel(strip);
    TXie_RecCount_Label->setObjectName(QStringLiteral("TXie_RecCount_Label"));
    sSpeedButton12 = new QToolButton(strip);
    sSpeedButton12->setObjectName(QStringLiteral("sSpeedButton12"));
    sSpeedButton12->setText(QStringLiteral("发 音"));
    sSpeedButton12->setMinimumSize(110, 34);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(TXie_JSLabel);
    row->addSpacing(24);
    row->addWidget(TXie_RecCount_Label);
    row->addStretch(1);
    row->addWidget(sSpeedButton12);
    connect(sSpeedButton12, &QToolButton::clicked, this, [this] { playHead(); });
    return strip;
}

void ReviewDictationPage::clear() {
    timers_.stopAll();
    queue_.clear();
    RecCount = 0;
    answered_ = false;
    sPanel107->clear();
    feedback_.clear();
    sEdit1->clear();
    TXie_JSLabel->setText(doneCaption());
    TXie_RecCount_Label->setText(totalCaption());
}

void ReviewDictationPage::checkStoredView() {
    const int stored = services_.app.config.read(settings::WordFX::TXie_Learn_Mode);
    if (stored >= 1 && stored <= kViews) {
        viewButtons[static_cast<size_t>(stored - 1)]->setChecked(true);
        return;
    }
    // Another number ticks none (the settings reset stores 0); view 1's lines apply meanwhile.
    QButtonGroup* group = viewButtons[0]->group();
    group->setExclusive(false);
    for (QRadioButton* button : viewButtons)
        button->setChecked(false);
    group->setExclusive(true);
    applyView();
}

int ReviewDictationPage::view() const {
    for (int view = 1; view <= kViews; ++view) {
        if (viewButtons[static_cast<size_t>(view - 1)]->isChecked())
            return view;
    }
    return 1;
}

void ReviewDictationPage::viewChecked(int view) {
    applyView();
    services_.app.config.write(settings::WordFX::TXie_Learn_Mode, view);
    if (isVisible())
        sEdit1->setFocus();
}

void ReviewDictationPage::applyView() {
    const int shown = view();
    TXie_DispLabel->setVisible(answered_);
    TXie_RomanLabel->setVisible(answered_ || shown == 1);
    TXie_ChineseLabel->setVisible(answered_ || shown == 1 || shown == 2);
}

void ReviewDictationPage::startRound(int count) {
    clear();
    RecCount = count;
    queue_.start(count);
    TXie_RecCount_Label->setText(totalText(RecCount));
    showHead();
}

void ReviewDictationPage::showHead() {
    answered_ = false;
    sPanel107->clear();
    feedback_.clear();
    sEdit1->clear();
    applyView();
    TXie_JSLabel->setText(doneText(queue_.done()));
    if (!queue_.moveTableToHead(table_))
        return;
    sPanel107->showCurrent(table_);
    playHead();
}

void ReviewDictationPage::playHead() {
    if (queue_.isFinished() || table_.recNo() != queue_.head())
        return;
    hooks_.play(table_.text(QStringLiteral("SoundCode")));
    if (isVisible())
        sEdit1->setFocus();
}

void ReviewDictationPage::submitAnswer(const QString& typed) {
    if (answered_ || queue_.isFinished() || table_.recNo() != queue_.head())
        return;
    const bool right =
        isRightAnswer(typed, {table_.text(QStringLiteral("HanZi")), table_.text(QStringLiteral("JiaMing"))});
    TXie_Jieguo = right ? 1 : 0;
    answered_ = true;
    feedback_.show(right);
    applyView();
    if (queue_.isLast()) {
        queue_.judgeRight();  // the round ends with its last word, whatever the answer
        finishRound();
        return;
    }
    pauseTimer_.start(right ? kRightPauseMs : kWrongPauseMs);
}

void ReviewDictationPage::pauseEnded() {
    queue_.judge(TXie_Jieguo == 1);
    showHead();
}

void ReviewDictationPage::finishRound() {
    TXie_JSLabel->setText(doneText(RecCount));
    const QString text = hooks_.lesson() + QLatin1Char('\n') + QString::fromUtf8(kRoundEndText);
    if (services_.app.prompts.confirm(text))
        hooks_.roundConfirmed();
    else
        hooks_.restart();
}

}  // namespace yx
