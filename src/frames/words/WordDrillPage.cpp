/*
 * Builds the layout shared by the drill pages: word lines on top, the page's own body below them,
 * then a bar of view radios, counters and the play button. It also drives the learning queue
 * through that layout. firstDisplay starts the queue over the working table, and showHead redraws
 * lines, view and done counter, moves the table to the head and hands over to the subclass through
 * headShown. judgeAndShowNext and finishRound are the two ways a judged word ends. Checking a view
 * radio, by the learner or by checkStoredView, stores its number under the page's key.
 */
#include "frames/words/WordDrillPage.h"

#include <algorithm>
#include <array>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "content/WorkingTable.h"
#include "core/ConfigIni.h"
#include "frames/common/FrameServices.h"
#include "frames/common/WordDisplay.h"
#include "frames/words/ReviewPage.h"
#include "ui/Skin.h"

namespace yx {
namespace {

// Captions of views 1 to 3, read at index view − 1; the button ids, not the indices, are what gets
// stored.
constexpr std::array<const char*, 3> kViewCaptions = {"单词认知", "词义认知", "听力认知"};

QLabel* makeCounter(QWidget* parent, const QString& name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(name);
    label->setFont(counterFont());
    label->setMinimumWidth(80);
    return label;
}

}  // namespace

// lines_ takes the stretch, so extra height goes to the word, and body_ stays empty for the
// subclass to fill.
WordDrillPage::WordDrillPage(FrameServices& services, WorkingTable& table, DrillPageNames names,
                             DrillPageHooks hooks, QWidget* parent)
    : QWidget(parent), services_(services), table_(table), hooks_(std::move(hooks)), viewKey_(names.viewKey) {
    setObjectName(QLatin1String(names.page));
    const QString prefix = QLatin1String(names.prefix);
    lines_ = new WordLinesPanel(QLatin1String(names.linesPanel), prefix, this);
    body_ = new QVBoxLayout;
    body_->setSpacing(6);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 6, 6, 6);
    column->setSpacing(8);
    column->addWidget(lines_, 1);
    column->addLayout(body_);
    column->addWidget(buildViewBar(names));
}

QWidget* WordDrillPage::buildViewBar(const DrillPageNames& names) {
    const QString prefix = QLatin1String(names.prefix);
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(12);

    auto* viewFrame = new QFrame(bar);
    viewFrame->setFrameShape(QFrame::StyledPanel);
    auto* viewRow = new QHBoxLayout(viewFrame);
    viewRow->setContentsMargins(8, 4, 8, 4);
    views_ = new QButtonGroup(this);
    // Ids start at 1, so checkedId's −1 for no checked button, clamped to 0 in checkedView, never
    // clashes with a view.
    for (int view = 1; view <= static_cast<int>(kViewCaptions.size()); ++view) {
        auto* radio =
            new QRadioButton(QString::fromUtf8(kViewCaptions[static_cast<size_t>(view - 1)]), viewFrame);
        radio->setObjectName(prefix + QStringLiteral("_sRadioButton%1").arg(view));
        views_->addButton(radio, view);
        viewRow->addWidget(radio);
        // toggled also fires for the radio that goes off; viewToggled ignores that one, so each
        // change is applied and written once.
        connect(radio, &QRadioButton::toggled, this,
                [this, view](bool checked) { viewToggled(view, checked); });
    }

    doneLabel_ = makeCounter(bar, prefix + QStringLiteral("_JSLabel"), kDoneCaption);
    totalLabel_ = makeCounter(bar, prefix + QStringLiteral("_RecCount_Label"), kTotalCaption);
    auto* playButton = new QPushButton(QStringLiteral("发 音"), bar);
    playButton->setObjectName(QLatin1String(names.playButton));
    playButton->setMinimumSize(96, 34);
    connect(playButton, &QPushButton::clicked, this, [this] { playClicked(); });

    row->addWidget(viewFrame);
    row->addStretch(1);
    row->addWidget(doneLabel_);
    row->addWidget(totalLabel_);
    row->addWidget(playButton);
    return bar;
}

void WordDrillPage::clearForModeEntry() {
    lines_->clear();
    doneLabel_->setText(QString::fromUtf8(kDoneCaption));
    totalLabel_->setText(QString::fromUtf8(kTotalCaption));
}

void WordDrillPage::checkStoredView() {
    const int view = services_.app.config.read(viewKey_);
    // Example: a stored 2 checks the second radio, and if it was not checked before, viewToggled
    // writes 2 back and calls viewChosen; a stored 0 or 4 finds no button.
    if (QAbstractButton* button = views_->button(view)) {
        button->setChecked(true);
        return;
    }
    // No view of that number: none is checked (an exclusive group keeps one checked, so it lets go here).
    views_->setExclusive(false);
    for (QAbstractButton* button : views_->buttons())
        button->setChecked(false);
    views_->setExclusive(true);
}

int WordDrillPage::checkedView() const {
    return std::max(views_->checkedId(), 0);
}

QRadioButton* WordDrillPage::viewButton(int view) const {
    return static_cast<QRadioButton*>(views_->button(view));
}

void WordDrillPage::viewToggled(int view, bool checked) {
    if (!checked)
        return;
    applyView();
    services_.app.config.write(viewKey_, view);
    viewChosen();
}

void WordDrillPage::applyView() {
    const int view = checkedView();
    // 0 falls back to the word view, and ids 1 to 3 are cast straight to WordView.
    lines_->applyView(view == 0 ? WordView::Word : static_cast<WordView>(view));
}

void WordDrillPage::firstDisplay() {
    // An inactive table starts the queue with no words.
    queue_.start(table_.isActive() ? table_.recordCount() : 0);
    totalLabel_->setText(QString::fromUtf8(kTotalCaption) + QString::number(queue_.total()));
    showHead();
}

void WordDrillPage::rowChanged() {
    // The queue's own move of the table also reports a row change; returning here keeps the table
    // from being moved a second time.
    if (queue_.isMovingTable())
        return;
    queue_.moveTableToHead(table_);
}

void WordDrillPage::showHead() {
    lines_->clear();
    applyView();
    doneLabel_->setText(QString::fromUtf8(kDoneCaption) + QString::number(queue_.done()));
    if (queue_.isFinished())
        return;  // an empty lesson: nothing to show, play or judge
    // Moving the table first makes showCurrent and wordAccentOf read the head word's row.
    queue_.moveTableToHead(table_);
    lines_->showCurrent(table_, wordAccentOf(table_, services_.store));
    headShown();
}

void WordDrillPage::judgeAndShowNext(bool right) {
    queue_.judge(right);
    showHead();
}

void WordDrillPage::finishRound(const char* text) {
    // The round is over, so the done counter is set to the total directly.
    doneLabel_->setText(QString::fromUtf8(kDoneCaption) + QString::number(queue_.total()));
    const QString message = hooks_.lesson() + QLatin1Char('\n') + QString::fromUtf8(text);
    // A false answer from confirm restarts the round instead of going on.
    if (services_.app.prompts.confirm(message))
        hooks_.roundAccepted();
    else
        hooks_.restartRound();
}

}  // namespace yx
