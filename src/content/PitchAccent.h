#pragma once
// The pitch accent of a word in the Tokyo pattern, and the morae of a kana reading. A word has one accent
// phrase or several; each phrase has its number of morae and its accent type: 0 is flat (low first mora, then
// high, a following particle high too), 1 is high on the first mora only, N > 1 is high from the second mora
// up to mora N and low after it (a particle after a phrase accented on its last mora is low).

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace yx {

struct AccentPhrase {
    int morae = 0;
    int type = 0;

    bool operator==(const AccentPhrase&) const = default;
};

// A word's accent phrases, in reading order; empty when the accent is not known.
using WordAccent = QList<AccentPhrase>;

// Whether mora `index` (0-based) of the phrase is said high; index == morae asks about a particle that
// follows the phrase.
bool isHighMora(const AccentPhrase& phrase, int index);

// The types joined by '+' ("2", "2+0"); empty for an unknown accent.
QString accentTypesText(const WordAccent& accent);

// The morae of a kana reading (hiragana or katakana): a small ゃゅょぁぃぅぇぉゎ (or katakana) joins the
// kana before it; っ, ん and ー are morae of their own. Characters that are not kana are left out.
QStringList splitMorae(QStringView kana);

// Where each mora of `kana` lies in it (as splitMorae() counts them): its first character and length.
struct MoraSpan {
    qsizetype start = 0;
    qsizetype length = 0;

    bool operator==(const MoraSpan&) const = default;
};
QList<MoraSpan> moraSpans(QStringView kana);

// The stored form of an accent: "type/morae" per phrase, joined by '+' ("3/4", "2/2+0/3"); empty for an
// unknown accent.
QString accentStorageText(const WordAccent& accent);
// Reads the stored form back; nullopt for malformed text (a phrase without morae, a type outside
// 0 … morae). Empty text is the unknown accent.
std::optional<WordAccent> parseAccentStorageText(QStringView text);

// The morae of all phrases.
int accentMorae(const WordAccent& accent);

// `kana` with its katakana turned into hiragana; the long-vowel mark ー and other characters stay as they
// are.
QString toHiragana(QStringView kana);

}  // namespace yx
