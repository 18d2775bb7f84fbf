#pragma once
// FrameRegistry: the frame kinds the main window can host, gathered from the frame libraries' declarations.

#include <QString>
#include <vector>

#include "frames/common/FrameKind.h"

namespace yx {

class FrameRegistry {
public:
    FrameRegistry() = default;
    explicit FrameRegistry(const std::vector<FrameKinds>& declarations);

    // Adds a kind; a kind of the same name is replaced. Kinds handed out before stay valid only until then.
    void add(FrameKind kind);
    // The kind named `name`, or null.
    const FrameKind* find(const QString& name) const;
    // True when frames of the kind can be made.
    bool canCreate(const QString& name) const;
    // Every kind, in the order they were declared.
    const std::vector<FrameKind>& kinds() const { return kinds_; }

private:
    std::vector<FrameKind> kinds_;
};

}  // namespace yx
