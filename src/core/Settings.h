#pragma once
// Every section and key of the configuration file, with its default, in one place. Frames and forms read and
// write through these constants (ConfigIni::read / ConfigIni::write) rather than spelling names themselves.

namespace yx {

struct StringKey {
    const char* section;
    const char* key;
    const char* def;
};
struct IntKey {
    const char* section;
    const char* key;
    int def;
};
struct BoolKey {
    const char* section;
    const char* key;
    bool def;
};

// Unit and lesson a frame opens on when nothing is stored: the first unit and lesson of the content.
inline constexpr const char* kFirstUnit = "第 1 单元  小李赴日";
inline constexpr const char* kFirstLesson = "晨风教程初级第1课";

// The keys that every lesson frame (and the mini word window) has in its own section.
struct LessonKeys {
    const char* section;
    StringKey unitName;
    StringKey lesson;
};
constexpr LessonKeys lessonKeys(const char* section) {
    return {section, {section, "UnitName", kFirstUnit}, {section, "Lesson", kFirstLesson}};
}

// The playback keys of the frames with automatic playback: plays per item and the pause after each clip.
struct PlaybackKeys {
    IntKey speakTimes;
    IntKey pauseSeconds;
    BoolKey mute;
};
constexpr PlaybackKeys playbackKeys(const char* section) {
    return {{section, "SpeakTimes", 1}, {section, "JGTime", 1}, {section, "Mute", false}};
}

namespace settings {

namespace System {
inline constexpr const char* kSection = "System";
inline constexpr IntKey SkinColor{kSection, "SkinColor", 0};
inline constexpr IntKey HomeHintShows{kSection, "FirstPageTS", 1};
inline constexpr BoolKey SoundHints{kSection, "Sound_TS", true};
inline constexpr IntKey LessonHintShows{kSection, "Hint_TS", 0};
inline constexpr IntKey Tempo{kSection, "Tempo", 0};
inline constexpr IntKey WindowState{kSection, "MyFormState", 0};
inline constexpr BoolKey Mute{kSection, "Mute", false};
// "显示声调": the pitch accent marked on every kana line.
inline constexpr BoolKey ShowAccent{kSection, "ShowAccent", true};
}  // namespace System

namespace WordLearning {
inline constexpr const char* kSection = "WordCJ";
inline constexpr LessonKeys kLesson = lessonKeys(kSection);
inline constexpr PlaybackKeys kPlayback = playbackKeys(kSection);
inline constexpr BoolKey RandomOrder{kSection, "RandomOrder", false};
inline constexpr IntKey FinishProgress{kSection, "FinishProgress", 0};
inline constexpr IntKey UnfinishedPosition{kSection, "UnfinishedWZ", 1};
inline constexpr IntKey Mode1Done{kSection, "Learn_1", 0};
inline constexpr IntKey Mode2Done{kSection, "Learn_2", 0};
inline constexpr IntKey Mode3Done{kSection, "Learn_3", 0};
inline constexpr IntKey Mode4Done{kSection, "Learn_4", 0};
inline constexpr BoolKey ShowNeighbourWords{kSection, "GD_YX_WX_Disp", true};
inline constexpr IntKey WordByWordMode{kSection, "ZC_Learn_Mode", 1};
inline constexpr IntKey SpellingMode{kSection, "PX_Learn_Mode", 1};
}  // namespace WordLearning

namespace WordReview {
inline constexpr const char* kSection = "WordFX";
inline constexpr LessonKeys kLesson = lessonKeys(kSection);
inline constexpr PlaybackKeys kPlayback = playbackKeys(kSection);
inline constexpr BoolKey RandomOrder{kSection, "RandomOrder", false};
inline constexpr IntKey FinishProgress{kSection, "FinishProgress", 0};
inline constexpr IntKey UnfinishedPosition{kSection, "UnfinishedWZ", 1};
inline constexpr IntKey Mode1Done{kSection, "Learn_1", 0};
inline constexpr IntKey Mode2Done{kSection, "Learn_2", 0};
inline constexpr IntKey Mode3Done{kSection, "Learn_3", 0};
inline constexpr IntKey DictationMode{kSection, "TXie_Learn_Mode", 1};
}  // namespace WordReview

namespace TextReading {
inline constexpr const char* kSection = "Text";
inline constexpr LessonKeys kLesson = lessonKeys(kSection);
inline constexpr PlaybackKeys kPlayback = playbackKeys(kSection);
inline constexpr BoolKey Loop{kSection, "Loop", false};
}  // namespace TextReading

namespace MiniWindow {
inline constexpr const char* kSection = "WordMini";
inline constexpr LessonKeys kLesson = lessonKeys(kSection);
inline constexpr IntKey SpeakTimes{kSection, "SpeakTimes", 1};
inline constexpr IntKey PauseSeconds{kSection, "JGTime", 1};
inline constexpr BoolKey RandomOrder{kSection, "RandomOrder", false};
}  // namespace MiniWindow

namespace Mp3Export {
inline constexpr const char* kSection = "MP3Out";
// Read through readMp3OutputFolder() (core/OutputFolder.h): an empty or unusable value gives the default
// folder, which is computed at run time.
inline constexpr StringKey OutPath{kSection, "OutPath", ""};
inline constexpr IntKey SpeakTimes{kSection, "SpeakTimes", 1};
inline constexpr IntKey PauseSeconds{kSection, "JGTime", 1};
}  // namespace Mp3Export

namespace VoiceRepeat {
inline constexpr const char* kSection = "VoiceRepeat";
inline constexpr LessonKeys kLesson = lessonKeys(kSection);
inline constexpr BoolKey RandomOrder{kSection, "RandomOrder", false};
inline constexpr IntKey LearnContent{kSection, "LearnContent", 0};
}  // namespace VoiceRepeat

namespace KanaDrills {
inline constexpr const char* kSection = "WSYExercise";
inline constexpr IntKey DrillKind{kSection, "LXMode", 0};
inline constexpr IntKey KanaScript{kSection, "JMMode", 0};
inline constexpr IntKey ChoiceContent{kSection, "LX_ContentIndex", 0};
inline constexpr BoolKey ChoiceRandomOrder{kSection, "LX_Random", true};
inline constexpr BoolKey ChoiceSoundHint{kSection, "LX_SoundPrompt", true};
inline constexpr BoolKey ChoiceKanaHint{kSection, "LX_JiaMingPrompt", true};
inline constexpr BoolKey ChoiceRomanHint{kSection, "LX_RomanPrompt", true};
inline constexpr BoolKey ChoiceAnswerHint{kSection, "LX_RightPrompt", true};
inline constexpr IntKey DictationContent{kSection, "PX_ContentIndex", 0};
inline constexpr BoolKey DictationRandomOrder{kSection, "PX_Random", true};
inline constexpr BoolKey DictationSoundHint{kSection, "PX_SoundPrompt", true};
inline constexpr BoolKey DictationKanaHint{kSection, "PX_JiaMingPrompt", true};
inline constexpr BoolKey DictationRomanHint{kSection, "PX_RomanPrompt", true};
inline constexpr BoolKey DictationAnswerHint{kSection, "PX_RightPrompt", true};
}  // namespace KanaDrills

namespace WordGame {
inline constexpr const char* kSection = "Game01";
inline constexpr LessonKeys kLesson = lessonKeys(kSection);
inline constexpr BoolKey SpeakWords{kSection, "SpeakForeignlanguage", true};
inline constexpr BoolKey PictureHints{kSection, "ICOTS", true};
inline constexpr BoolKey SoundHints{kSection, "SoundTS", true};
inline constexpr BoolKey RandomOrder{kSection, "RandomOrder", true};
inline constexpr IntKey GameTime{kSection, "GameTime", 60};
}  // namespace WordGame

namespace Speech {
inline constexpr const char* kSection = "SystemSet";
inline constexpr IntKey KanaSpeechSpeed{kSection, "Lettter_KySpeed", -10};
inline constexpr IntKey SpeechSpeed{kSection, "KySpeed", 0};
inline constexpr IntKey SpeechPitch{kSection, "KyPitch", 0};
inline constexpr IntKey SpeechVolume{kSection, "KyVolume", 100};
}  // namespace Speech

// One value written by the settings reset.
struct ResetValue {
    const char* section;
    const char* key;
    const char* value;  // null: the value is computed at run time (the default MP3 output folder)
};
// The settings reset, in the order it writes: sections System, WSYExercise, WordCJ, WordFX, Text, WordMini,
// MP3Out, VoiceRepeat, and within a section in the documented row order (the dictation keys spelled "pX_",
// and [WordFX] "UnfinishedWZ" twice, as the reset has always written them).
extern const ResetValue kResetValues[];
extern const int kResetValueCount;

}  // namespace settings
}  // namespace yx
