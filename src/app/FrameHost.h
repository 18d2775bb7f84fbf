#pragma once
// FrameHost: hosts one learning frame at a time in the main window's work area. It makes frames by their
// component name, destroys the old one with the clean-up its kind needs (destroyFrame), places, shows and
// sets up the new one (showCurrentFrame), and places it again when the work area changes size.
//
// The players and the recorder are reached through hooks, so the host works without the audio engine.

#include <QObject>
#include <QRect>
#include <functional>

#include "app/FrameRegistry.h"

class QWidget;

namespace yx {

struct FrameServices;

// The bounds of a frame of `placement` in a work area of `area` (halves rounded to even).
QRect frameBounds(FramePlacement placement, QSize area);

// What the clean-up needs of the audio services.
struct FrameCleanUpHooks {
    std::function<void(int player)> stopAndClosePlayer;  // players 1–3
    std::function<void()> discardRecording;
};

class FrameHost : public QObject {
    Q_OBJECT
public:
    // Frames are made with `services`.
    FrameHost(QWidget* workArea, const FrameRegistry& registry, FrameServices& services,
              QObject* parent = nullptr);

    void setCleanUpHooks(FrameCleanUpHooks hooks) { hooks_ = std::move(hooks); }

    LearningFrame* CurrentFrame = nullptr;
    LearningFrame* OldFrame = nullptr;
    int BarGroup = 0;  // the bar that created the latest bar frame

    // The frame switch: the current frame (if any) goes through destroyFrame, a new frame named `name`
    // becomes CurrentFrame and showCurrentFrame runs. False when the kind cannot be made.
    bool openFrame(const QString& name);
    // Cleans up and destroys `frame`, then sets it (and CurrentFrame, when it is the same frame) to null.
    void destroyFrame(LearningFrame*& frame);
    // Places, shows and sets up CurrentFrame.
    void showCurrentFrame();
    // Applies the placement rule to CurrentFrame (on resize of the work area).
    void placeCurrentFrame();
    // The kind of the hosted frame, or null.
    const FrameKind* currentKind() const;

signals:
    // showCurrentFrame is about to show a frame (the home page goes away).
    void frameShowing();
    // A lesson frame of the current bar group has been set up: the lesson menu is wanted.
    void lessonFrameSetUp(LearningFrame* frame);

private:
    QWidget* workArea_;
    const FrameRegistry& registry_;
    FrameServices& services_;
    FrameCleanUpHooks hooks_;
};

}  // namespace yx
