/*
 * Builds a course's program content end to end: reads and checks the source, settles word accents,
 * renders every clip, writes the databases, keys, silence clips, effect sounds and help pages into
 * a staging folder inside the program folder, then installs that stage. Clips travel as a job list
 * in a fixed order, and sortClips pairs the returned bytes with their jobs by index into tables
 * keyed by sound code for writeDatabases. Leftovers of an interrupted install are mended before
 * the new stage is made, and nothing reaches the program folder until every staged file is
 * written.
 */
#include "Compiler.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include "Accents.h"
#include "CourseInstall.h"
#include "DatabaseWriter.h"
#include "Sounds.h"
#include "content/ContentKeys.h"

namespace yx::content {

namespace {

// Creates the parent folders, then writes through QSaveFile, which replaces `path` only on commit,
// so a failed open, a short write or a failed commit throws Error without leaving a partly written
// file at `path`.
void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw Error(QStringLiteral("cannot write %1").arg(path));
    }
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("cannot read %1").arg(path));
    }
    return file.readAll();
}

// One job per word, then per sentence of each text, lesson by lesson, with all kana after every
// unit; words and sentences become MP3, kana WAV. sortClips relies on the maker returning bytes in
// this same order.
std::vector<ClipJob> clipJobs(const CourseSource& source) {
    std::vector<ClipJob> jobs;
    for (const UnitSource& unit : source.units) {
        for (const LessonSource& lesson : unit.lessons) {
            for (const WordSource& w : lesson.words) {
                jobs.push_back({w.where, w.soundCode, w.clip, ClipFormat::Mp3});
            }
            for (const TextSource& text : lesson.texts) {
                for (const SentenceSource& s : text.sentences) {
                    jobs.push_back({s.where, s.soundCode, s.clip, ClipFormat::Mp3});
                }
            }
        }
    }
    for (const KanaSource& k : source.kana) {
        jobs.push_back({k.where, k.code, k.clip, ClipFormat::Wav});
    }
    return jobs;
}

// Pairs jobs[i] with clips[i], so `clips` must hold one entry per job in job order; the bytes are
// moved out rather than copied, and a sound code seen twice keeps the later clip.
ClipSet sortClips(const std::vector<ClipJob>& jobs, std::vector<QByteArray> clips) {
    ClipSet set;
    for (size_t i = 0; i < jobs.size(); ++i) {
        const QString& code = jobs[i].soundCode;
        // Routed by the prefixes readWords and readText give: "QELTD0305" goes to words,
        // "QELTK030201" to texts, and anything else, such as the kana code "001", to kana.
        auto& table = code.startsWith(QLatin1String("QELTD"))   ? set.words
                      : code.startsWith(QLatin1String("QELTK")) ? set.texts
                                                                : set.kana;
        table[code] = std::move(clips[i]);
    }
    return set;
}

// Every file under `root`, relative to it.
QStringList filesUnder(const QString& root) {
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        files << QDir(root).relativeFilePath(it.next());
    }
    files.sort();
    return files;
}

// Settles every word's accent, logging the notes on hand-set ones; returns how many words have one.
int accentsOf(CourseSource& source, const BuildOptions& options,
              const std::function<void(const QString&)>& log) {
    // Stays default-constructed when analysis is off or Open JTalk is missing, so settleAccents
    // has only the hand-set accents to go by.
    AccentAnalyser analyse;
    if (options.analyseAccents && openJTalkInstalled()) {
        analyse = options.clips.cacheFolder.isEmpty()
                      ? AccentAnalyser(analyseWithOpenJTalk)
                      : cachedAnalyser(analyseWithOpenJTalk, options.clips.cacheFolder);
        log(QStringLiteral("analysing the words' accents with Open JTalk"));
    } else {
        log(QStringLiteral("accents: only those set by hand (no analysis)"));
    }
    std::vector<AccentNote> notes;
    settleAccents(source, analyse, options.clips.parallel, &notes);
    for (const AccentNote& note : notes) {
        log(QStringLiteral("note: %1:%2: %3").arg(note.where.file).arg(note.where.line).arg(note.message));
    }
    // Counts words whose accent is non-empty after settling; two lessons of 10 and 20 words with
    // 25 accents set log "25 of 30 words have an accent" and return 25.
    int known = 0;
    int words = 0;
    for (const UnitSource& unit : source.units) {
        for (const LessonSource& lesson : unit.lessons) {
            words += static_cast<int>(lesson.words.size());
            known += static_cast<int>(std::count_if(lesson.words.begin(), lesson.words.end(),
                                                    [](const WordSource& w) { return !w.accent.isEmpty(); }));
        }
    }
    log(QStringLiteral("%1 of %2 words have an accent").arg(known).arg(words));
    return known;
}

}  // namespace

BuildReport buildContent(const BuildOptions& options) {
    const auto log = [&](const QString& line) {
        if (options.log) {
            options.log(line);
        }
    };
    BuildReport report;

    log(QStringLiteral("reading %1").arg(options.sourceFolder));
    CourseSource source = readCourseSource(options.sourceFolder);
    for (const UnitSource& unit : source.units) {
        for (const LessonSource& lesson : unit.lessons) {
            ++report.lessons;
            report.words += static_cast<int>(lesson.words.size());
            for (const TextSource& text : lesson.texts) {
                report.sentences += static_cast<int>(text.sentences.size());
            }
        }
    }
    report.kana = static_cast<int>(source.kana.size());
    log(QStringLiteral("%1 units, %2 lessons, %3 words, %4 sentences, %5 kana")
            .arg(source.units.size())
            .arg(report.lessons)
            .arg(report.words)
            .arg(report.sentences)
            .arg(report.kana));

    // accentsOf changes the words' accents inside `source`, so it runs before writeDatabases reads
    // them.
    report.accents = accentsOf(source, options, log);

    const std::vector<ClipJob> jobs = clipJobs(source);
    log(QStringLiteral("making %1 clips with %2, %3 at a time")
            .arg(jobs.size())
            .arg(speechEngineName(options.clips.engine))
            .arg(options.clips.parallel));
    ClipMaker maker(options.clips);
    // Logs only when at least 25 more clips are done than last shown, or at the end: with one
    // callback per clip and 60 clips, the lines show 25, 50 and 60.
    int lastShown = 0;
    std::vector<QByteArray> clips = maker.make(jobs, [&](int done, int total) {
        if (done == total || done - lastShown >= 25) {
            lastShown = done;
            log(QStringLiteral("  clips %1/%2").arg(done).arg(total));
        }
    });
    report.clips = maker.counts();
    const ClipSet clipSet = sortClips(jobs, std::move(clips));

    // The stage is made inside the program folder so both lie on one file system, which the
    // renames of installStagedCourse need.
    if (!QDir().mkpath(options.programFolder)) {
        throw Error(QStringLiteral("cannot create %1").arg(options.programFolder));
    }
    // Runs before the new stage exists, since it removes every folder with the stage prefix and
    // puts back folders a killed install had moved aside.
    finishInterruptedInstalls(options.programFolder);
    // QTemporaryDir replaces the trailing XXXXXX with random characters and by default removes the
    // folder when it goes out of scope, so a throw in any later step takes the stage with it.
    QTemporaryDir stage(QDir(options.programFolder).filePath(QString::fromLatin1(kStagePrefix) + "XXXXXX"));
    if (!stage.isValid()) {
        throw Error(QStringLiteral("cannot create a temporary folder in %1").arg(options.programFolder));
    }
    const QDir stageDir(stage.path());
    log(QStringLiteral("writing the databases"));
    stageDir.mkpath("data");
    const KeySource& k = source.keys;
    const ContentKeys keys = ContentKeys::fromPlain(k.wordKey, k.wordKeyString, k.textKey, k.textKeyString,
                                                    k.password, k.passwordKeyString);
    // The keys file is saved into the same stage, so the databases and the keys they go with are
    // installed together.
    writeDatabases(source, clipSet, keys, stageDir.filePath("data"));
    keys.save(stageDir.filePath(ContentKeys::kFile));

    log(QStringLiteral("writing silence clips, effect sounds and help pages"));
    for (int seconds = 1; seconds <= 5; ++seconds) {
        writeFile(stageDir.filePath(QStringLiteral("MuteData/%1.MP3").arg(seconds)), silenceMp3(seconds));
    }
    for (const EffectSound& effect : effectSounds()) {
        writeFile(stageDir.filePath(effect.fileName), encodeWav(effect.pcm));
    }
    for (const QString& page : source.helpFiles) {
        writeFile(stageDir.filePath("help/" + QFileInfo(page).fileName()), readFile(page));
    }

    // Listed before the install, which removes the stage; paths relative to the stage are the same
    // as relative to the program folder.
    report.files = filesUnder(stage.path());
    log(QStringLiteral("moving %1 files into %2").arg(report.files.size()).arg(options.programFolder));
    installStagedCourse(stage.path(), options.programFolder, log);
    return report;
}

}  // namespace yx::content
