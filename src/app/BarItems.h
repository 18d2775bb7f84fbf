#pragma once
// The five items of the navigation bar and the buttons of their bar frames, top to bottom, with what each
// button does.

#include <QString>
#include <vector>

#include "ui/Pictures.h"

namespace yx {

enum class BarAction {
    OpenFrame,  // the frame switch to the frame named by `target`
    Dialog,     // shows the dialog named by `target`
    Help,       // the help pages
    About,      // the about box
    HomePage,   // the product web page
    Feedback,   // the feedback mail
    None,       // no action
};

struct BarButtonSpec {
    const char* name;  // BarButton1 …
    const char* caption;
    Picture picture;
    BarAction action;
    const char* target;  // frame or dialog name
    bool hidden = false;
};

struct BarItemSpec {
    const char* caption;
    const char* frameName;  // BarFrame1 …
    Picture picture;
    bool grouped;
    int buttonHeight;
    std::vector<BarButtonSpec> buttons;
};

const std::vector<BarItemSpec>& barItems();

// The bar items that home buttons open.
inline constexpr int kWordsItem = 1;  // "单词课文", BarFrame2
inline constexpr int kVoiceItem = 2;  // "语音语法", BarFrame3

}  // namespace yx
