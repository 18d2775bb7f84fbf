// yuexue-content: builds the program folder's content from a content source folder.
//
//   yuexue-content build <source-folder> <program-folder> [--speech openjtalk|espeak|fake]
//                  [--cache <folder>] [--no-cache] [--jobs <n>] [--trim-recordings]
//                  [--normalise-recordings] [--no-accents]
//   yuexue-content accent <word>...     prints each word's reading (hiragana) and accent types

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

#include "Accents.h"
#include "Compiler.h"

namespace {

// Each line is flushed at once so progress shows as it is printed, even when stdout is a pipe; the
// build uses this same function as its log.
void print(const QString& line) {
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

// Returns 1 so that callers can hand its result straight back as the process's exit code.
int fail(const QString& message) {
    std::fputs(qPrintable(QStringLiteral("yuexue-content: %1\n").arg(message)), stderr);
    return 1;
}

// "WORD<TAB>READING<TAB>ACCENT" for each word, as Open JTalk analyses it.
int printAccents(const QStringList& words) {
    // The installation is checked once up front, so a missing Open JTalk gives one clear message
    // instead of a failure on the first word.
    if (!yx::content::openJTalkInstalled()) {
        return fail(QStringLiteral("Open JTalk with its dictionary and voice is not installed"));
    }
    // The first word that fails to analyse ends the command with exit code 1; the lines already
    // printed for earlier words stay on stdout.
    try {
        for (const QString& word : words) {
            const yx::content::AccentAnalysis analysis = yx::content::analyseWithOpenJTalk(word);
            print(word + u'\t' + analysis.reading + u'\t' + yx::accentTypesText(analysis.accent));
        }
    } catch (const std::exception& e) {
        return fail(QString::fromUtf8(e.what()));
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Builds the content databases, clips, sounds and help pages."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("build"),
                                 QStringLiteral("the command: build, or accent followed by words"));
    parser.addPositionalArgument(QStringLiteral("source"), QStringLiteral("the content source folder"));
    parser.addPositionalArgument(QStringLiteral("program"), QStringLiteral("the program folder to fill"));
    const QCommandLineOption speech(
        QStringLiteral("speech"),
        QStringLiteral("speech engine: openjtalk, espeak or fake (default: the best "
                       "one installed)"),
        QStringLiteral("engine"));
    const QCommandLineOption cache(QStringLiteral("cache"), QStringLiteral("folder of the spoken-clip cache"),
                                   QStringLiteral("folder"));
    const QCommandLineOption noCache(QStringLiteral("no-cache"), QStringLiteral("speak every clip anew"));
    const QCommandLineOption jobs(QStringLiteral("jobs"), QStringLiteral("speech processes at a time"),
                                  QStringLiteral("n"));
    const QCommandLineOption trimRecordings(
        QStringLiteral("trim-recordings"),
        QStringLiteral("trim teachers' recordings to their voice, as spoken clips are"));
    const QCommandLineOption normaliseRecordings(
        QStringLiteral("normalise-recordings"),
        QStringLiteral("bring teachers' recordings to the loudness of the spoken clips"));
    const QCommandLineOption noAccents(
        QStringLiteral("no-accents"),
        QStringLiteral("keep only hand-set accents, without Open JTalk's analysis"));
    parser.addOptions({speech, cache, noCache, jobs, trimRecordings, normaliseRecordings, noAccents});
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    // "accent" with no words has only one argument, so it falls through to the usage message
    // below.
    if (args.size() >= 2 && args[0] == QLatin1String("accent")) {
        return printAccents(args.mid(1));
    }
    // A build takes exactly three positional arguments; any other count or command word gets the
    // usage message.
    if (args.size() != 3 || args[0] != QLatin1String("build")) {
        return fail(
            QStringLiteral("usage: yuexue-content build <source-folder> <program-folder>, or "
                           "yuexue-content accent <word>..."));
    }
    yx::content::BuildOptions options;
    options.sourceFolder = args[1];
    options.programFolder = args[2];
    options.log = print;
    // Without --jobs, one speech process runs per reported hardware thread, but never fewer than
    // one.
    options.clips.parallel = std::max(1, QThread::idealThreadCount());
    options.clips.trimRecordings = parser.isSet(trimRecordings);
    options.clips.normaliseRecordings = parser.isSet(normaliseRecordings);
    options.analyseAccents = !parser.isSet(noAccents);
    // --jobs replaces that default; values such as "0", "-3" or "four" fail to parse or are below
    // 1 and stop the run.
    if (parser.isSet(jobs)) {
        bool ok = false;
        options.clips.parallel = parser.value(jobs).toInt(&ok);
        if (!ok || options.clips.parallel < 1) {
            return fail(QStringLiteral("--jobs needs a positive number"));
        }
    }
    // --no-cache wins over --cache and leaves cacheFolder empty, which turns the cache off;
    // otherwise the cache is --cache's folder or "yuexue-content" inside the user's generic cache
    // location.
    if (!parser.isSet(noCache)) {
        options.clips.cacheFolder =
            parser.isSet(cache) ? parser.value(cache)
                                : QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
                                      .filePath(QStringLiteral("yuexue-content"));
    }
    try {
        // An explicit --speech name is parsed; otherwise the best installed engine is detected.
        // Detection throws when no engine is installed, so it sits inside the same try as the
        // build.
        if (parser.isSet(speech)) {
            if (!yx::content::parseSpeechEngine(parser.value(speech), &options.clips.engine)) {
                return fail(QStringLiteral("unknown speech engine \"%1\"").arg(parser.value(speech)));
            }
        } else {
            options.clips.engine = yx::content::detectSpeechEngine();
        }
        // The timer starts only after engine selection, so the reported time covers the build
        // alone.
        QElapsedTimer timer;
        timer.start();
        const yx::content::BuildReport report = yx::content::buildContent(options);
        // Elapsed milliseconds are shown in seconds with one decimal, e.g. 12 345 ms prints "12.3
        // s"; the clip figures come from the build report's clip counts.
        print(
            QStringLiteral("done in %1 s: %2 clips spoken, %3 from the cache, %4 from recordings, %5 accents")
                .arg(timer.elapsed() / 1000.0, 0, 'f', 1)
                .arg(report.clips.synthesized)
                .arg(report.clips.cached)
                .arg(report.clips.recorded)
                .arg(report.accents));
    } catch (const std::exception& e) {
        // Any failure in engine detection or the build ends the run with its message on stderr and
        // exit code 1.
        return fail(QString::fromUtf8(e.what()));
    }
    return 0;
}
