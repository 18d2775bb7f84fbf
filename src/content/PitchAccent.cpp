/*
 * Works out the morae and pitch pattern of kana words and converts word accents to and from a
 * "type/morae" storage text. moraSpans groups kana into morae and skips every other character;
 * splitMorae cuts the text along those spans. isHighMora reads a phrase's type to tell high morae
 * from low ones, and parseAccentStorageText rejects any phrase whose type exceeds its morae.
 */
#include "content/PitchAccent.h"

#include <string_view>

namespace yx {

namespace {

bool isKana(char16_t c) {
    return (c >= u'\u3041' && c <= u'\u3096') || (c >= u'\u30A1' && c <= u'\u30FA') || c == u'\u30FC';
}

// Small kana that join the mora before them (っ/ッ is a mora of its own and is not listed).
bool joinsPrevious(char16_t c) {
    static constexpr std::u16string_view smallKana = u"ぁぃぅぇぉゃゅょゎァィゥェォャュョヮ";
    return smallKana.find(c) != std::u16string_view::npos;
}

}  // namespace

// Type 0 is high from the second mora on, type 1 only on the first, and any other type n on morae
// 1 to n - 1; type 3, for example, makes indices 1 and 2 high.
bool isHighMora(const AccentPhrase& phrase, int index) {
    if (phrase.type == 0)
        return index > 0;
    if (phrase.type == 1)
        return index == 0;
    return index > 0 && index < phrase.type;
}

QString accentTypesText(const WordAccent& accent) {
    QStringList types;
    for (const AccentPhrase& phrase : accent)
        types << QString::number(phrase.type);
    return types.join(u'+');
}

QList<MoraSpan> moraSpans(QStringView kana) {
    QList<MoraSpan> spans;
    // For "きゃく" the spans are {0, 2} and {2, 1}; a small kana at the start or after a non-kana
    // character starts its own span, and ー always counts as a mora.
    for (qsizetype i = 0; i < kana.size(); ++i) {
        const char16_t c = kana[i].unicode();
        if (!isKana(c))
            continue;
        // A small kana joins the mora just before it, never one across a gap.
        if (joinsPrevious(c) && !spans.isEmpty() && spans.last().start + spans.last().length == i)
            ++spans.last().length;
        else
            spans.append({i, 1});
    }
    return spans;
}

QStringList splitMorae(QStringView kana) {
    QStringList morae;
    for (const MoraSpan& span : moraSpans(kana))
        morae << kana.mid(span.start, span.length).toString();
    return morae;
}

// Each phrase becomes "type/morae", joined by '+', e.g. "1/3+0/2"; parseAccentStorageText reads
// the same form back.
QString accentStorageText(const WordAccent& accent) {
    QStringList phrases;
    for (const AccentPhrase& phrase : accent)
        phrases << QStringLiteral("%1/%2").arg(phrase.type).arg(phrase.morae);
    return phrases.join(u'+');
}

std::optional<WordAccent> parseAccentStorageText(QStringView text) {
    WordAccent accent;
    // Blank text yields an empty accent, not nullopt, while an empty part, such as the one after a
    // trailing '+', fails the two-field test below.
    if (text.trimmed().isEmpty())
        return accent;
    for (QStringView part : text.split(u'+')) {
        const QList<QStringView> fields = part.trimmed().split(u'/');
        if (fields.size() != 2)
            return std::nullopt;
        bool typeOk = false;
        bool moraeOk = false;
        const AccentPhrase phrase{fields[1].toInt(&moraeOk), fields[0].toInt(&typeOk)};
        if (!typeOk || !moraeOk || phrase.morae < 1 || phrase.type < 0 || phrase.type > phrase.morae)
            return std::nullopt;
        accent.append(phrase);
    }
    return accent;
}

int accentMorae(const WordAccent& accent) {
    int morae = 0;
    for (const AccentPhrase& phrase : accent)
        morae += phrase.morae;
    return morae;
}

QString toHiragana(QStringView kana) {
    QString hiragana;
    // Each character maps to exactly one character, so the result has the input's length.
    hiragana.reserve(kana.size());
    for (const QChar ch : kana) {
        const char16_t c = ch.unicode();
        // Katakana ァ … ヶ lie 0x60 above their hiragana; ヷ … ヺ and ー have none.
        hiragana += (c >= u'\u30A1' && c <= u'\u30F6') ? QChar(char16_t(c - 0x60)) : ch;
    }
    return hiragana;
}

}  // namespace yx
