#include "app/FrameRegistry.h"

namespace yx {

void FrameRegistry::add(FrameKind kind) {
    for (FrameKind& k : kinds_) {
        if (k.name == kind.name) {
            k = std::move(kind);
            return;
        }
    }
    kinds_.push_back(std::move(kind));
}

const FrameKind* FrameRegistry::find(const QString& name) const {
    for (const FrameKind& k : kinds_) {
        if (k.name == name)
            return &k;
    }
    return nullptr;
}

bool FrameRegistry::canCreate(const QString& name) const {
    const FrameKind* kind = find(name);
    return kind && kind->create;
}

void FrameRegistry::setFactory(const QString& name, FrameFactory factory) {
    for (FrameKind& k : kinds_) {
        if (k.name == name)
            k.create = std::move(factory);
    }
}

void registerFrameKinds(FrameRegistry& r) {
    using P = FramePlacement;
    constexpr unsigned kClip = kStopAutoPlay | kClosePlayer2 | kEmptyTemp;
    // name, factory, bar group, placement, lesson menu, clean-up
    r.add({"VoiceFrame1", nullptr, 0, P::Fill, false, 0});
    r.add({"VoiceFrame2", nullptr, 0, P::Fixed, false, kClosePlayer1 | kEmptyTemp});
    r.add({"VoiceFrame3", nullptr, 0, P::Fixed, false, kClosePlayer2 | kEmptyTemp});
    r.add({"WordFrame01", nullptr, 1, P::Fill, true, kClip | kDiscardRecording});
    r.add({"WordFrame02", nullptr, 1, P::Fill, true, kClip});
    r.add({"GameFrame1", nullptr, 1, P::Fill, true, kClip | kClosePlayer3});
    r.add({"TextFrame01", nullptr, 1, P::Fill, true, kClip});
    r.add({"VoiceRepeatFrame", nullptr, 2, P::Fill, true, kClip | kDiscardRecording});
    r.add({"GrammarFrame", nullptr, 2, P::Fill, false, 0});
}

}  // namespace yx
