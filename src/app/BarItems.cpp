#include "app/BarItems.h"

namespace yx {

const std::vector<BarItemSpec>& barItems() {
    using A = BarAction;
    using P = Picture;
    static const std::vector<BarItemSpec> items = {
        {"日语发音",
         "BarFrame1",
         P::Pronunciation,
         true,
         75,
         {{"BarButton1", "日语语音", P::Pronunciation, A::OpenFrame, "VoiceFrame1"},
          {"BarButton2", "日语五十音", P::KanaChart, A::OpenFrame, "VoiceFrame2"},
          {"BarButton3", "五十音练习", P::KanaExercise, A::OpenFrame, "VoiceFrame3"}}},
        {"单词课文",
         "BarFrame2",
         P::WordLearn,
         true,
         70,
         {{"BarButton1", "单词初记", P::WordLearn, A::OpenFrame, "WordFrame01"},
          {"BarButton2", "单词复习", P::WordReview, A::OpenFrame, "WordFrame02"},
          {"BarButton3", "迷你单词", P::MiniWord, A::Dialog, "MiniForm"},
          {"BarButton5", "单词连线", P::WordGame, A::OpenFrame, "GameFrame1"},
          {"BarButton4", "阅读课文", P::TextRead, A::OpenFrame, "TextFrame01"}}},
        {"语音语法",
         "BarFrame3",
         P::VoiceRepeat,
         true,
         75,
         {{"BarButton1", "MP3制作", P::Mp3, A::Dialog, "MP3OutForm"},
          {"BarButton2", "语音复读", P::VoiceRepeat, A::OpenFrame, "VoiceRepeatFrame"},
          {"BarButton3", "语法学习", P::Grammar, A::OpenFrame, "GrammarFrame"},
          {"BarButton4", "打印卡片", P::PrintCard, A::None, "", true}}},
        {"系统设置",
         "BarFrame4",
         P::Settings,
         false,
         75,
         {{"BarButton1", "系统设置", P::Settings, A::Dialog, "SetupForm"},
          {"BarButton2", "软件升级", P::Upgrade, A::None, ""}}},
        {"软件帮助",
         "BarFrame6",
         P::Help,
         false,
         75,
         {{"BarButton1", "软件帮助", P::Help, A::Help, ""},
          {"BarButton2", "关    于", P::About, A::About, ""},
          {"BarButton3", "软件主页", P::HomePage, A::HomePage, ""},
          {"BarButton4", "用户反馈", P::Feedback, A::Feedback, ""}}},
    };
    return items;
}

}  // namespace yx
