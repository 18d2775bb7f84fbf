#pragma once
// FrameKind: the declaration of one kind of learning frame, made once by the frame's own library — its
// component name, its navigation button (caption, picture, bar and place in the bar), its home-page button if
// it has one, how it is placed, whether the lesson menu is built after its set-up, which automatic playback
// it receives, the shared clean-up it needs when it is destroyed, and how to make one. The shell builds its
// navigation buttons, the home page and the playback routing from these declarations alone.

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "frames/common/SharedState.h"
#include "ui/Pictures.h"

class QWidget;

namespace yx {

class LearningFrame;
struct FrameServices;

// Where a frame goes in the work area: filling it less a 5 px margin, or at 804 × 626 centred when the area
// has room for it.
enum class FramePlacement { Fill, Fixed };

// The navigation items whose bars open frames. Only a frame of the item whose bar opened it is set up.
enum class NavigationItem { Pronunciation = 0, WordsAndTexts = 1, VoiceAndGrammar = 2 };

// Shared clean-up steps run when a frame of the kind is destroyed, in this order.
enum CleanUpStep : unsigned {
    kStopAutoPlay = 1u << 0,       // automatic playback ends
    kCloseKanaPlayer = 1u << 1,    // stop and close the kana player (player 1)
    kCloseClipPlayer = 1u << 2,    // stop and close the clip player (player 2)
    kCloseEffectPlayer = 1u << 3,  // stop and close the effect player (player 3)
    kDiscardRecording = 1u << 4,   // a running recording is stopped, then the recorder drops what it holds
    kEmptyTemp = 1u << 5,          // empty the Temp folder beside the program
};

// The steps of a frame that plays lesson clips with automatic playback.
constexpr unsigned kClipFrameCleanUp = kStopAutoPlay | kCloseClipPlayer | kEmptyTemp;

// A frame's button in its navigation item's bar: the place counts from 0 at the top; the button's object
// name ("BarButton3") is how the home page and tests find it.
struct BarPlace {
    NavigationItem item = NavigationItem::WordsAndTexts;
    int position = 0;
    const char* buttonName = "";
};

// A large button on the home page that opens the frame through its navigation button.
struct HomePlace {
    const char* buttonName;  // object name ("Main_SpeedButton_02")
    QPoint topLeft;          // on the 806 × 628 home page
};

using FrameFactory = std::function<LearningFrame*(FrameServices& services, QWidget* parent)>;

struct FrameKind {
    QString name;     // the component name, which the host gives the frame as its object name
    QString caption;  // the navigation (and home) button's caption
    Picture picture = Picture::WordLearn;
    BarPlace bar;
    std::optional<HomePlace> home;
    FramePlacement placement = FramePlacement::Fill;
    bool lessonMenu = false;
    // The learn state in which the frame's automatic playback runs: the host hands the frame's playback
    // receiver to the end-of-clip router under it while the frame lives. None: the frame plays no list.
    LearnState playback = LearnState::None;
    unsigned cleanUp = 0;  // CleanUpStep flags
    FrameFactory create;
    // The frame's navigation button shows the number of review cards due today after its caption.
    bool showsDueCount = false;
};

using FrameKinds = std::vector<FrameKind>;

}  // namespace yx
