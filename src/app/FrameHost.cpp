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

const FrameKind* FrameHost::currentKind() const {
    return CurrentFrame ? registry_.find(CurrentFrame->objectName()) : nullptr;
}

bool FrameHost::openFrame(const QString& name) {
    const FrameKind* kind = registry_.find(name);
    if (!kind || !kind->create)
        return false;
    if (CurrentFrame) {
        OldFrame = CurrentFrame;
        destroyFrame(OldFrame);
    }
    CurrentFrame = kind->create(services_, workArea_);
    CurrentFrame->setObjectName(name);
    showCurrentFrame();
    return true;
}

void FrameHost::destroyFrame(LearningFrame*& frame) {
    services_.state.learnState = kLearnNone;
    if (!frame)
        return;
    LearningFrame* doomed = frame;
    frame->cleanUp();
    const FrameKind* kind = registry_.find(frame->objectName());
    const unsigned steps = kind ? kind->cleanUp : 0;
    if (steps & kStopAutoPlay)
        services_.state.autoPlaying = false;
    for (const auto& [step, player] : {std::pair{kClosePlayer1, 1}, {kClosePlayer2, 2}, {kClosePlayer3, 3}}) {
        if ((steps & step) && hooks_.stopAndClosePlayer)
            hooks_.stopAndClosePlayer(player);
    }
    if ((steps & kDiscardRecording) && hooks_.discardRecording)
        hooks_.discardRecording();
    if (steps & kEmptyTemp)
        Deltree(services_.app.folder.path(QStringLiteral("Temp")));

    frame = nullptr;
    if (CurrentFrame == doomed)
        CurrentFrame = nullptr;
    if (OldFrame == doomed)
        OldFrame = nullptr;
    delete doomed;
}

void FrameHost::showCurrentFrame() {
    if (!CurrentFrame)
        return;
    emit frameShowing();
    CurrentFrame->hide();
    placeCurrentFrame();
    Skin::fadeIn(CurrentFrame, kFadeInMs);
    CurrentFrame->update();

    // Set-up only for a frame of the bar that opened it.
    const FrameKind* kind = currentKind();
    if (!kind || kind->barGroup != BarGroup)
        return;
    LearningFrame* frame = CurrentFrame;
    frame->setUp();
    if (kind->lessonMenu && CurrentFrame == frame)
        emit lessonFrameSetUp(frame);
}

void FrameHost::placeCurrentFrame() {
    if (!CurrentFrame)
        return;
    const FrameKind* kind = currentKind();
    if (CurrentFrame->parentWidget() != workArea_)
        CurrentFrame->setParent(workArea_);
    CurrentFrame->setGeometry(frameBounds(kind ? kind->placement : FramePlacement::Fill, workArea_->size()));
}

}  // namespace yx
