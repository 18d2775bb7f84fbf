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

QStringList splitMorae(QStringView kana) {
    QStringList morae;
    for (const QChar ch : kana) {
        const char16_t c = ch.unicode();
        if (!isKana(c))
            continue;
        if (joinsPrevious(c) && !morae.isEmpty())
            morae.last() += ch;
        else
            morae << QString(ch);
    }
    return morae;
}

}  // namespace yx
