/*
 * Turns clip jobs into encoded clip bytes. A job's clip comes from its recording file, or else
 * from its speech text run through open_jtalk or espeak-ng as outside programs, or through a tone
 * generator. The sound is then trimmed and loudness-normalised as asked and encoded as MP3 or WAV.
 * Synthesized clips are cached under a hash of the engine, format, settings and text. make runs
 * the jobs on worker threads that share an atomic job index. The first failure stops new jobs and
 * is rethrown after all threads join. Clip counts are updated under their own mutex.
 */
#include "Speech.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <exception>
#include <mutex>
#include <thread>

#include "audio/AudioFile.h"
#include "core/Error.h"

namespace yx::content {

namespace {

// The limit applies separately to starting the program and to waiting for it to finish.
constexpr int kProcessTimeoutMs = 60000;
// The fake engine's tone lies in silence, as real speech does.
constexpr int kFakeLeadMs = 300;
constexpr int kFakeTailMs = 400;

// Only the range 0x4E00–0x9FFF counts, so kana-only text is passed to espeak-ng unchanged.
bool hasKanji(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF; });
}

// A tone standing in for speech: its pitch from a hash of the text, its length from the text's length.
PcmBuffer fakeSpeech(const QString& text) {
    const QByteArray hash = QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1);
    // The first hash byte, 0–255, gives 300–810 Hz. A five-character text asks for a length of 200
    // + 5 × 60 = 500.
    const double hz = 300.0 + static_cast<quint8>(hash[0]) * 2;
    PcmBuffer pcm = makeTone(hz, 200 + 60 * static_cast<int>(text.size()), 44100, 1, 0.5f);
    // 44100 × 300 / 1000 gives 13230 zero samples in front, and 17640 are added at the end.
    pcm.samples.insert(pcm.samples.begin(), static_cast<size_t>(44100 * kFakeLeadMs / 1000), 0.0f);
    pcm.samples.insert(pcm.samples.end(), static_cast<size_t>(44100 * kFakeTailMs / 1000), 0.0f);
    return pcm;
}

PcmBuffer synthesize(SpeechEngine engine, const QString& text) {
    if (engine == SpeechEngine::Fake) {
        return fakeSpeech(text);
    }
    // The folder and its files are removed when synthesize returns, after decodeFile has read the
    // wav.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        throw Error(QStringLiteral("cannot create a temporary folder"));
    }
    const QString wav = dir.filePath("speech.wav");
    if (engine == SpeechEngine::OpenJTalk) {
        QFile input(dir.filePath("speech.txt"));
        if (!input.open(QIODevice::WriteOnly) || input.write(text.toUtf8() + '\n') < 0) {
            throw Error(QStringLiteral("cannot write %1").arg(input.fileName()));
        }
        input.close();
        // -s/-p: 44 100 Hz output with the frame period scaled to match.
        runProgram(QStringLiteral("open_jtalk"), {"-x", kJTalkDictionary, "-m", kJTalkVoice, "-s", "44100",
                                                  "-p", "220", "-ow", wav, input.fileName()});
    } else {
        QString reading = text;
        // -JH and -KH ask kakasi to turn kanji and katakana into hiragana. Without kakasi the text
        // is spoken as written.
        if (hasKanji(text) && !QStandardPaths::findExecutable("kakasi").isEmpty()) {
            reading = QString::fromUtf8(
                          runProgram("kakasi", {"-i", "utf8", "-o", "utf8", "-JH", "-KH"}, text.toUtf8()))
                          .trimmed();
        }
        // "--": a reading that starts with "-" is read out, never taken for an option.
        runProgram(QStringLiteral("espeak-ng"), {"-v", "ja", "-w", wav, "--", reading});
    }
    return decodeFile(wav);
}

QByteArray encode(const PcmBuffer& pcm, ClipFormat format) {
    return format == ClipFormat::Mp3 ? encodeMp3(pcm) : encodeWav(pcm);
}

// MP3 encoding changes the loudness a little (spoken clips came out some 0.4 LU quieter): a clip brought to
// the target is measured again once encoded, and encoded once more with the difference made up as far as its
// true peak allows.
QByteArray encodeAtLoudness(PcmBuffer& pcm, ClipFormat format, const LoudnessSettings& loudness) {
    constexpr double kCloseEnoughLu = 0.05;
    constexpr double kPeakReserveDb = 0.1;  // the second encoding's peaks may lie a little above the first's
    // pcm is changed in place by changeGain, so the caller's buffer ends up at the gain that was
    // encoded.
    const QByteArray first = encode(pcm, format);
    if (format != ClipFormat::Mp3) {
        return first;
    }
    const PcmBuffer decoded = decodeMemory(first, QStringLiteral("clip"));
    // The gain is the smaller of the loudness gap and the peak headroom. For example, with a
    // target of -16 LUFS measured as -16.4, and a ceiling of -1 dBTP with a decoded peak of -1.3,
    // the gap is +0.4 and the headroom is 0.2, so 0.2 dB is added.
    const double makeUp = std::min(loudness.targetLufs - integratedLoudness(decoded),
                                   loudness.truePeakCeilingDbtp - kPeakReserveDb - truePeak(decoded));
    // There is only one correction pass. A change under 0.05 LU, or a measurement that is not
    // finite, keeps the first encoding.
    if (!std::isfinite(makeUp) || std::abs(makeUp) < kCloseEnoughLu) {
        return first;
    }
    changeGain(pcm, makeUp);
    return encode(pcm, format);
}

// Trims and normalises as asked, then encodes.
QByteArray shapeAndEncode(PcmBuffer& pcm, ClipFormat format, const ClipOptions& options, bool trim,
                          bool normalise) {
    // Trimming comes before normalising, so loudness is measured on the voice without leading or
    // trailing silence.
    if (trim) {
        trimToVoice(pcm, options.trim);
    }
    if (!normalise) {
        return encode(pcm, format);
    }
    normaliseLoudness(pcm, options.loudness);
    return encodeAtLoudness(pcm, format, options.loudness);
}

}  // namespace

const QString kJTalkDictionary = QStringLiteral("/var/lib/mecab/dic/open-jtalk/naist-jdic");
const QString kJTalkVoice =
    QStringLiteral("/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice");

QByteArray runProgram(const QString& program, const QStringList& arguments, const QByteArray& input) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(kProcessTimeoutMs)) {
        throw Error(QStringLiteral("cannot start %1").arg(program));
    }
    if (!input.isEmpty()) {
        process.write(input);
    }
    // The write channel is closed even when there is no input, so the program sees end of input
    // and does not wait on it.
    process.closeWriteChannel();
    if (!process.waitForFinished(kProcessTimeoutMs)) {
        // After a timeout the process is killed and waited for before the error is thrown.
        process.kill();
        process.waitForFinished();
        throw Error(QStringLiteral("%1 did not finish in time").arg(program));
    }
    // A crash or a non-zero exit code is reported together with the program's trimmed stderr.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        throw Error(QStringLiteral("%1 failed: %2")
                        .arg(program, QString::fromLocal8Bit(process.readAllStandardError()).trimmed()));
    }
    return process.readAllStandardOutput();
}

bool openJTalkInstalled() {
    return !QStandardPaths::findExecutable("open_jtalk").isEmpty() && QFileInfo(kJTalkDictionary).isDir() &&
           QFileInfo(kJTalkVoice).isFile();
}

SpeechEngine detectSpeechEngine() {
    // OpenJTalk is preferred over espeak-ng. Fake is never detected; it can only be chosen by name
    // through parseSpeechEngine.
    if (openJTalkInstalled()) {
        return SpeechEngine::OpenJTalk;
    }
    if (!QStandardPaths::findExecutable("espeak-ng").isEmpty()) {
        return SpeechEngine::ESpeak;
    }
    throw Error(QStringLiteral("no speech engine: install open-jtalk with its voice, or espeak-ng"));
}

QString speechEngineName(SpeechEngine engine) {
    switch (engine) {
        case SpeechEngine::OpenJTalk:
            return QStringLiteral("openjtalk");
        case SpeechEngine::ESpeak:
            return QStringLiteral("espeak");
        case SpeechEngine::Fake:
            return QStringLiteral("fake");
    }
    return {};
}

// This is the inverse of speechEngineName. *engine is left untouched when no name matches.
bool parseSpeechEngine(const QString& name, SpeechEngine* engine) {
    for (const SpeechEngine e : {SpeechEngine::OpenJTalk, SpeechEngine::ESpeak, SpeechEngine::Fake}) {
        if (speechEngineName(e) == name) {
            *engine = e;
            return true;
        }
    }
    return false;
}

std::vector<QByteArray> ClipMaker::make(const std::vector<ClipJob>& jobs,
                                        const std::function<void(int, int)>& progress) {
    // Each result goes to its job's index, so clips follow the order of jobs whichever thread made
    // them.
    std::vector<QByteArray> clips(jobs.size());
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex mutex;  // guards failure, done and the progress calls
    int done = 0;
    const auto worker = [&] {
        // Each fetch of next hands out a new index exactly once. A worker stops when the indexes
        // run out or once any job has failed, but a job already running still finishes.
        for (size_t i = next++; i < jobs.size() && !failed; i = next++) {
            try {
                clips[i] = makeOne(jobs[i]);
            } catch (const std::exception& e) {
                const std::lock_guard lock(mutex);
                // exchange lets only the first failure be kept. It is rewrapped with that job's
                // source file, line and sound code.
                if (!failed.exchange(true)) {
                    failure = std::make_exception_ptr(SourceError(
                        jobs[i].where.file, jobs[i].where.line,
                        QStringLiteral("clip %1: %2").arg(jobs[i].soundCode, QString::fromUtf8(e.what()))));
                }
                return;
            }
            // Progress calls are made under the lock, so they never overlap and done only rises; a
            // failed job is never counted.
            const std::lock_guard lock(mutex);
            ++done;
            if (progress) {
                progress(done, static_cast<int>(jobs.size()));
            }
        }
    };
    std::vector<std::thread> threads;
    // At least one thread runs, even when parallel is zero or negative.
    for (int t = 0; t < std::max(1, options_.parallel); ++t) {
        threads.emplace_back(worker);
    }
    for (std::thread& t : threads) {
        t.join();
    }
    // The failure is rethrown only after every thread has joined, since the workers refer to
    // locals of this function.
    if (failure) {
        std::rethrow_exception(failure);
    }
    return clips;
}

QByteArray ClipMaker::makeOne(const ClipJob& job) {
    // A recording path takes precedence over the speech text.
    if (!job.source.recording.isEmpty()) {
        QByteArray clip = fromRecording(job);
        count(&ClipCounts::recorded);
        return clip;
    }
    return spoken(job);
}

QByteArray ClipMaker::fromRecording(const ClipJob& job) const {
    QFile file(job.source.recording);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("cannot read %1").arg(job.source.recording));
    }
    const QByteArray bytes = file.readAll();
    PcmBuffer pcm = decodeMemory(bytes, job.source.recording);
    if (pcm.frames() == 0) {
        throw Error(QStringLiteral("%1 holds no sound").arg(job.source.recording));
    }
    const bool trim = job.source.trim || options_.trimRecordings;
    const bool normalise = job.source.normalise || options_.normaliseRecordings;
    // A recording already in the clip's format, and not to be changed, is kept byte for byte.
    const bool isMp3 = job.source.recording.endsWith(QLatin1String(".mp3"), Qt::CaseInsensitive);
    // For example, a .mp3 recording for an MP3 clip with trimming and normalising off is returned
    // unchanged. The same file for a WAV clip is decoded and encoded again.
    if ((job.format == ClipFormat::Mp3) == isMp3 && !trim && !normalise) {
        return bytes;
    }
    return shapeAndEncode(pcm, job.format, options_, trim, normalise);
}

QByteArray ClipMaker::spoken(const ClipJob& job) {
    const QString formatName = job.format == ClipFormat::Mp3 ? QStringLiteral("mp3") : QStringLiteral("wav");
    // Every setting that shapes the clip is part of the key, so changing the engine, format, trim,
    // loudness or text gives a new cache file name.
    const QString key = QStringList{speechEngineName(options_.engine), formatName, describe(options_.trim),
                                    describe(options_.loudness), job.source.speech}
                            .join(u'\n');
    const QByteArray hash = QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256);
    const QString cachePath =
        options_.cacheFolder.isEmpty()
            ? QString()
            : QDir(options_.cacheFolder).filePath(QString::fromLatin1(hash.toHex()) + u'.' + formatName);
    if (!cachePath.isEmpty()) {
        QFile cached(cachePath);
        if (cached.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = cached.readAll();
            // An empty cache file is treated as a miss and synthesized again.
            if (!bytes.isEmpty()) {
                count(&ClipCounts::cached);
                return bytes;
            }
        }
    }
    PcmBuffer pcm = synthesize(options_.engine, job.source.speech);
    if (std::all_of(pcm.samples.begin(), pcm.samples.end(), [](float s) { return s == 0.0f; })) {
        throw Error(QStringLiteral("the speech engine produced only silence"));
    }
    // Synthesized speech is always trimmed and normalised, whatever the options say for
    // recordings.
    const QByteArray clip = shapeAndEncode(pcm, job.format, options_, true, true);
    if (!cachePath.isEmpty()) {
        QDir().mkpath(options_.cacheFolder);
        // QSaveFile writes to a temporary file and renames it only on commit, so a half-written
        // clip never appears under the cache name.
        QSaveFile out(cachePath);
        // A cache that cannot be written only makes the next build slower.
        if (out.open(QIODevice::WriteOnly) && out.write(clip) == clip.size()) {
            out.commit();
        }
    }
    count(&ClipCounts::synthesized);
    return clip;
}

// The pointer-to-member selects which counter to raise. The lock is needed because workers call
// this at the same time.
void ClipMaker::count(int ClipCounts::*field) {
    const std::lock_guard lock(countsMutex_);
    ++(counts_.*field);
}

}  // namespace yx::content
