#pragma once
// The live spectrum display of the recording panels: bars of the band levels of what the shared recorder is
// recording or playing back, refreshed every kRefreshMs on the project clock and drawn in three colours
// (background: the main window's colour, bars: the border colour, their edges: the shadow colour).
// The panel keeps references to the clock and the recorder, which outlive it.

#include <QColor>
#include <QWidget>
#include <memory>
#include <vector>

#include "audio/BandAnalyzer.h"
#include "core/Clock.h"

namespace yx {

class SoundRecorder;

class LevelBarsPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 50;
    static constexpr int kBarPitch = 4;              // pixels from one bar to the next
    static constexpr float kFallPerRefresh = 0.08f;  // how far a bar sinks per refresh when the sound fades

    LevelBarsPanel(Clock& clock, SoundRecorder& recorder, QWidget* parent = nullptr);

    void setColors(const QColor& main, const QColor& border, const QColor& shadow);
    QColor mainColor() const { return main_; }
    QColor borderColor() const { return border_; }
    QColor shadowColor() const { return shadow_; }
    // Starts following the recorder (again); the display runs until the panel is destroyed.
    void activate();
    bool isActive() const { return timer_.isActive(); }
    // The shown level of each bar, 0–1.
    const std::vector<float>& levels() const { return levels_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    int barCount() const;

    SoundRecorder& recorder_;
    Timer timer_;
    std::unique_ptr<BandAnalyzer> analyzer_;
    std::vector<float> levels_;
    QColor main_{Qt::white};
    QColor border_{Qt::darkGray};
    QColor shadow_{Qt::black};
};

}  // namespace yx
