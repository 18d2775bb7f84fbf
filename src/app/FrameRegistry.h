#pragma once
// FrameRegistry: the kinds of learning frame the main window can host, each registered in one line — its
// component name, how to make one, the navigation bar whose buttons set it up, how it is placed, whether the
// lesson menu is built after its set-up, and the shared clean-up it needs when it is destroyed. A kind whose
// class does not exist yet is registered without a factory: its navigation button stays disabled.

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace yx {

class LearningFrame;

// Where a frame goes in the work area: filling it less a 5 px margin, or at 804 × 626 centred when the area
// has room for it.
enum class FramePlacement { Fill, Fixed };

// Shared clean-up steps run when a frame of the kind is destroyed, in this order.
enum CleanUpStep : unsigned {
    kStopAutoPlay = 1u << 0,      // AutoPlaying := false
    kClosePlayer1 = 1u << 1,      // stop and close player 1 (kana chart)
    kClosePlayer2 = 1u << 2,      // stop and close player 2 (clips)
    kClosePlayer3 = 1u << 3,      // stop and close player 3 (effects)
    kDiscardRecording = 1u << 4,  // the recorder drops what it holds
    kEmptyTemp = 1u << 5,         // empty the Temp folder beside the program
};

using FrameFactory = std::function<LearningFrame*(QWidget* parent)>;

struct FrameKind {
    QString name;
    FrameFactory create;  // null while the frame's class is not built
    int barGroup;         // 0 "日语发音", 1 "单词课文", 2 "语音语法"
    FramePlacement placement;
    bool lessonMenu;
    unsigned cleanUp;  // CleanUpStep flags
};

class FrameRegistry {
public:
    void add(FrameKind kind);
    // The kind named `name`, or null.
    const FrameKind* find(const QString& name) const;
    // True when frames of the kind can be made.
    bool canCreate(const QString& name) const;
    // Supplies the factory of an already registered kind.
    void setFactory(const QString& name, FrameFactory factory);

private:
    std::vector<FrameKind> kinds_;
};

// The nine frame kinds of the courseware.
void registerFrameKinds(FrameRegistry& registry);

}  // namespace yx
