#pragma once
// FrameKind: the declaration of one kind of learning frame, made by the frame's own library — its component
// name, how to make one, the navigation bar whose buttons set it up, how it is placed, whether the lesson
// menu is built after its set-up, and the shared clean-up it needs when it is destroyed. The shell knows
// frames only through these declarations; a kind that is not declared keeps its navigation button disabled.

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace yx {

class LearningFrame;
struct FrameServices;

// Where a frame goes in the work area: filling it less a 5 px margin, or at 804 × 626 centred when the area
// has room for it.
enum class FramePlacement { Fill, Fixed };

// Shared clean-up steps run when a frame of the kind is destroyed, in this order.
enum CleanUpStep : unsigned {
    kStopAutoPlay = 1u << 0,      // autoPlaying := false
    kClosePlayer1 = 1u << 1,      // stop and close player 1 (kana chart)
    kClosePlayer2 = 1u << 2,      // stop and close player 2 (clips)
    kClosePlayer3 = 1u << 3,      // stop and close player 3 (effects)
    kDiscardRecording = 1u << 4,  // a running recording is stopped, then the recorder drops what it holds
    kEmptyTemp = 1u << 5,         // empty the Temp folder beside the program
};

// The steps of a frame that plays lesson clips with automatic playback.
constexpr unsigned kClipFrameCleanUp = kStopAutoPlay | kClosePlayer2 | kEmptyTemp;

using FrameFactory = std::function<LearningFrame*(FrameServices& services, QWidget* parent)>;

struct FrameKind {
    QString name;
    FrameFactory create;
    int barGroup = 1;  // the navigation item: 0 "日语发音", 1 "单词课文", 2 "语音语法"
    FramePlacement placement = FramePlacement::Fill;
    bool lessonMenu = false;
    unsigned cleanUp = 0;  // CleanUpStep flags
};

using FrameKinds = std::vector<FrameKind>;

}  // namespace yx
