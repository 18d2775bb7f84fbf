/*
 * Builds the settings bar at the top of a lesson frame and the mode bar at its foot. The settings
 * bar holds a vertical stack of horizontal rows and adds caption-and-control groups to the last
 * row. The mode bar numbers its buttons from 1, reports clicks by number, and paints each button
 * current, done or not done. stackModeFrame stacks the two bars around the pages.
 */
#include "frames/common/SettingsBar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace yx {

// The caption text is taken as UTF-8 and the object name as Latin-1.
QLabel* captionLabel(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromUtf8(caption), parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

// Only the pages get a stretch factor, so the two bars keep their own heights and the pages take
// any extra height.
void stackModeFrame(QWidget* frame, QWidget* settingsBar, QWidget* pages, QWidget* modeBar) {
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(settingsBar);
    column->addWidget(pages, 1);
    column->addWidget(modeBar);
}

// The first row is created here, so addGroup always has a row to add to.
SettingsBar::SettingsBar(ConfigIni& config, const bool& loading, SettingsBarLook look, QWidget* parent)
    : QFrame(parent), look_(look), controls_(config, loading), rows_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("sPanel1"));
    rows_->setContentsMargins(look_.margins);
    rows_->setSpacing(look_.rowSpacing);
    addRow();
}

// Margins 8, 2, 5, 2 with pair spacing 6 and group spacing 16; row spacing keeps its default of 2.
SettingsBar* SettingsBar::framed(ConfigIni& config, const bool& loading, int height, QWidget* parent) {
    auto* bar = new SettingsBar(
        config, loading,
        SettingsBarLook{.margins = QMargins(8, 2, 5, 2), .pairSpacing = 6, .groupSpacing = 16}, parent);
    bar->setFrameShape(QFrame::StyledPanel);
    bar->setFixedHeight(height);
    return bar;
}

void SettingsBar::addRow() {
    // The new row becomes the target of every later addGroup until addRow is called again.
    row_ = new QHBoxLayout;
    row_->setSpacing(look_.pairSpacing);
    rows_->addLayout(row_);
}

void SettingsBar::addLessonGroup(QLabel* lessonLabel, const char* captionName) {
    addGroup({caption(captionName, "学习课程:"), lessonLabel}, 1);
}

void SettingsBar::addPlaybackGroups(QWidget* speakTimes, QWidget* pause, QWidget* firstBox,
                                    QWidget* secondBox, QWidget* speed) {
    addGroup({caption("sLabel1", "发音次数:"), speakTimes});
    addGroup({caption("sLabel2", "间隔时间:"), pause});
    // The two check boxes form one group with no caption of their own.
    addGroup({firstBox, secondBox});
    addGroup({caption("sLabel3", "朗读速度"), speed}, 1);
}

void SettingsBar::addGroup(std::initializer_list<QWidget*> widgets, int stretch) {
    // The first group in a row gets no leading gap; each later group gets an extra groupSpacing −
    // pairSpacing, for example 16 − 6 = 10 on a framed bar.
    if (row_->count() > 0)
        row_->addSpacing(look_.groupSpacing - look_.pairSpacing);
    for (QWidget* widget : widgets) {
        // Each widget is reparented to the bar, whoever created it.
        widget->setParent(this);
        row_->addWidget(widget);
    }
    // The stretch goes to the group's last widget only, for example the lesson label or the speed
    // track bar.
    if (stretch > 0 && widgets.size() > 0)
        row_->setStretchFactor(*(widgets.end() - 1), stretch);
}

ModeBar::ModeBar(const std::vector<QString>& captions, QWidget* parent)
    : QFrame(parent), captions_(captions) {
    setObjectName(QStringLiteral("sPanel2"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->addWidget(captionLabel(this, "sLabel8", "当前位置:"));
    position_ = captionLabel(this, "LearnPositionLabel", "");
    position_->setMinimumWidth(70);
    row->addWidget(position_);
    row->addStretch(1);
    // Mode numbers run from 1 to the number of captions, and each button's click emits its own
    // number.
    for (int mode = 1; mode <= static_cast<int>(captions_.size()); ++mode) {
        auto* button = new ModeButton(QStringLiteral("sSpeedButton%1").arg(mode), caption(mode), this);
        button->setMinimumHeight(34);
        connect(button, &ModeButton::clicked, this, [this, mode] { emit modeClicked(mode); });
        buttons_.push_back(button);
        row->addWidget(button);
    }
}

// mode is expected to lie between 1 and modes(), because caption(mode) indexes the captions with
// mode − 1. done is asked about every other mode.
void ModeBar::showCurrent(int mode, const std::function<bool(int)>& done) {
    for (int m = 1; m <= modes(); ++m) {
        if (m == mode)
            button(m)->setImage(ModeImage::Current);
        else
            button(m)->setImage(done(m) ? ModeImage::Done : ModeImage::NotDone);
    }
    position_->setText(caption(mode));
}

void ModeBar::showAllDone() {
    // The position label is left unchanged.
    for (ModeButton* b : buttons_)
        b->setImage(ModeImage::Done);
}

}  // namespace yx
