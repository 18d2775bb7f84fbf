/*
 * Builds and runs the dictation page: a sunken panel with a kana hint band, a roman hint band, an
 * answer band and two stacked marks, plus counters, a script caption, the answer box and the play
 * and peek buttons. questionTimer_ runs askQueueHead. It ends the pass when the queue is finished;
 * otherwise it loads the clip and enters Asking with the answer masked. Enter in the box reaches
 * submit and then ShowingAnswer, which judges the answer against every accepted spelling, reveals
 * all bands, counts and sounds the result, replays the clip and starts answerPauseTimer_. That
 * pause leads to nextQuestion and a new question. peek unmasks the answer and starts peekTimer_,
 * whose maskAgain masks it and replays the clip. phase_ gates both submit and peek.
 */
#include "frames/voice/KanaDictationPage.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>

#include "core/Settings.h"
#include "frames/common/AnswerCheck.h"
#include "frames/common/AnswerEdit.h"
#include "frames/common/AnswerMask.h"
#include "frames/common/JudgingButtons.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// The peek button's picture: an open eye.
QIcon eyeIcon(int size) {
    // The pixmap starts transparent so only the drawn eye shows. For size 28 the lid runs from x
    // 2.24 to 25.76 and is drawn with a 1.96 px pen, and the pupil radius is 4.48.
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath lid;
    lid.moveTo(0.08 * s, 0.5 * s);
    // The two quadratic curves bulge above and then below the middle line, closing an
    // almond-shaped lid.
    lid.quadTo(0.5 * s, 0.08 * s, 0.92 * s, 0.5 * s);
    lid.quadTo(0.5 * s, 0.92 * s, 0.08 * s, 0.5 * s);
    painter.setPen(QPen(QColor(40, 70, 120), 0.07 * s));
    painter.setBrush(Qt::white);
    painter.drawPath(lid);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 70, 120));
    painter.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.16 * s, 0.16 * s);
    return QIcon(pixmap);
}

// A centred label that wraps its text, placed at a fixed rectangle inside its parent.
QLabel* band(QWidget* parent, const char* name, const QFont& font, const QRect& geometry) {
    QLabel* label = drillLabel(parent, name, font);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

KanaDictationPage::KanaDictationPage(const KanaDrillContext& context, QWidget* parent)
    : KanaDrillPage(context, parent),
      questionTimer_(context.clock, 1),
      answerPauseTimer_(context.clock, kNextMs),
      peekTimer_(context.clock, kPeekMs) {
    setObjectName(QStringLiteral("sTabSheet2"));
    buildControls();
    // The sound feedback is anchored to rightMark_, which only exists once buildControls has run.
    feedback_.emplace(rightMark_, context_.effects, context_.config,
                      settings::KanaDrills::DictationSoundHint);
    questionTimer_.setCallback([this] { askQueueHead(); });
    answerPauseTimer_.setCallback([this] { nextQuestion(); });
    peekTimer_.setCallback([this] { maskAgain(); });
    timers_ = PageTimers{&questionTimer_, &answerPauseTimer_, &peekTimer_};
}

void KanaDictationPage::buildControls() {
    auto* display = new QFrame(this);
    display->setObjectName(QStringLiteral("sPanel3"));
    display->setFrameShape(QFrame::StyledPanel);
    display->setFrameShadow(QFrame::Sunken);
    display->setGeometry(20, 10, 760, 240);
    // These coordinates are relative to the display panel, not the page.
    kanaHintBand_ = band(display, "PX_JiaMingTS_Label", Skin::japaneseFont(29), QRect(90, 8, 580, 62));
    romanHintBand_ = band(display, "PX_RomanTS_Label", Skin::latinFont(29), QRect(90, 72, 580, 56));
    answerBand_ = band(display, "PX_JiaMing_Label", Skin::japaneseFont(44), QRect(90, 130, 580, 100));
    // Both marks share one rectangle, so only one of them may show at a time; hideMarks starts
    // both hidden.
    rightMark_ = new QLabel(display);
    rightMark_->setObjectName(QStringLiteral("Image_PX_OK"));
    rightMark_->setGeometry(680, 150, 60, 60);
    wrongMark_ = new QLabel(display);
    wrongMark_->setObjectName(QStringLiteral("Image_PX_NO"));
    wrongMark_->setGeometry(680, 150, 60, 60);
    hideMarks();

    progressLabel_ = drillLabel(this, "PX_JD_Lab", Skin::chineseFont(21), QStringLiteral("0/0"));
    progressLabel_->setGeometry(24, 262, 200, 32);
    auto* rightCaption = drillLabel(this, "sLabel4", Skin::chineseFont(21), QStringLiteral("正确:"));
    rightCaption->setGeometry(470, 262, 64, 32);
    rightLabel_ = drillLabel(this, "PX_Right_Label", Skin::latinFont(21), QStringLiteral("0"));
    rightLabel_->setGeometry(534, 262, 70, 32);
    auto* wrongCaption = drillLabel(this, "sLabel5", Skin::chineseFont(21), QStringLiteral("错误:"));
    wrongCaption->setGeometry(620, 262, 64, 32);
    wrongLabel_ = drillLabel(this, "PX_Wrong_Label", Skin::latinFont(21), QStringLiteral("0"));
    wrongLabel_->setGeometry(684, 262, 70, 32);

    auto* hintCaption = drillLabel(this, "sLabel6", Skin::chineseFont(18), QStringLiteral("提示:"));
    hintCaption->setGeometry(24, 312, 56, 30);
    scriptLabel_ = drillLabel(this, "PX_TS_sLabel", Skin::chineseFont(18));
    scriptLabel_->setGeometry(80, 312, 200, 30);

    answerEdit_ = new AnswerEdit(this);
    answerEdit_->setObjectName(QStringLiteral("InputWord_sEdit"));
    answerEdit_->setFont(Skin::japaneseFont(29));
    // The CJK fonts here stand taller than the designed 37 px box allows.
    answerEdit_->setTextMargins(6, 0, 6, 0);
    answerEdit_->setGeometry(24, 348, 565, 42);
    // The submitted text goes straight to submit, which decides whether it counts as an answer.
    connect(answerEdit_, &AnswerEdit::answerSubmitted, this, [this](const QString& typed) { submit(typed); });

    playButton_ = new QPushButton(QStringLiteral("朗 读"), this);
    playButton_->setObjectName(QStringLiteral("sSpeedButton2"));
    playButton_->setGeometry(600, 348, 100, 42);
    connect(playButton_, &QPushButton::clicked, this, [this] { playClip(); });
    peekButton_ = new QToolButton(this);
    peekButton_->setObjectName(QStringLiteral("sSpeedButton3"));
    peekButton_->setIcon(eyeIcon(28));
    peekButton_->setIconSize(QSize(28, 28));
    peekButton_->setToolTip(QStringLiteral("查看答案"));
    peekButton_->setGeometry(708, 348, 48, 42);
    connect(peekButton_, &QToolButton::clicked, this, [this] { peek(); });

    // Space in the empty answer box peeks; once something is typed it is a blank of the answer.
    answerEdit_->leaveKeyWhenEmpty(Qt::Key_Space);
    auto* keys = new JudgingButtons(this, context_.clock);
    // Space is routed to the peek button, so it peeks whenever the empty answer box lets the key
    // through.
    keys->add(peekButton_, {Qt::Key_Space});
    // The keys come up from the answer box; a click beside it leaves the focus where the typing goes.
    setFocusPolicy(Qt::NoFocus);
}

// Clears expected_, the bands and the typed text and gives focus to the answer box. When the queue
// is already finished, no question is scheduled.
void KanaDictationPage::startPass(const std::vector<int>& order, KanaScript script,
                                  const KanaDrillOptions& options) {
    beginPass(order, script, options);
    expected_.clear();
    clearBands();
    answerEdit_->clear();
    focusAnswer();
    if (!queue_.isFinished())
        questionTimer_.start();
}

void KanaDictationPage::halt() {
    enterIdle();
}

// Only the visibility of the bands changes; their texts were set in enterAsking, so turning a hint
// on shows the current kana at once.
void KanaDictationPage::setHints(bool kanaHint, bool romanHint) {
    options_.kanaHint = kanaHint;
    options_.romanHint = romanHint;
    kanaHintBand_->setVisible(kanaHint);
    romanHintBand_->setVisible(romanHint);
    focusAnswer();
}

// For example, a caption of "平假名" shows "平假名练习".
void KanaDictationPage::setScriptCaption(const QString& scriptCaption) {
    scriptLabel_->setText(scriptCaption + QStringLiteral("练习"));
}

void KanaDictationPage::focusAnswer() {
    answerEdit_->setFocus();
}

// Unlike listen-and-choose, the pass ends here, when the question timer finds the queue finished.
// The end therefore comes only after the pause that follows the last answer.
void KanaDictationPage::askQueueHead() {
    hideMarks();
    if (queue_.isFinished()) {
        enterIdle();
        clearBands();
        answerEdit_->clear();
        emit passFinished();
        return;
    }
    // The hint bands are restored from the options because enterShowingAnswer showed both of them.
    kanaHintBand_->setVisible(options_.kanaHint);
    romanHintBand_->setVisible(options_.romanHint);
    answerBand_->show();
    // A kana without a clip cannot be asked: it stays away until a setting starts a new pass.
    if (!loadClip(queue_.head())) {
        enterIdle();
        return;
    }
    enterAsking(queue_.head());
}

void KanaDictationPage::submit(const QString& typed) {
    // Blanks alone are a stray key, not an answer; around a kana they stay and make it wrong.
    if (phase_ != Phase::Asking || typed.trimmed().isEmpty())
        return;
    enterShowingAnswer(typed);
}

// Sets peeked_, which is passed to countAnswer when this kana is judged.
void KanaDictationPage::peek() {
    if (phase_ != Phase::Asking)
        return;
    answerBand_->setText(expected_);
    peeked_ = true;
    peekTimer_.start();
    focusAnswer();
}

void KanaDictationPage::nextQuestion() {
    hideMarks();
    answerEdit_->clear();
    questionTimer_.start();
}

// Puts the mask back over the answer and replays the clip.
void KanaDictationPage::maskAgain() {
    answerBand_->setText(maskedAnswer(expected_));
    playClip();
}

void KanaDictationPage::enterIdle() {
    timers_.stopAll();
    hideMarks();
    phase_ = Phase::Idle;
}

// askedRecNo_ is kept so that enterShowingAnswer can look up the accepted spellings; peeked_ is
// reset for the new kana.
void KanaDictationPage::enterAsking(int recNo) {
    askedRecNo_ = recNo;
    peeked_ = false;
    expected_ = context_.set.answerText(recNo, script_);
    answerBand_->setText(maskedAnswer(expected_));
    romanHintBand_->setText(context_.set.row(recNo).roman);
    kanaHintBand_->setText(context_.set.otherScriptText(recNo, script_));
    phase_ = Phase::Asking;
    playClip();
}

void KanaDictationPage::enterShowingAnswer(const QString& typed) {
    phase_ = Phase::ShowingAnswer;
    // The reveal of the answer stays; a peek pending would mask it.
    peekTimer_.stop();
    // Exact, blanks included; a kana of the same sound is as right as the one played.
    bool right = false;
    // The result is ORed over every accepted spelling. If rows 12 and 20 share their romanisation
    // and row 12 is asked, typing row 20's spelling matches the second entry.
    for (const QString& accepted : context_.set.acceptedAnswers(askedRecNo_, script_))
        right = right || sameAnswerText(typed, accepted);
    // The full answer and both hints are revealed whatever the hint options say.
    answerBand_->setText(expected_);
    kanaHintBand_->show();
    romanHintBand_->show();
    hideMarks();
    showAnswerMark(right ? *rightMark_ : *wrongMark_, right ? AnswerMark::Right : AnswerMark::Wrong);
    // peeked_ is passed along so the count can tell a peeked answer apart.
    countAnswer(right, Drill::KanaDictation, peeked_);
    feedback_->playSound(right);
    // The clip plays again while the answer is shown, then the kNextMs (2000 ms) pause runs.
    playClip();
    answerPauseTimer_.start();
}

void KanaDictationPage::hideMarks() {
    hideAnswerMark(*rightMark_);
    hideAnswerMark(*wrongMark_);
}

// Used at the start and at the end of a pass, so no kana from an earlier pass stays on screen.
void KanaDictationPage::clearBands() {
    kanaHintBand_->clear();
    romanHintBand_->clear();
    answerBand_->clear();
}

}  // namespace yx
