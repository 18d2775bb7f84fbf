#pragma once
// The pitch accents of a course's words. Open JTalk analyses a word (its trace, `open_jtalk -ot`, lists each
// word of the text with its reading, its accent type and morae, and whether it joins the accent phrase
// before it); a teacher may set a word's accent by hand in the word list's Accent column, and a hand-set
// accent wins over the analysis.

#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

#include "CourseSource.h"
#include "content/PitchAccent.h"

namespace yx::content {

struct AccentAnalysis {
    QString reading;  // in hiragana, as Open JTalk reads the text
    WordAccent accent;
};

// Reads the text analysis of an Open JTalk trace: the readings of its words joined, and one accent phrase
// for each word that starts a phrase together with the words that join it (the phrase's type is that of its
// first word, its morae those of all its words). nullopt for a trace without a text analysis or with a type
// beyond its phrase's morae.
std::optional<AccentAnalysis> parseJTalkTrace(const QString& trace);

using AccentAnalyser = std::function<AccentAnalysis(const QString& text)>;

// Runs Open JTalk on `text`. Throws yx::Error when it cannot run or its trace cannot be read.
AccentAnalysis analyseWithOpenJTalk(const QString& text);

// `analyse`, with its answers kept in `cacheFolder` under a hash of the text, so that a rebuild analyses
// only the words it has not met. A cache entry that cannot be read is analysed again; one that cannot be
// written only makes the next build slower.
AccentAnalyser cachedAnalyser(AccentAnalyser analyse, const QString& cacheFolder);

// The accent of a word from an analyser (Open JTalk in a build): the analysis of the written form when it
// reads as the word's kana, else the analysis of the kana alone when it has the kana's morae; an empty
// accent when neither fits. `kanji` is null for a word written in kana only.
WordAccent analysedWordAccent(const QString& kanji, const QString& kana, const AccentAnalyser& analyse);

// Whether `text` is written as a hand-set accent: types joined by '+', each optionally with its morae
// ("2", "2+0", "3/4+0/2").
bool isHandAccentText(QStringView text);

// The hand-set accent `text` of a word of `kanaMorae` morae. A single type spans the whole word; several
// phrases give their morae, or take them from `analysed` when it has as many phrases. nullopt, with the
// reason in `error`, for text that does not fit the word.
std::optional<WordAccent> parseHandAccent(QStringView text, int kanaMorae, const WordAccent& analysed,
                                          QString* error);

// A note that a hand-set accent differs from the analysed one, or nothing when they agree or nothing was
// analysed.
struct AccentNote {
    SourceLocation where;
    QString message;
};

// Sets the accent of every word of the course: the hand-set one where the source gives it, else the analysis
// of `analyse` (when given; `parallel` words at a time). A hand-set accent that disagrees with the analysis
// is added to `notes`. Throws SourceError for a hand-set accent that does not fit its word.
void settleAccents(CourseSource& source, const AccentAnalyser& analyse, int parallel,
                   std::vector<AccentNote>* notes);

}  // namespace yx::content
