/*
 * Works out the pitch accent of each word of a course. It parses Open JTalk's trace into a reading
 * and accent phrases, runs the program on one text in a temporary folder, and keeps answers on
 * disk keyed by a hash of the text. It chooses between the analysis of a word's written form and
 * that of its kana, and reads accents set by hand. settleAccents first collects pointers to every
 * word, fills one analysed accent per word across worker threads, and then, in word order, gives
 * each word its hand-set accent or else the analysed one, adding a note where the two differ.
 */
#include "Accents.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>

#include "Speech.h"
#include "core/Error.h"

namespace yx::content {

namespace {

// Fields of a text-analysis line: word, part of speech (6 fields), base form, reading, pronunciation,
// "type/morae", chain rule, chain flag (1: the word joins the accent phrase before it).
constexpr int kReadingField = 8;
constexpr int kAccentField = 10;
constexpr int kChainFlagField = 12;
// The indices are zero-based: word 0, the six part-of-speech fields 1–6, base form 7, reading 8,
// pronunciation 9, type/morae 10, chain rule 11 and chain flag 12. So a well-formed line has at
// least 13 fields.
constexpr int kAnalysisFields = 13;

// The kana of a reading in hiragana, without blanks, marks and other characters.
QString kanaOnly(QStringView reading) {
    // Both sides of the reading comparison in analysedWordAccent pass through here, so they differ
    // only in their kana.
    return splitMorae(toHiragana(reading)).join(QString());
}

}  // namespace

std::optional<AccentAnalysis> parseJTalkTrace(const QString& trace) {
    const QStringList lines = trace.split(u'\n');
    // The line must match the header exactly. Every line after it, up to the first blank line or
    // the end of the trace, is one analysed word.
    const qsizetype start = lines.indexOf(QStringLiteral("[Text analysis result]"));
    if (start < 0) {
        return std::nullopt;
    }
    AccentAnalysis analysis;
    // The loop stops at the first line that is empty once trimmed, so any sections after the
    // analysis are never read.
    for (qsizetype i = start + 1; i < lines.size() && !lines[i].trimmed().isEmpty(); ++i) {
        // The word itself may be a comma ("、" is not, but "," is): count the fields from the end.
        const QStringList fields = lines[i].split(u',');
        if (fields.size() < kAnalysisFields) {
            return std::nullopt;
        }
        // Example: a line for the word "," splits into 14 fields, because the word itself adds
        // one. The offset is then 1, and fields[9] is the reading.
        const qsizetype offset = fields.size() - kAnalysisFields;
        const QString reading = fields[offset + kReadingField];
        // The accent field reads "type/morae", e.g. "1/3" gives type 1 over 3 morae. Anything
        // else, such as "1" or "x/3", rejects the whole trace.
        const QStringList accent = fields[offset + kAccentField].split(u'/');
        bool typeOk = false;
        bool moraeOk = false;
        const int type = accent.value(0).toInt(&typeOk);
        const int morae = accent.value(1).toInt(&moraeOk);
        if (accent.size() != 2 || !typeOk || !moraeOk) {
            return std::nullopt;
        }
        // "*" stands for no reading. Any other reading is added even for a mark, and kanaOnly
        // later drops what is not kana.
        if (reading != QLatin1String("*")) {
            analysis.reading += toHiragana(reading);
        }
        // A mark is skipped before the chain check, so it never starts or extends a phrase. A
        // chained word after it joins the phrase before the mark.
        if (morae == 0) {
            continue;  // a mark: no sound of its own
        }
        // A chained word keeps the first word's type and adds its morae. For example, 1/3 followed
        // by a chained 0/2 becomes one phrase of 5 morae, type 1. A chain flag on the very first
        // word starts a new phrase.
        if (fields[offset + kChainFlagField] == QLatin1String("1") && !analysis.accent.isEmpty()) {
            analysis.accent.last().morae += morae;
        } else {
            analysis.accent.append({morae, type});
        }
    }
    // Types are checked only after merging, against the phrase's total morae. So type 4 is
    // accepted once a chained word has grown a 3-mora phrase to 5.
    for (const AccentPhrase& phrase : analysis.accent) {
        if (phrase.type < 0 || phrase.type > phrase.morae) {
            return std::nullopt;
        }
    }
    return analysis;
}

AccentAnalysis analyseWithOpenJTalk(const QString& text) {
    // The folder and every file written into it are removed when `dir` goes out of scope, on
    // return or on a throw.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        throw Error(QStringLiteral("cannot create a temporary folder"));
    }
    QFile input(dir.filePath("word.txt"));
    // The text is written as one UTF-8 line with a newline at its end. A write that returns -1 is
    // reported with the file's path.
    if (!input.open(QIODevice::WriteOnly) || input.write(text.toUtf8() + '\n') < 0) {
        throw Error(QStringLiteral("cannot write %1").arg(input.fileName()));
    }
    input.close();
    const QString tracePath = dir.filePath("trace.txt");
    runProgram(QStringLiteral("open_jtalk"), {"-x", kJTalkDictionary, "-m", kJTalkVoice, "-ot", tracePath,
                                              "-ow", dir.filePath("word.wav"), input.fileName()});
    QFile trace(tracePath);
    if (!trace.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Open JTalk wrote no trace for \"%1\"").arg(text));
    }
    std::optional<AccentAnalysis> analysis = parseJTalkTrace(QString::fromUtf8(trace.readAll()));
    if (!analysis) {
        throw Error(QStringLiteral("cannot read Open JTalk's analysis of \"%1\"").arg(text));
    }
    return *std::move(analysis);
}

AccentAnalyser cachedAnalyser(AccentAnalyser analyse, const QString& cacheFolder) {
    // The analyser and the folder are copied into the closure, so the returned function does not
    // depend on the caller's objects.
    return [analyse = std::move(analyse), cacheFolder](const QString& text) {
        // The "accent\n" prefix is hashed together with the text. The file name is the hex SHA-256
        // of that string plus ".accent".
        const QByteArray hash =
            QCryptographicHash::hash(("accent\n" + text).toUtf8(), QCryptographicHash::Sha256).toHex();
        const QString path = QDir(cacheFolder).filePath(QString::fromLatin1(hash) + ".accent");
        QFile cached(path);
        if (cached.open(QIODevice::ReadOnly)) {
            // An entry is the reading, a newline, then the accent's storage text. Any other number
            // of lines, or accent text that does not parse, falls through to a fresh analysis,
            // which overwrites the entry.
            const QStringList fields = QString::fromUtf8(cached.readAll()).split(u'\n');
            const std::optional<WordAccent> accent =
                fields.size() == 2 ? parseAccentStorageText(fields[1]) : std::nullopt;
            if (accent) {
                return AccentAnalysis{fields[0], *accent};
            }
        }
        const AccentAnalysis analysis = analyse(text);
        QDir().mkpath(cacheFolder);
        // QSaveFile replaces `path` only on commit. A failed open or a short write therefore
        // leaves any old entry untouched, and the analysis is still returned.
        QSaveFile out(path);
        const QByteArray bytes = (analysis.reading + u'\n' + accentStorageText(analysis.accent)).toUtf8();
        if (out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size()) {
            out.commit();
        }
        return analysis;
    };
}

WordAccent analysedWordAccent(const QString& kanji, const QString& kana, const AccentAnalyser& analyse) {
    const QString reading = kanaOnly(kana);
    // The written form is tried first, and only when there is one. It is accepted when its
    // reading, reduced to kana, equals the word's kana, e.g. a kanji word whose analysis reads as
    // the kana the course gives.
    if (!kanji.isEmpty()) {
        const AccentAnalysis written = analyse(kanji);
        if (kanaOnly(written.reading) == reading) {
            return written.accent;
        }
    }
    const AccentAnalysis spoken = analyse(kana);
    // The fallback is accepted only if its phrases' morae add up to the kana's own mora count.
    // Otherwise the word gets an empty accent, which settleAccents stores as the analysis.
    if (accentMorae(spoken.accent) == splitMorae(kana).size()) {
        return spoken.accent;
    }
    return {};
}

bool isHandAccentText(QStringView text) {
    // The text must be digits and '/', '+' only. "3/4+0/2" matches, while "", "2+", "-1" and "2/"
    // do not. So every part has one or two fields and no sign.
    static const QRegularExpression form(QStringLiteral("^\\d+(/\\d+)?(\\+\\d+(/\\d+)?)*$"));
    return form.match(text.toString()).hasMatch();
}

std::optional<WordAccent> parseHandAccent(QStringView text, int kanaMorae, const WordAccent& analysed,
                                          QString* error) {
    const auto fail = [&](const QString& reason) {
        *error = reason;
        return std::nullopt;
    };
    if (!isHandAccentText(text)) {
        return fail(QStringLiteral("Accent \"%1\" is not types joined by \"+\" (\"2\", \"2+0\", \"3/4+0/2\")")
                        .arg(text));
    }
    // Example: "3/4+0/2" for a 6-mora word gives the phrases {4 morae, type 3} and {2 morae, type
    // 0}, totalling 6. A part without "/" takes kanaMorae when it stands alone, or the morae of
    // the analysed phrase at the same index.
    const QList<QStringView> parts = text.split(u'+');
    WordAccent accent;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QList<QStringView> fields = parts[i].split(u'/');
        AccentPhrase phrase{0, fields[0].toInt()};
        if (fields.size() == 2) {
            phrase.morae = fields[1].toInt();
        } else if (parts.size() == 1) {
            phrase.morae = kanaMorae;
        } else if (analysed.size() == parts.size()) {
            phrase.morae = analysed[i].morae;
        } else {
            return fail(QStringLiteral("Accent \"%1\" has %2 phrases: give each its morae as type/morae")
                            .arg(text)
                            .arg(parts.size()));
        }
        // Type 0 is allowed, but a phrase needs at least one mora and a type no larger than it, so
        // "0/0" and "5/4" fail.
        if (phrase.morae < 1 || phrase.type > phrase.morae) {
            return fail(QStringLiteral("Accent \"%1\": type %2 does not fit a phrase of %3 morae")
                            .arg(text)
                            .arg(phrase.type)
                            .arg(phrase.morae));
        }
        accent.append(phrase);
    }
    // Even when every phrase fits, the parts must add up to the word. "2/2+0/2" fails for a 3-mora
    // word.
    if (accentMorae(accent) != kanaMorae) {
        return fail(QStringLiteral("Accent \"%1\" has %2 morae, the kana %3")
                        .arg(text)
                        .arg(accentMorae(accent))
                        .arg(kanaMorae));
    }
    return accent;
}

void settleAccents(CourseSource& source, const AccentAnalyser& analyse, int parallel,
                   std::vector<AccentNote>* notes) {
    // Pointers are taken in unit, lesson and word order. They stay valid because no word list is
    // resized while they are in use.
    std::vector<WordSource*> words;
    for (UnitSource& unit : source.units) {
        for (LessonSource& lesson : unit.lessons) {
            for (WordSource& w : lesson.words) {
                words.push_back(&w);
            }
        }
    }
    // One slot is kept per word and stays an empty accent when no analyser is given. Hand accents
    // with several phrases then cannot borrow morae.
    std::vector<WordAccent> analysed(words.size());
    if (analyse) {
        std::atomic<size_t> next{0};
        std::mutex mutex;  // guards failure
        std::exception_ptr failure;
        const auto worker = [&] {
            // Each thread claims the next index from the shared counter, so every word is analysed
            // by exactly one thread. Each slot of `analysed` is written by one thread only, which
            // is why only `failure` needs the lock.
            for (size_t i = next++; i < words.size(); i = next++) {
                try {
                    analysed[i] = analysedWordAccent(words[i]->kanji, words[i]->kana, analyse);
                } catch (const std::exception&) {
                    const std::lock_guard lock(mutex);
                    failure = std::current_exception();
                    return;
                }
            }
        };
        std::vector<std::thread> threads;
        // A `parallel` of zero or less still runs one thread.
        for (int t = 0; t < std::max(1, parallel); ++t) {
            threads.emplace_back(worker);
        }
        for (std::thread& t : threads) {
            t.join();
        }
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
    for (size_t i = 0; i < words.size(); ++i) {
        WordSource& w = *words[i];
        // Words with a hand accent are analysed too, because a multi-phrase hand accent may take
        // its morae from the analysis, and any disagreement is noted below.
        if (w.handAccent.isEmpty()) {
            w.accent = analysed[i];
            continue;
        }
        QString error;
        const std::optional<WordAccent> hand =
            parseHandAccent(w.handAccent, static_cast<int>(splitMorae(w.kana).size()), analysed[i], &error);
        // The reason from parseHandAccent is reported at the word's place in the source.
        if (!hand) {
            w.where.fail(error);
        }
        w.accent = *hand;
        // A note is added only when something was analysed and it differs. The message names the
        // word by its kanji, or by its kana when it has none.
        if (!analysed[i].isEmpty() && analysed[i] != *hand) {
            notes->push_back(
                {w.where, QStringLiteral("%1: the Accent %2 set by hand differs from Open JTalk's %3")
                              .arg(w.kanji.isEmpty() ? w.kana : w.kanji, accentTypesText(*hand),
                                   accentTypesText(analysed[i]))});
        }
    }
}

}  // namespace yx::content
