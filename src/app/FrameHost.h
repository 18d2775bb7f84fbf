#pragma once
// FrameHost: hosts one learning frame at a time in the main window's work area. It makes a frame from its
// declaration, destroys the old one with the clean-up its kind declares, places, shows and sets up the new
// one, hands its playback receiver to the end-of-clip routing while it lives, and places it again when the
// work area changes size. It keeps the declaration of the frame it made.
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
    ~FrameHost() override;

    void setCleanUpHooks(FrameCleanUpHooks hooks) { hooks_ = std::move(hooks); }

    // The navigation item whose bar was opened last: only frames of that item are set up when they open.
    NavigationItem activeItem() const { return activeItem_; }
    void setActiveItem(NavigationItem item) { activeItem_ = item; }

    // The frame switch: the current frame (if any) is cleaned up and destroyed, a new frame of `kind` is
    // made, placed, shown and (when its item is the active one) set up.
    void openFrame(const FrameKind& kind);
    // The same for the kind declared as `name`; false when no such kind can be made.
    bool openFrame(const QString& name);
    // Cleans up and destroys the current frame, if any.
    void closeCurrentFrame();
    // Applies the placement rule to the current frame (on resize of the work area).
    void placeCurrentFrame();

    LearningFrame* currentFrame() const { return frame_; }
    // The declaration of the hosted frame, or null.
    const FrameKind* currentKind() const { return kind_; }

signals:
    // A frame is about to show (the home page goes away).
    void frameShowing();
    // The hosted frame has been set up (its kind is currentKind()).
    void frameSetUp(LearningFrame* frame);

private:
    void showCurrentFrame();
    // Gives up the learn state of the hosted frame's playback.
    void dropReceiver();

    QWidget* workArea_;
    const FrameRegistry& registry_;
    FrameServices& services_;
    FrameCleanUpHooks hooks_;
    LearningFrame* frame_ = nullptr;
    const FrameKind* kind_ = nullptr;
    AutoPlayReceiver* receiver_ = nullptr;  // the frame's playback, while the router holds it
    NavigationItem activeItem_ = NavigationItem::Pronunciation;
};

}  // namespace yx
