#pragma once
// The five items of the navigation bar, and the buttons of their bars that open no frame (dialogs, help, the
// about box, links). Frame buttons come from the frames' own declarations (FrameKind); the shell merges the
// two by their place in the bar.

#include <QPoint>
#include <optional>
#include <vector>

#include "ui/Pictures.h"

namespace yx {

enum class BarAction {
    Dialog,    // shows the dialog `dialog`
    Help,      // the help pages
    About,     // the about box
    HomePage,  // the product web page
    Feedback,  // the feedback mail
    None,      // no action
};

// The windows that navigation buttons show, which start-up hands to the main window.
enum class BarDialog { None, MiniWordWindow, Mp3Export, Settings };

struct BarButtonSpec {
    int position;      // place in the bar, 0 at the top
    const char* name;  // object name: BarButton1 …
    const char* caption;
    Picture picture;
    BarAction action;
    BarDialog dialog = BarDialog::None;
    bool hidden = false;
    // The home-page button that clicks this one: its object name and place on the 806 × 628 home page.
    const char* homeButtonName = nullptr;
    QPoint homeTopLeft;
};

struct BarItemSpec {
    const char* caption;
    const char* frameName;  // object name of the item's bar: BarFrame1 …
    Picture picture;
    bool grouped;
    int buttonHeight;
    std::vector<BarButtonSpec> buttons;
};

const std::vector<BarItemSpec>& barItems();

}  // namespace yx
