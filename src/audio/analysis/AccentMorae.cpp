/*
 * Builds the model's mora count and high/low pattern for a kana reading from its accent phrases.
 */
#include "audio/analysis/AccentMorae.h"

namespace yx {

ModelMorae modelMoraeOf(QStringView reading, const WordAccent& accent) {
    ModelMorae morae;
    morae.count = static_cast<int>(splitMorae(reading).size());
    int phraseMorae = 0;
    for (const AccentPhrase& phrase : accent)
        phraseMorae += phrase.morae;
    if (accent.isEmpty() || phraseMorae > morae.count)
        return morae;
    for (const AccentPhrase& phrase : accent)
        for (int m = 0; m < phrase.morae; ++m)
            morae.high.push_back(isHighMora(phrase, m));
    // One value past the last phrase stands for a following mora; the resize then trims it or pads
    // with low up to the reading's count.
    morae.high.push_back(isHighMora(accent.last(), accent.last().morae));
    morae.high.resize(static_cast<std::size_t>(morae.count), false);
    return morae;
}

}  // namespace yx
