/*
 * Keeps the frame kinds in declaration order, with at most one kind per name. A later declaration
 * of the same name replaces the earlier one in place and keeps its position.
 */
#include "app/FrameRegistry.h"

namespace yx {

FrameRegistry::FrameRegistry(const std::vector<FrameKinds>& declarations) {
    for (const FrameKinds& kinds : declarations) {
        for (const FrameKind& kind : kinds)
            add(kind);
    }
}

void FrameRegistry::add(FrameKind kind) {
    for (FrameKind& k : kinds_) {
        if (k.name == kind.name) {
            // Assigning over the vector element keeps earlier pointers pointing at the slot, which
            // now holds the new kind.
            k = std::move(kind);
            return;
        }
    }
    // Appending may reallocate the vector, which moves every kind handed out before.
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

}  // namespace yx
