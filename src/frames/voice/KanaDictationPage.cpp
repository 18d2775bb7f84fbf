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

namespace yx {
namespace {

// The peek button's picture: an open eye.
QIcon eyeIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    QPainterPath lid;
    lid.moveTo(0.08 * s, 0.5 * s);
    lid.quadTo(0.5 * s, 0.08 * s, 0.92 * s, 0.5 * s);
    lid.quadTo(0.5 * s, 0.92 * s, 0.08 * s, 0.5 * s);
    p.setPen(QPen(QColor(40, 70, 120), 0.07 * s));
    p.setBrush(Qt::white);
    p.drawPath(lid);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 70, 120));
    p.drawEllipse(QPointF(0.5 * s, 0.5 * s), 0.16 * s, 0.16 * s);
    return QIcon(pixmap);
}

QLabel* band(QWidget* parent, const char* name, const char* family, int pixelSize, const QRect& geometry) {
    QLabel* label = drillLabel(parent, name, family, pixelSize);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setGeometry(geometry);
    return label;
}

}  // namespace

KanaDictationPage::KanaDictationPage(const KanaDrillContext& context, QWidget* parent)
    : KanaDrillPage(context, parent),
      itemTimer_(context.clock, 1),
      clearTimer_(context.clock, kClearMs),
      lookTimer_(context.clock, kLookMs) {
    setObjectName(QStringLiteral("sTabSheet2"));
    buildControls();
    feedback_.emplace(okMark_, context_.effects, context_.config, settings::WSYExercise::PX_SoundPrompt);
    itemTimer_.setCallback([this] { showItem(); });
    clearTimer_.setCallback([this] { nextItem(); });
    lookTimer_.setCallback([this] { maskAgain(); });
    timers_ = PageTimers{&itemTimer_, &clearTimer_, &lookTimer_};
}

void KanaDictationPage::buildControls() {
    auto* display = new QFrame(this);
    display->setObjectName(QStringLiteral("sPanel3"));
    display->setFrameShape(QFrame::StyledPanel);
    display->setFrameShadow(QFrame::Sunken);
    display->setGeometry(20, 10, 760, 240);
    kanaHintBand_ = band(display, "PX_JiaMingTS_Label", "MS PGothic", 29, QRect(90, 8, 580, 62));
    romanHintBand_ = band(display, "PX_RomanTS_Label", "Arial", 29, QRect(90, 72, 580, 56));
    answerBand_ = band(display, "PX_JiaMing_Label", "MS PGothic", 44, QRect(90, 130, 580, 100));
    okMark_ = new QLabel(display);
    okMark_->setObjectName(QStringLiteral("Image_PX_OK"));
    okMark_->setGeometry(680, 150, 60, 60);
    noMark_ = new QLabel(display);
    noMark_->setObjectName(QStringLiteral("Image_PX_NO"));
    noMark_->setGeometry(680, 150, 60, 60);
    hideMarks();

    progressLabel_ = drillLabel(this, "PX_JD_Lab", "宋体", 21, QStringLiteral("0/0"));
    progressLabel_->setGeometry(24, 262, 200, 32);
    auto* rightCaption = drillLabel(this, "sLabel4", "宋体", 21, QStringLiteral("正确:"));
    rightCaption->setGeometry(470, 262, 64, 32);
    rightLabel_ = drillLabel(this, "PX_Right_Label", "Arial", 21, QStringLiteral("0"));
    rightLabel_->setGeometry(534, 262, 70, 32);
    auto* wrongCaption = drillLabel(this, "sLabel5", "宋体", 21, QStringLiteral("错误:"));
    wrongCaption->setGeometry(620, 262, 64, 32);
    wrongLabel_ = drillLabel(this, "PX_Wrong_Label", "Arial", 21, QStringLiteral("0"));
    wrongLabel_->setGeometry(684, 262, 70, 32);

    auto* hintCaption = drillLabel(this, "sLabel6", "宋体", 18, QStringLiteral("提示:"));
    hintCaption->setGeometry(24, 312, 56, 30);
    scriptLabel_ = drillLabel(this, "PX_TS_sLabel", "宋体", 18);
    scriptLabel_->setGeometry(80, 312, 200, 30);

    answerEdit_ = new AnswerEdit(this);
    answerEdit_->setObjectName(QStringLiteral("InputWord_sEdit"));
    QFont answerFont(QStringLiteral("MS PGothic"));
    answerFont.setPixelSize(29);
    answerEdit_->setFont(answerFont);
    // The CJK fonts here stand taller than the designed 37 px box allows.
    answerEdit_->setTextMargins(6, 0, 6, 0);
    answerEdit_->setGeometry(24, 348, 565, 42);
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
}

void KanaDictationPage::startPass(const std::vector<int>& order, KanaScript script,
                                  const KanaDrillOptions& options) {
    beginPass(order, script, options);
    current_ = 0;
    expected_.clear();
    clearBands();
    answerEdit_->clear();
    focusAnswer();
    if (!queue_.isFinished())
        itemTimer_.start();
}

void KanaDictationPage::halt() {
    timers_.stopAll();
    hideMarks();
    answered_ = false;
}

void KanaDictationPage::setHints(bool kanaHint, bool romanHint) {
    options_.kanaHint = kanaHint;
    options_.romanHint = romanHint;
    kanaHintBand_->setVisible(kanaHint);
    romanHintBand_->setVisible(romanHint);
    focusAnswer();
}

void KanaDictationPage::setScriptCaption(const QString& scriptCaption) {
    scriptLabel_->setText(scriptCaption + QStringLiteral("练习"));
}

void KanaDictationPage::focusAnswer() {
    answerEdit_->setFocus();
}

void KanaDictationPage::showItem() {
    hideMarks();
    current_ = 0;
    if (queue_.isFinished()) {
        clearBands();
        answerEdit_->clear();
        emit passFinished();
        return;
    }
    kanaHintBand_->setVisible(options_.kanaHint);
    romanHintBand_->setVisible(options_.romanHint);
    answerBand_->show();
    answered_ = false;
    const int recNo = queue_.head();
    // A kana without a clip cannot be asked: it stays away until a setting starts a new pass.
    if (!loadClip(recNo))
        return;
    current_ = recNo;
    expected_ = context_.set.answerText(recNo, script_);
    answerBand_->setText(maskedAnswer(expected_));
    romanHintBand_->setText(context_.set.row(recNo).roman);
    kanaHintBand_->setText(context_.set.otherScriptText(recNo, script_));
    playClip();
}

void KanaDictationPage::submit(const QString& typed) {
    if (answered_ || current_ == 0)
        return;
    if (typed.isEmpty())
        return;
    answered_ = true;
    // The reveal of the answer stays; a peek pending would mask it.
    lookTimer_.stop();
    // Exact, blanks included; a kana of the same sound is as right as the one played.
    bool right = false;
    for (const QString& accepted : context_.set.acceptedAnswers(current_, script_))
        right = right || sameAnswerText(typed, accepted);
    answerBand_->setText(expected_);
    kanaHintBand_->show();
    romanHintBand_->show();
    hideMarks();
    showAnswerMark(right ? *okMark_ : *noMark_, right ? AnswerMark::Right : AnswerMark::Wrong);
    countAnswer(right);
    feedback_->playSound(right);
    playClip();
    clearTimer_.start();
}

void KanaDictationPage::peek() {
    if (answered_ || current_ == 0)
        return;
    answerBand_->setText(expected_);
    lookTimer_.start();
    focusAnswer();
}

void KanaDictationPage::nextItem() {
    hideMarks();
    answerEdit_->clear();
    itemTimer_.start();
}

void KanaDictationPage::maskAgain() {
    answerBand_->setText(maskedAnswer(expected_));
    playClip();
}

void KanaDictationPage::hideMarks() {
    hideAnswerMark(*okMark_);
    hideAnswerMark(*noMark_);
}

void KanaDictationPage::clearBands() {
    kanaHintBand_->clear();
    romanHintBand_->clear();
    answerBand_->clear();
}

}  // namespace yx
