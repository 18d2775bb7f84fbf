#pragma once
// The program's pictures, drawn with QPainter at any size: a rounded tile in the picture's own colour with a
// white sign on it (a kana, a book, a microphone…). The home page uses them at 96 px, the navigation bars at
// 38 px.

#include <QIcon>
#include <QPixmap>

namespace yx {

enum class Picture {
    WordLearn,      // 单词初记
    WordReview,     // 单词复习
    MiniWord,       // 迷你单词
    TextRead,       // 阅读课文
    VoiceRepeat,    // 语音复读
    WordGame,       // 单词连线
    Pronunciation,  // 日语语音
    KanaChart,      // 日语五十音
    KanaExercise,   // 五十音练习
    Mp3,            // MP3制作
    Grammar,        // 语法学习
    PrintCard,      // 打印卡片
    Settings,       // 系统设置
    Upgrade,        // 软件升级
    Help,           // 软件帮助
    About,          // 关于
    HomePage,       // 软件主页
    Feedback,       // 用户反馈
};

QPixmap drawPicture(Picture picture, int size);
QIcon pictureIcon(Picture picture);

}  // namespace yx
