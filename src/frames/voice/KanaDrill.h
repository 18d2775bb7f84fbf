#pragma once
// What the two kana drills of "五十音练习" share: the set of kana being practised (the rows of the kana
// query, addressed by record number 1 … n), the script the answers are written in, the five options of a
// drill, the hint line and the drawing of a listen-and-choose question.
//
// Kana that sound alike (じ/ぢ, ず/づ, お/を share their romanisation) count as one answer: a question never
// offers a kana that sounds like the one played as a wrong choice, and dictation accepts either spelling.

#include <QString>
#include <QStringList>

#include <vector>

#include "content/ContentStore.h"

namespace yx {

class Clock;

enum class KanaScript { Hiragana, Katakana };

// The option boxes of a drill, as stored under the drill's own keys.
struct KanaDrillOptions {
    bool random = true;           // "随机顺序"
    bool soundPrompt = true;      // "提 示 音"
    bool kanaHint = true;         // "片假名提示" / "平假名提示"
    bool romanHint = true;        // "罗马音提示"
    bool rightAnswerHint = true;  // "正确答案提示"
};

class KanaSet {
public:
    void load(std::vector<KanaRecord> rows) { rows_ = std::move(rows); }
    void clear() { rows_.clear(); }
    int size() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    // Row `recNo` (1 … size()).
    const KanaRecord& row(int recNo) const { return rows_.at(static_cast<size_t>(recNo - 1)); }

    // The kana of row `recNo` in `script`, and in the other script (the kana hint).
    QString answerText(int recNo, KanaScript script) const;
    QString otherScriptText(int recNo, KanaScript script) const;
    // True when rows `a` and `b` are different kana with the same sound (the same romanisation).
    bool soundAlike(int a, int b) const;
    // The record numbers that may stand as wrong choices for row `recNo`: every other row that does not
    // sound like it, in table order.
    std::vector<int> wrongCandidates(int recNo) const;
    // The spellings in `script` accepted for row `recNo`: its own and those of the rows that sound alike.
    QStringList acceptedAnswers(int recNo, KanaScript script) const;

private:
    std::vector<KanaRecord> rows_;
};

// The listen-and-choose hint: the kana in the other script and/or the romanisation in brackets.
QString kanaHintText(bool kanaHint, bool romanHint, const QString& otherScript, const QString& roman);

// One listen-and-choose question: the record number shown at each position A, B, … (as many positions as
// the set allows, at most four) and the position of the right one.
struct KanaQuestion {
    std::vector<int> choices;
    int rightPosition = 0;
};

// Draws the question for row `recNo`: the random generator is seeded from `clock`, up to three wrong choices
// are drawn one by one from the candidates, then the right answer's position; the wrong ones fill the other
// positions from A on, in the order drawn.
KanaQuestion drawKanaQuestion(const KanaSet& set, int recNo, const Clock& clock);

}  // namespace yx
