/*
 * Holds the table of values the settings reset writes and the function that writes them.
 * resetSettings() walks kResetValues in table order and writes each row as a string through
 * ConfigIni::writeString. The row with a null value, [MP3Out] OutPath, gets
 * defaultMp3OutputFolder() computed at the moment of the reset, so it follows the current user's
 * music folder.
 */
#include "core/Settings.h"

#include <iterator>

#include "core/ConfigIni.h"
#include "core/OutputFolder.h"

namespace yx {
namespace settings {

// The same text as kFirstUnit and kFirstLesson, used by the UnitName and Lesson rows of several
// sections; both macros are undefined once the table is complete so they stay local to it.
#define YX_FIRST_UNIT "第 1 单元  小李赴日"
#define YX_FIRST_LESSON "晨风教程初级第1课"

// Every value is text, even for integer and boolean keys ("0", "1"), because each row is written
// with writeString.
const ResetValue kResetValues[] = {
    {"System", "FirstRun", "1"},
    {"System", "SkinColor", "0"},
    {"System", "FirstPageTS", "0"},
    {"System", "Sound_TS", "1"},
    {"System", "Hint_TS", "0"},
    {"System", "Tempo", "0"},
    {"System", "ShowAccent", "1"},

    {"WSYExercise", "LXMode", "0"},
    {"WSYExercise", "JMMode", "0"},
    {"WSYExercise", "LX_ContentIndex", "0"},
    {"WSYExercise", "LX_Random", "0"},
    {"WSYExercise", "LX_SoundPrompt", "1"},
    {"WSYExercise", "LX_JiaMingPrompt", "1"},
    {"WSYExercise", "LX_RomanPrompt", "1"},
    {"WSYExercise", "LX_RightPrompt", "1"},
    {"WSYExercise", "pX_ContentIndex", "0"},
    {"WSYExercise", "pX_Random", "0"},
    {"WSYExercise", "pX_SoundPrompt", "0"},
    {"WSYExercise", "pX_JiaMingPrompt", "0"},
    {"WSYExercise", "pX_RomanPrompt", "0"},
    {"WSYExercise", "pX_RightPrompt", "0"},

    {"WordCJ", "SpeakTimes", "1"},
    {"WordCJ", "JGTime", "1"},
    {"WordCJ", "RandomOrder", "0"},
    {"WordCJ", "Mute", "0"},
    {"WordCJ", "UnitName", YX_FIRST_UNIT},
    {"WordCJ", "Lesson", YX_FIRST_LESSON},
    {"WordCJ", "FinishProgress", "0"},
    {"WordCJ", "UnfinishedWZ", "1"},
    {"WordCJ", "Learn_1", "0"},
    {"WordCJ", "Learn_2", "0"},
    {"WordCJ", "Learn_3", "0"},
    {"WordCJ", "Learn_4", "0"},
    {"WordCJ", "GD_YX_WX_Disp", "1"},
    {"WordCJ", "ZC_Learn_Mode", "1"},
    {"WordCJ", "PX_Learn_Mode", "1"},

    {"WordFX", "SpeakTimes", "1"},
    {"WordFX", "JGTime", "1"},
    {"WordFX", "RandomOrder", "0"},
    {"WordFX", "Mute", "0"},
    {"WordFX", "UnitName", YX_FIRST_UNIT},
    {"WordFX", "Lesson", YX_FIRST_LESSON},
    {"WordFX", "FinishProgress", "0"},
    {"WordFX", "UnfinishedWZ", "1"},
    {"WordFX", "UnfinishedWZ", "1"},
    {"WordFX", "Learn_1", "0"},
    {"WordFX", "Learn_2", "0"},
    {"WordFX", "Learn_3", "0"},
    {"WordFX", "TXie_Learn_Mode", "0"},

    {"Text", "SpeakTimes", "1"},
    {"Text", "JGTime", "1"},
    {"Text", "Loop", "0"},
    {"Text", "Mute", "0"},
    {"Text", "UnitName", YX_FIRST_UNIT},
    {"Text", "Lesson", YX_FIRST_LESSON},

    {"WordMini", "SpeakTimes", "1"},
    {"WordMini", "JGTime", "2"},
    {"WordMini", "RandomOrder", "0"},
    {"WordMini", "Mute", "0"},
    {"WordMini", "UnitName", YX_FIRST_UNIT},
    {"WordMini", "Lesson", YX_FIRST_LESSON},

    {"MP3Out", "OutPath", nullptr},
    {"MP3Out", "SpeakTimes", "1"},
    {"MP3Out", "JGTime", "2"},

    {"VoiceRepeat", "RandomOrder", "0"},
    {"VoiceRepeat", "LearnContent", "0"},
    {"VoiceRepeat", "UnitName", YX_FIRST_UNIT},
    {"VoiceRepeat", "Lesson", YX_FIRST_LESSON},
};
// Derived from the array itself, so adding or removing rows keeps the count right without editing
// it.
const int kResetValueCount = static_cast<int>(std::size(kResetValues));

#undef YX_FIRST_UNIT
#undef YX_FIRST_LESSON

}  // namespace settings

void resetSettings(ConfigIni& ini) {
    for (const auto& v : settings::kResetValues) {
        // Table strings are read as UTF-8, which the Chinese unit and lesson names need in order
        // to reach the file intact.
        const QString value = v.value ? QString::fromUtf8(v.value) : defaultMp3OutputFolder();
        ini.writeString(QString::fromUtf8(v.section), QString::fromUtf8(v.key), value);
    }
}

}  // namespace yx
