/*
 * Builds the table of the five navigation items, in bar order, once. Each item holds its bar's
 * object name, picture, grouping, button height and the buttons that open no frame. Every caller
 * gets a reference to the same vector.
 */
#include "app/BarItems.h"

namespace yx {

const std::vector<BarItemSpec>& barItems() {
    using A = BarAction;
    using D = BarDialog;
    using P = Picture;
    // The table is a function-local static, so it is made on the first call and the returned
    // reference stays valid for the program's life. A button's first field is its place in the
    // bar, not an index into the list. For example, "单词课文" lists only place 2, which leaves places
    // 0 and 1 to the frame buttons.
    static const std::vector<BarItemSpec> items = {
        {"日语发音", "BarFrame1", P::Pronunciation, true, 75, {}},
        {"单词课文",
         "BarFrame2",
         P::WordLearn,
         true,
         70,
         {{.position = 2,
           .name = "BarButton3",
           .caption = "迷你单词",
           .picture = P::MiniWord,
           .action = A::Dialog,
           .dialog = D::MiniWordWindow,
           .homeButtonName = "Main_SpeedButton_03",
           .homeTopLeft = {513, 133}}}},
        {"语音语法",
         "BarFrame3",
         P::VoiceRepeat,
         true,
         75,
         {{0, "BarButton1", "MP3制作", P::Mp3, A::Dialog, D::Mp3Export},
          {3, "BarButton4", "打印卡片", P::PrintCard, A::None, D::None, true}}},
        {"系统设置",
         "BarFrame4",
         P::Settings,
         false,
         75,
         {{0, "BarButton1", "系统设置", P::Settings, A::Dialog, D::Settings},
          {1, "BarButton2", "软件升级", P::Upgrade, A::None}}},
        {"软件帮助",
         "BarFrame6",
         P::Help,
         false,
         75,
         {{0, "BarButton1", "软件帮助", P::Help, A::Help},
          {1, "BarButton2", "关    于", P::About, A::About},
          {2, "BarButton3", "软件主页", P::HomePage, A::HomePage},
          {3, "BarButton4", "用户反馈", P::Feedback, A::Feedback}}},
    };
    return items;
}

}  // namespace yx
