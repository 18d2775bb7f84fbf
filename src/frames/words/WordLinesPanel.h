#pragma once
// WordLinesPanel: the three middle lines that the follow-reading, word-by-word and spelling pages show of a
// word — the Japanese line (24-pixel Japanese font), the romanisation line (21-pixel Latin font) and the
// meaning line (24-pixel bold Chinese font) — in one framed panel that gives 35% of its height to the
// Japanese line, 35% to the meaning line and the rest to the romanisation. A hidden line keeps its room, so
// the lines do not jump when a drill reveals them.

#include <QFrame>

#include "ui/KanaAccentLabel.h"

class QLabel;

namespace yx {

class WorkingTable;

// What a drill page lets the learner see of a word before answering (the views "单词认知", "词义认知",
// "听力认知", stored as 1, 2, 3).
enum class WordView { Word = 1, Meaning = 2, Listening = 3 };

class WordLinesPanel : public QFrame {
    Q_OBJECT
public:
    // The panel is named `panelName`; its lines `prefix` + "_DispLabel", "_RomanLabel", "_ChineseLabel".
    WordLinesPanel(const QString& panelName, const QString& prefix, QWidget* parent = nullptr);

    // Empties the three lines.
    void clear();
    // The lines of the current row of a word table: the display rule, and Roman or a blank line; `accent`
    // is marked on the Japanese line.
    void showCurrent(const WorkingTable& table, const KanaAccent& accent);
    // The Japanese line alone (Word), the romanisation and meaning lines (Meaning) or none (Listening).
    void applyView(WordView view);
    // All three lines visible.
    void reveal();

    KanaAccentLabel* japaneseLine() const { return japaneseLine_; }
    QLabel* romanLine() const { return romanLine_; }
    QLabel* meaningLine() const { return meaningLine_; }

private:
    KanaAccentLabel* japaneseLine_ = nullptr;  // prefix + "_DispLabel"
    QLabel* romanLine_ = nullptr;              // prefix + "_RomanLabel"
    QLabel* meaningLine_ = nullptr;            // prefix + "_ChineseLabel"
};

}  // namespace yx
