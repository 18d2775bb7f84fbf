/*
 * Implements the kana set lookups and the drawing of a listen-and-choose question. Rows are
 * addressed 1 … size(). soundAlike compares romanisation and feeds both wrongCandidates, which
 * excludes alike rows, and acceptedAnswers, which includes them. drawKanaQuestion draws wrong
 * choices without repeats and then places the right one.
 */
#include "frames/voice/KanaDrill.h"

#include <algorithm>

#include "content/Random.h"

namespace yx {

QString KanaSet::answerText(int recNo, KanaScript script) const {
    const KanaRecord& kana = row(recNo);
    return script == KanaScript::Hiragana ? kana.hiragana : kana.katakana;
}

QString KanaSet::otherScriptText(int recNo, KanaScript script) const {
    const KanaRecord& kana = row(recNo);
    return script == KanaScript::Hiragana ? kana.katakana : kana.hiragana;
}

// A row is never alike to itself. A row with an empty romanisation is never alike to any other,
// and the comparison ignores case.
bool KanaSet::soundAlike(int a, int b) const {
    if (a == b)
        return false;
    // A kana without romanisation is known by its spelling alone.
    const QString& ra = row(a).roman;
    return !ra.isEmpty() && ra.compare(row(b).roman, Qt::CaseInsensitive) == 0;
}

std::vector<int> KanaSet::wrongCandidates(int recNo) const {
    std::vector<int> candidates;
    for (int other = 1; other <= size(); ++other) {
        if (other != recNo && !soundAlike(recNo, other))
            candidates.push_back(other);
    }
    return candidates;
}

// The row's own spelling always comes first, followed by the alike rows in table order.
QStringList KanaSet::acceptedAnswers(int recNo, KanaScript script) const {
    QStringList accepted{answerText(recNo, script)};
    for (int other = 1; other <= size(); ++other) {
        if (soundAlike(recNo, other))
            accepted.append(answerText(other, script));
    }
    return accepted;
}

QString kanaHintText(bool kanaHint, bool romanHint, const QString& otherScript, const QString& roman) {
    if (kanaHint && romanHint)
        return otherScript + QStringLiteral("  [") + roman + QLatin1Char(']');
    if (kanaHint)
        return otherScript;
    if (romanHint)
        return roman;
    return {};
}

KanaQuestion drawKanaQuestion(const KanaSet& set, int recNo, const Clock& clock) {
    constexpr int kMaxWrong = 3;
    Randomize(clock);
    std::vector<int> candidates = set.wrongCandidates(recNo);
    std::vector<int> wrong;
    // Stops at three wrong choices or when the candidates run out. A set of three unrelated kana
    // yields two wrong choices and three positions.
    while (static_cast<int>(wrong.size()) < kMaxWrong && !candidates.empty()) {
        const auto at = static_cast<std::ptrdiff_t>(Random(static_cast<std::uint32_t>(candidates.size())));
        wrong.push_back(candidates[static_cast<size_t>(at)]);
        // Erasing the drawn candidate keeps any wrong choice from appearing twice.
        candidates.erase(candidates.begin() + at);
    }
    KanaQuestion question;
    const int positions = static_cast<int>(wrong.size()) + 1;
    // With a one-kana set, positions is 1 and the only choice is the right one.
    question.rightPosition = static_cast<int>(Random(static_cast<std::uint32_t>(positions)));
    auto next = wrong.begin();
    for (int position = 0; position < positions; ++position)
        question.choices.push_back(position == question.rightPosition ? recNo : *next++);
    return question;
}

}  // namespace yx
