/*
 * On each timer tick refresh() reads the recorder's latest signal and turns it into one level per
 * bar with a BandAnalyzer. Each bar either jumps up to its new level or sinks by a fixed step.
 * paintEvent draws the levels as bars rising from the bottom. The analyzer and the level list are
 * rebuilt whenever a width change alters the bar count.
 */
#include "ui/LevelBarsPanel.h"

#include <QPainter>
#include <algorithm>

#include "audio/SoundRecorder.h"

namespace yx {

LevelBarsPanel::LevelBarsPanel(Clock& clock, SoundRecorder& recorder, QWidget* parent)
    : QWidget(parent), recorder_(recorder), timer_(clock, kRefreshMs, false) {
    timer_.setCallback([this] { refresh(); });
    // paintEvent fills the whole rectangle first, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void LevelBarsPanel::setColors(const QColor& main, const QColor& border, const QColor& shadow) {
    main_ = main;
    border_ = border;
    shadow_ = shadow;
    update();
}

void LevelBarsPanel::activate() {
    if (!timer_.isActive())
        timer_.start();
}

int LevelBarsPanel::barCount() const {
    // One bar per 4 pixels, at least one: 130 pixels give 32 bars, 2 pixels give 1.
    return std::max(1, width() / kBarPitch);
}

void LevelBarsPanel::refresh() {
    // A new bar count brings a new analyzer, and all levels restart at 0.
    if (!analyzer_ || analyzer_->bandCount() != barCount()) {
        analyzer_ = std::make_unique<BandAnalyzer>(kRecordSampleRate, barCount());
        levels_.assign(barCount(), 0.0f);
    }
    const std::vector<std::int16_t> signal = recorder_.currentSignal(BandAnalyzer::kFftSize);
    const bool wasSilent = std::all_of(levels_.begin(), levels_.end(), [](float l) { return l == 0.0f; });
    // Skipping here stops repaints while nothing is heard.
    if (signal.empty() && wasSilent)
        return;  // nothing heard and nothing left to fall
    const std::vector<float> fresh = analyzer_->bands(signal, kRecordChannels);
    for (std::size_t i = 0; i < levels_.size() && i < fresh.size(); ++i)
        levels_[i] = std::max(fresh[i], levels_[i] - kFallPerRefresh);
    for (float& l : levels_)
        l = std::max(l, 0.0f);
    update();
}

void LevelBarsPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), main_);
    const int h = height();
    for (std::size_t i = 0; i < levels_.size(); ++i) {
        // Scaled to h − 1 and rounded: level 0.5 with h 41 gives 20.
        const int barHeight = static_cast<int>(levels_[i] * static_cast<float>(h - 1) + 0.5f);
        if (barHeight <= 0)
            continue;
        const int x = static_cast<int>(i) * kBarPitch;
        // Each bar is kBarPitch − 1 wide, leaving a 1-pixel gap. Its right column and top row are
        // then drawn over in the shadow colour.
        painter.fillRect(x, h - barHeight, kBarPitch - 1, barHeight, border_);
        painter.fillRect(x + kBarPitch - 2, h - barHeight, 1, barHeight, shadow_);
        painter.fillRect(x, h - barHeight, kBarPitch - 1, 1, shadow_);
    }
}

}  // namespace yx
