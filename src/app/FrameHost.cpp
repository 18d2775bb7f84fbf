/*
 * Switches the single learning frame hosted in the work area. openFrame first destroys the old
 * frame with the clean-up steps its kind declares. It then makes the new frame from its FrameKind,
 * lends the frame's playback receiver to the shared state, and places, fades in and, for the
 * active item, sets up the frame. frame_, kind_ and receiver_ change together, and
 * closeCurrentFrame clears them before any clean-up runs. frameBounds is the placement rule, and
 * placeCurrentFrame applies it again on each resize.
 */
#include "app/FrameHost.h"

#include <QWidget>

#include "core/Deltree.h"
#include "frames/common/FrameServices.h"
#include "frames/common/LearningFrame.h"
#include "frames/common/SharedState.h"
#include "ui/Placement.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kFixedWidth = 804;
constexpr int kFixedHeight = 626;
constexpr int kMargin = 5;
constexpr int kFadeInMs = 50;

}  // namespace

// A Fixed frame is centred only when the area is larger than 814 × 636 in both directions. For
// example, an area of 1000 × 700 gives x = 196 / 2 = 98, y = 74 / 2 = 37 and size 804 × 626. In
// every other case, and for every Fill frame, the frame fills the area less 5 px on each side.
QRect frameBounds(FramePlacement placement, QSize area) {
    const int w = area.width();
    const int h = area.height();
    if (placement == FramePlacement::Fixed && w > kFixedWidth + 2 * kMargin &&
        h > kFixedHeight + 2 * kMargin) {
        return QRect(halfRoundedToEven(w - kFixedWidth), halfRoundedToEven(h - kFixedHeight), kFixedWidth,
                     kFixedHeight);
    }
    return QRect(kMargin, kMargin, w - 2 * kMargin, h - 2 * kMargin);
}

FrameHost::FrameHost(QWidget* workArea, const FrameRegistry& registry, FrameServices& services,
                     QObject* parent)
    : QObject(parent), workArea_(workArea), registry_(registry), services_(services) {}

FrameHost::~FrameHost() {
    dropReceiver();
}

// The receiver is given back only while the kind is known, because the learn state to release is
// the kind's playback. receiver_ is cleared in every case, so a second call does nothing.
void FrameHost::dropReceiver() {
    if (receiver_ && kind_)
        services_.state.dropReceiver(kind_->playback, receiver_);
    receiver_ = nullptr;
}

bool FrameHost::openFrame(const QString& name) {
    const FrameKind* kind = registry_.find(name);
    if (!kind || !kind->create)
        return false;
    openFrame(*kind);
    return true;
}

void FrameHost::openFrame(const FrameKind& kind) {
    // closeCurrentFrame runs first, so the old frame's receiver is dropped and its clean-up done
    // before the new frame exists. kind_ points into the registry and stays valid only while the
    // registry keeps that kind.
    closeCurrentFrame();
    frame_ = kind.create(services_, workArea_);
    kind_ = &kind;
    frame_->setObjectName(kind.name);
    // A kind without playback never takes a receiver. A frame that returns none leaves receiver_
    // null, so nothing is dropped later.
    if (kind.playback != LearnState::None) {
        receiver_ = frame_->playbackReceiver();
        if (receiver_)
            services_.state.takeReceiver(kind.playback, receiver_);
    }
    showCurrentFrame();
}

void FrameHost::closeCurrentFrame() {
    // The learn state is reset even when no frame is hosted.
    services_.state.learnState = LearnState::None;
    if (!frame_)
        return;
    dropReceiver();
    LearningFrame* doomed = frame_;
    const FrameKind* kind = kind_;
    // The members are cleared before the frame's own cleanUp runs, so anything it starts sees no
    // hosted frame.
    frame_ = nullptr;
    kind_ = nullptr;

    doomed->cleanUp();
    // cleanUp is a bit set. For example, kStopAutoPlay | kCloseClipPlayer turns auto play off and
    // asks the hook to stop and close player 2. A step whose hook is not set is skipped.
    const unsigned steps = kind ? kind->cleanUp : 0;
    if (steps & kStopAutoPlay)
        services_.state.autoPlaying = false;
    for (const auto& [step, player] :
         {std::pair{kCloseKanaPlayer, 1}, {kCloseClipPlayer, 2}, {kCloseEffectPlayer, 3}}) {
        if ((steps & step) && hooks_.stopAndClosePlayer)
            hooks_.stopAndClosePlayer(player);
    }
    if ((steps & kDiscardRecording) && hooks_.discardRecording)
        hooks_.discardRecording();
    if (steps & kEmptyTemp)
        Deltree(services_.app.folder.path(QStringLiteral("Temp")));
    delete doomed;
}

void FrameHost::showCurrentFrame() {
    // frameShowing lets the main window hide the home page before the frame appears.
    emit frameShowing();
    frame_->hide();
    placeCurrentFrame();
    Skin::fadeIn(frame_, kFadeInMs);
    frame_->update();

    // Set-up only for a frame of the item whose bar opened it.
    if (kind_->bar.item != activeItem_)
        return;
    // A local copy is kept because setUp may close or replace frame_. frameSetUp goes out only
    // when the same frame is still hosted afterwards.
    LearningFrame* frame = frame_;
    frame->setUp();
    if (frame_ == frame)  // the set-up may have gone home
        emit frameSetUp(frame);
}

void FrameHost::placeCurrentFrame() {
    if (!frame_)
        return;
    // A frame that has left the work area is put back in it. With no kind known, the Fill rule is
    // used.
    if (frame_->parentWidget() != workArea_)
        frame_->setParent(workArea_);
    frame_->setGeometry(frameBounds(kind_ ? kind_->placement : FramePlacement::Fill, workArea_->size()));
}

}  // namespace yx
