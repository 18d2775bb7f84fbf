#include "frames/words/ReviewChoicePage.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "content/Random.h"
#include "content/WorkingTable.h"
#include "frames/common/FrameServices.h"
#include "frames/common/WordDisplay.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kMarkSize = 48;
constexpr int kStripHeight = 44;
constexpr std::array<char, ReviewChoicePage::kChoices> kLetters = {'A', 'B', 'C', 'D'};

QFont arial(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

QLabel* makeLabel(QWidget* parent, const QString& name, const QString& text = {}) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

void keepPlaceWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

std::array<int, 4> placeChoices(int zqRec, int right, int a, int b, int c) {
    switch (zqRec) {
        case 0:
            return {right, a, b, c};
        case 1:
            return {a, right, b, c};
        case 2:
            return {b, a, right, c};
        default:
            return {c, a, b, right};
    }
}

ReviewChoicePage::ReviewChoicePage(FrameServices& services, WorkingTable& table, ReviewPageHooks hooks,
                                   QWidget* parent)
    : QWidget(parent),
      services_(services),
      table_(table),
      hooks_(std::move(hooks)),
      effects_(services.sound, services.app.folder),
      Timer_ABCD(services.app.clock, 1),
      Timer2(services.app.clock, kRightPauseMs),
      Timer3(services.app.clock, kRevealMs),
      Timer4(services.app.clock, kRoundEndMs),
      timers_{&Timer_ABCD, &Timer2, &Timer3, &Timer4} {
    setObjectName(QStringLiteral("sTabSheet2"));
    // The question row and the four answer rows share the height above the bottom strip in fifths.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 0, 6, 0);
    column->setSpacing(0);
    column->addWidget(buildQuestion(), 1);
    for (int position = 0; position < kChoices; ++position)
        column->addWidget(buildAnswerRow(position), 1);
    column->addWidget(buildStrip());

    Timer_ABCD.setCallback([this] { askHead(); });
    Timer2.setCallback([this] { nextQuestion(); });
    Timer3.setCallback([this] { revealRight(); });
    Timer4.setCallback([this] { finishRound(); });
    showChoiceKind(ChoiceKind::Meaning);
    clear();
}

QWidget* ReviewChoicePage::buildQuestion() {
    auto* row = new QFrame(this);
    row->setObjectName(QStringLiteral("sPanel_Question"));
    row->setFrameShape(QFrame::StyledPanel);
    sPanel_DispTS = makeLabel(row, QStringLiteral("sPanel_DispTS"));
    sPanel_DispTS->setFont(Skin::chineseFont(24));
    sPanel_DispTS->setFixedWidth(96);
    sPanel_DispTS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    sLabel_TS = makeLabel(row, QStringLiteral("sLabel_TS"));
    sLabel_TS->setWordWrap(true);
    keepPlaceWhenHidden(sLabel_TS);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 0, 8, 0);
    layout->addWidget(sPanel_DispTS);
    layout->addSpacing(12);
    layout->addWidget(sLabel_TS, 1);
    return row;
}

QWidget* ReviewChoicePage::buildAnswerRow(int position) {
    const auto i = static_cast<size_t>(position);
    const QChar letter = QLatin1Char(kLetters[i]);
    auto* row = new QWidget(this);
    row->setObjectName(QStringLiteral("sPanel_") + letter);
    auto* button = new QToolButton(row);
    button->setObjectName(QStringLiteral("sSpeedButton_") + letter);
    button->setText(letter + QLatin1Char('.'));
    button->setFont(arial(32));
    button->setFixedSize(72, 52);
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    auto* label = makeLabel(row, QStringLiteral("sLabel_") + letter);
    label->setWordWrap(true);
    // The answer's text answers as its button does.
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    auto* mark = makeLabel(row, QStringLiteral("Image_") + letter);
    mark->setFixedSize(kMarkSize, kMarkSize);
    keepPlaceWhenHidden(mark);
    answerButtons[i] = button;
    answerLabels[i] = label;
    marks[i] = mark;
    feedback_[i] = std::make_unique<AnswerFeedback>(mark, effects_, services_.app.config);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(24, 0, 8, 0);
    layout->addWidget(button, 0, Qt::AlignVCenter);
    layout->addSpacing(12);
    layout->addWidget(label, 1);
    layout->addWidget(mark, 0, Qt::AlignVCenter);
    connect(button, &QToolButton::clicked, this, [this, position] { answer(position); });
    return row;
}

QWidget* ReviewChoicePage::buildStrip() {
    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("sPanel_Bottom"));
    strip->setFixedHeight(kStripHeight);
    sRadioButton1 = new QRadioButton(QStringLiteral("选择词意"), strip);
    sRadioButton1->setObjectName(QStringLiteral("sRadioButton1"));
    sRadioButton1->setChecked(true);
    sRadioButton2 = new QRadioButton(QStringLiteral("选择单词"), strip);
    sRadioButton2->setObjectName(QStringLiteral("sRadioButton2"));
    auto* kinds = new QButtonGroup(strip);
    kinds->addButton(sRadioButton1);
    kinds->addButton(sRadioButton2);
    sCheckBox3 = new QCheckBox(QStringLiteral("提示内容"), strip);
    sCheckBox3->setObjectName(QStringLiteral("sCheckBox3"));
    sCheckBox3->setChecked(true);
    sLabel_JS_ZQ = makeLabel(strip, QStringLiteral("sLabel_JS_ZQ"));
    sLabel_JS_CW = makeLabel(strip, QStringLiteral("sLabel_JS_CW"));
    for (QLabel* count : {sLabel_JS_ZQ, sLabel_JS_CW})
        count->setMinimumWidth(28);
    TXuan_JSLabel = makeLabel(strip, QStringLiteral("TXuan_JSLabel"));
    TXuan_RecCount_Label = makeLabel(strip, QStringLiteral("TXuan_RecCount_Label"));
    sSpeedButton4 = new QToolButton(strip);
    sSpeedButton4->setObjectName(QStringLiteral("sSpeedButton4"));
    sSpeedButton4->setText(QStringLiteral("发 音"));
    sSpeedButton4->setMinimumSize(110, 34);

    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(sRadioButton1);
    row->addWidget(sRadioButton2);
    row->addSpacing(12);
    row->addWidget(sCheckBox3);
    row->addStretch(1);
    row->addWidget(makeLabel(strip, QStringLiteral("sLabel4"), QStringLiteral("正确：")));
    row->addWidget(sLabel_JS_ZQ);
    row->addWidget(makeLabel(strip, QStringLiteral("sLabel6"), QStringLiteral("错误：")));
    row->addWidget(sLabel_JS_CW);
    row->addSpacing(12);
    row->addWidget(TXuan_JSLabel);
    row->addSpacing(12);
    row->addWidget(TXuan_RecCount_Label);
    row->addSpacing(12);
    row->addWidget(sSpeedButton4);

    connect(sRadioButton1, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            choiceKindChecked(ChoiceKind::Meaning);
    });
    connect(sRadioButton2, &QRadioButton::toggled, this, [this](bool checked) {
        if (checked)
            choiceKindChecked(ChoiceKind::Word);
    });
    connect(sCheckBox3, &QCheckBox::toggled, this, [this] { showQuestionText(); });
    connect(sSpeedButton4, &QToolButton::clicked, this, [this] { play(); });
    return strip;
}

ReviewChoicePage::ChoiceKind ReviewChoicePage::choiceKind() const {
    return sRadioButton2->isChecked() ? ChoiceKind::Word : ChoiceKind::Meaning;
}

void ReviewChoicePage::showChoiceKind(ChoiceKind kind) {
    const bool meaning = kind == ChoiceKind::Meaning;
    sPanel_DispTS->setText(meaning ? QStringLiteral("单词:") : QStringLiteral("词意:"));
    // The question in the font of its script, the answers in theirs.
    sLabel_TS->setFont(meaning ? Skin::japaneseFont(24) : Skin::chineseFont(24));
    for (QLabel* label : answerLabels)
        label->setFont(meaning ? Skin::chineseFont(24) : Skin::japaneseFont(24));
}

void ReviewChoicePage::resetChoiceKind() {
    const QSignalBlocker blocker1(sRadioButton1);
    const QSignalBlocker blocker2(sRadioButton2);
    sRadioButton1->setChecked(true);
    showChoiceKind(ChoiceKind::Meaning);
}

void ReviewChoicePage::choiceKindChecked(ChoiceKind kind) {
    // A new round of the other kind: nothing of the current one may act on it.
    clear();
    showChoiceKind(kind);
    hooks_.restart();
}

void ReviewChoicePage::resetCounters() {
    ZQjs = 0;
    CWjs = 0;
    sLabel_JS_ZQ->setText(QStringLiteral("0"));
    sLabel_JS_CW->setText(QStringLiteral("0"));
}

void ReviewChoicePage::clear() {
    timers_.stopAll();
    queue_.clear();
    RecCount = 0;
    tooFewWords_ = false;
    WZ = 0;
    SoundCode.clear();
    clearQuestion();
    resetCounters();
    TXuan_JSLabel->setText(doneCaption());
    TXuan_RecCount_Label->setText(totalCaption());
    for (QToolButton* button : answerButtons)
        button->setEnabled(true);
}

void ReviewChoicePage::clearQuestion() {
    JS_kz = false;
    sLabel_TS->clear();
    for (QLabel* label : answerLabels)
        label->clear();
    for (auto& feedback : feedback_)
        feedback->clear();
    showQuestionText();
}

void ReviewChoicePage::showQuestionText() {
    // The notice that no question can be built shows whatever the box says.
    sLabel_TS->setVisible(sCheckBox3->isChecked() || tooFewWords_);
}

void ReviewChoicePage::startRound(int count, const std::vector<int>& order) {
    clear();
    RecCount = count;
    queue_.start(order);
    TXuan_JSLabel->setText(doneText(queue_.done()));
    TXuan_RecCount_Label->setText(totalText(RecCount));
    if (RecCount < kChoices) {
        // Three wrong answers cannot be drawn: no question, no timer, the answer buttons do nothing.
        queue_.clear();
        tooFewWords_ = true;
        sLabel_TS->setText(QString::fromUtf8(kTooFewWords));
        showQuestionText();
        for (QToolButton* button : answerButtons)
            button->setEnabled(false);
        return;
    }
    Timer_ABCD.start();
}

QString ReviewChoicePage::japaneseOf(int number) {
    queue_.moveTableTo(table_, number);
    return wordLinesOf(table_).japanese;
}

QString ReviewChoicePage::meaningOf(int number) {
    queue_.moveTableTo(table_, number);
    // Unlike the display rule, a missing meaning is not shown as "无".
    const QString chinese = table_.text(QStringLiteral("Chinese"));
    const QString ciXing = table_.text(QStringLiteral("CiXing"));
    if (ciXing.isEmpty())
        return chinese;
    return QLatin1Char('[') + ciXing + QStringLiteral("] ") + chinese;
}

void ReviewChoicePage::askHead() {
    services_.stopClipPlayer();
    if (queue_.isFinished())
        return;
    WZ = queue_.head();
    // The wrong answers come from the lesson's other words, three different ones.
    std::vector<int> pool;
    for (int number = 1; number <= RecCount; ++number) {
        if (number != WZ)
            pool.push_back(number);
    }
    // One fresh seed per question: the draws do not follow from the load's seed.
    Randomize(services_.app.clock);
    std::array<int, 3> wrong{};
    for (int& w : wrong) {
        const auto index = Random(static_cast<std::uint32_t>(pool.size()));
        w = pool[index];
        pool.erase(pool.begin() + index);
    }
    ZQRec = static_cast<int>(Random(kChoices));
    choices = placeChoices(ZQRec, WZ, wrong[0], wrong[1], wrong[2]);

    const bool meaningKind = choiceKind() == ChoiceKind::Meaning;
    for (int position = 0; position < kChoices; ++position) {
        const int number = choices[static_cast<size_t>(position)];
        answerLabels[static_cast<size_t>(position)]->setText(meaningKind ? meaningOf(number)
                                                                         : japaneseOf(number));
    }
    // The question's own row stays current.
    const QString question = meaningKind ? japaneseOf(WZ) : meaningOf(WZ);
    SoundCode = table_.text(QStringLiteral("SoundCode"));
    sLabel_TS->setText(question);
    showQuestionText();
    JS_kz = true;
    play();
}

void ReviewChoicePage::answer(int position) {
    if (!JS_kz || position < 0 || position >= kChoices)
        return;
    JS_kz = false;
    for (auto& feedback : feedback_)
        feedback->clear();
    const bool right = position == ZQRec;
    if (right) {
        ++ZQjs;
        sLabel_JS_ZQ->setText(QString::number(ZQjs));
    } else {
        ++CWjs;
        sLabel_JS_CW->setText(QString::number(CWjs));
    }
    feedback_[static_cast<size_t>(position)]->show(right);
    book(right);
    Timer3.start();
}

void ReviewChoicePage::book(bool right) {
    queue_.judge(right);
    TXuan_JSLabel->setText(doneText(queue_.done()));
    if (queue_.isFinished())
        Timer4.start();
    else
        Timer2.start(right ? kRightPauseMs : kWrongPauseMs);
}

void ReviewChoicePage::revealRight() {
    showAnswerMark(*marks[static_cast<size_t>(ZQRec)], AnswerMark::Right);
}

void ReviewChoicePage::nextQuestion() {
    clearQuestion();
    Timer_ABCD.start();
}

void ReviewChoicePage::finishRound() {
    const QString text =
        QStringLiteral("「") + hooks_.lesson() + QStringLiteral("」") +
        QString::fromUtf8(choiceKind() == ChoiceKind::Meaning ? kMeaningRoundEnd : kWordRoundEnd);
    services_.app.prompts.information(text);
    hooks_.restart();
}

bool ReviewChoicePage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (int position = 0; position < kChoices; ++position) {
            const auto i = static_cast<size_t>(position);
            if (watched == answerLabels[i] && answerButtons[i]->isEnabled())
                answer(position);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void ReviewChoicePage::play() {
    if (!SoundCode.isEmpty())
        hooks_.play(SoundCode);
}

}  // namespace yx
