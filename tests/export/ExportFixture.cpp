/*
 * Helpers for the export tests, built on child processes and TagLib. mpg123, ffmpeg and ffprobe
 * run on a written file, and their output is read back as samples, error text or stream
 * descriptions. TagLib reads the file's ID3v2 tag. Clips are generated tones encoded as MP3 and
 * added to lessons through the test content. `run` drives an ExportJob by advancing the manual
 * clock one millisecond at a time while the event loop turns, and it gathers the job's signals
 * into an Outcome. `expectedFrames` gives the length an export of whole plays should decode to.
 */
#include "ExportFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>

#include "UiTestApp.h"
#include "audio/AudioFile.h"
#include "content/Schema.h"

namespace yx::test {
namespace {

// Samples are copied byte for byte into 16-bit values, and an odd trailing byte is dropped by the
// halving. A failed or abnormal exit adds a note to the trimmed stderr text, so a test expecting
// empty errors notices it.
Decoded decodeWith(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    const QByteArray bytes = process.readAllStandardOutput();
    Decoded decoded;
    decoded.errors = QString::fromUtf8(process.readAllStandardError()).trimmed();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        decoded.errors += QStringLiteral(" (%1 failed: %2)").arg(program, process.errorString());
    decoded.pcm.resize(static_cast<size_t>(bytes.size()) / 2);
    std::memcpy(decoded.pcm.data(), bytes.constData(), decoded.pcm.size() * 2);
    return decoded;
}

// The exit status is not checked: a failed run returns whatever was printed, possibly nothing.
QString outputOf(const QString& program, const QStringList& arguments, bool standardError = false) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(standardError ? process.readAllStandardError()
                                           : process.readAllStandardOutput());
}

}  // namespace

// -q silences mpg123's own messages and -s sends the decoded samples to standard output.
Decoded decodeWithMpg123(const QString& file) {
    return decodeWith(QStringLiteral("mpg123"), {QStringLiteral("-q"), QStringLiteral("-s"), file});
}

// -v error keeps ffmpeg's stderr to real errors, and "-f s16le -" writes raw 16-bit little-endian
// samples to standard output.
Decoded decodeWithFfmpeg(const QString& file) {
    return decodeWith(QStringLiteral("ffmpeg"),
                      {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), file,
                       QStringLiteral("-f"), QStringLiteral("s16le"), QStringLiteral("-")});
}

// The file is opened without reading audio properties, and ID3v2Tag(false) does not create a
// missing tag, so a file without one yields the default tags.
ExportTags readId3v2Tags(const QString& file) {
    TagLib::MPEG::File mp3(QFile::encodeName(file).constData(), false);
    ExportTags tags;
    const TagLib::ID3v2::Tag* tag = mp3.isValid() ? mp3.ID3v2Tag(false) : nullptr;
    if (tag == nullptr)
        return tags;
    // to8Bit(true) gives UTF-8, which is how fromStdString reads it.
    tags.title = QString::fromStdString(tag->title().to8Bit(true));
    tags.album = QString::fromStdString(tag->album().to8Bit(true));
    tags.track = static_cast<int>(tag->track());
    tags.genre = QString::fromStdString(tag->genre().to8Bit(true));
    return tags;
}

// nw=1 drops the section wrappers, leaving bare key=value lines.
QString probe(const QString& file) {
    return outputOf(QStringLiteral("ffprobe"),
                    {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                     QStringLiteral("stream=codec_name,sample_rate,channels,bit_rate"), QStringLiteral("-of"),
                     QStringLiteral("default=nw=1"), file});
}

// -t decodes without output and -n 1 stops after one frame; mpg123 prints the stream description
// on stderr, hence the `true`.
QString mpg123Format(const QString& file) {
    return outputOf(QStringLiteral("mpg123"),
                    {QStringLiteral("-t"), QStringLiteral("-n"), QStringLiteral("1"), file}, true);
}

// Rates under 32 000 Hz, such as the 22 050 Hz mono clip, get 64 kbit/s and all others 128.
QByteArray toneMp3(int ms, int rate, int channels, double hz) {
    Mp3Settings settings;
    settings.sampleRate = rate;
    settings.channels = channels;
    settings.bitrateKbps = rate < 32000 ? 64 : 128;
    return encodeMp3(makeTone(hz, ms, rate, channels), settings);
}

ExportFixture::ExportFixture() : out(dir.file(QStringLiteral("out"))) {
    uiApplication();
    QDir().mkpath(out);
}

// For example, 2 gives "晨风教程初级第2课"; the number is not padded, unlike in file names.
QString ExportFixture::lessonName(int number) {
    return QStringLiteral("晨风教程初级第%1课").arg(number);
}

void ExportFixture::word(int lesson, const QString& code, const QByteArray& clip) {
    content.word(lessonName(lesson), QString(), QStringLiteral("あ"), QStringLiteral("a"),
                 QStringLiteral("名"), QStringLiteral("一"), code);
    // A null array adds no clip row, but an empty non-null array adds a row with no bytes; the
    // bad-clip tests rely on the difference.
    if (!clip.isNull())
        content.clip(schema::kJapaneseWordSound01, "Word01", code, clip);
}

void ExportFixture::text(int lesson, const QString& kind, const QString& code, const QByteArray& clip) {
    // The sentence's lesson field is the lesson name, a space and the kind, e.g. "晨风教程初级第1课 基本课文".
    content.text(lessonName(lesson) + QLatin1Char(' ') + kind, QStringLiteral("あ"), QStringLiteral("一"),
                 code);
    if (!clip.isNull())
        content.clip(schema::kJapaneseTextSound01, "Text01", code, clip);
}

void ExportFixture::words(int lesson, int count, int ms) {
    // Lesson 2, word 1 gives "QELTD0201" at 340 Hz; each word's tone is 40 Hz above the one
    // before, so neighbouring clips differ.
    for (int i = 1; i <= count; ++i)
        word(lesson,
             QStringLiteral("QELTD%1%2").arg(lesson, 2, 10, QLatin1Char('0')).arg(i, 2, 10, QLatin1Char('0')),
             toneMp3(ms, 44100, 2, 300 + 40 * i));
}

ExportRequest ExportFixture::request(int lesson, int plays, int pause, ExportKind kind) const {
    ExportRequest r;
    r.lesson = lessonName(lesson);
    // The list position equals the lesson number, which matches content added in lesson order.
    r.listPosition = lesson;
    r.kind = kind;
    r.plays = plays;
    r.pauseSeconds = pause;
    r.folder = out;
    return r;
}

Outcome ExportFixture::run(ExportJob& job, const ExportRequest& request,
                           const std::function<void(int)>& onProgress) {
    Outcome outcome;
    bool ended = false;
    // Connecting through a local context object drops the connections when run returns, so a job
    // reused in a later run cannot write into this call's locals.
    QObject context;
    QObject::connect(&job, &ExportJob::progress, &context, [&](int done, int) {
        outcome.progress.push_back(done);
        if (onProgress)
            onProgress(done);
    });
    QObject::connect(&job, &ExportJob::finished, &context, [&](const ExportResult& result) {
        outcome.result = result;
        ended = true;
    });
    QObject::connect(&job, &ExportJob::failed, &context, [&](const ExportFailure& failure) {
        outcome.failure = failure;
        ended = true;
    });
    if (!job.start(request)) {
        ADD_FAILURE() << "the export did not start";
        return outcome;
    }
    // Reported before the clock first moves, so a test can stop the job before any clip is read.
    if (onProgress)
        onProgress(0);
    // The reader runs on the manual clock; the encoding threads and the writer report through the event loop.
    for (int i = 0; i < 30000 && !ended; ++i) {
        clock.advance(1);
        QTest::qWait(1);
    }
    EXPECT_TRUE(ended) << "the export did not end";
    EXPECT_FALSE(job.isBusy());
    return outcome;
}

Outcome ExportFixture::run(const ExportRequest& request, const std::function<void(int)>& onProgress) {
    // The store is opened on first use and kept for later runs, while each call makes a fresh job.
    if (!store)
        store.emplace(content.folder());
    ExportJob job(*store, clock);
    return run(job, request, onProgress);
}

qint64 ExportFixture::expectedFrames(const std::vector<int>& clipMs, int plays, int pause) {
    qint64 frames = 0;
    for (const int ms : clipMs)
        frames += qint64{ms} * 441 / 10 * plays;
    // A pause follows every play but the last: 2 clips at 2 plays make 3 pauses, so {300, 300}, 2
    // plays and 1 s give 52 920 + 132 300 = 185 220 frames.
    const qint64 pauses = static_cast<qint64>(clipMs.size()) * plays - 1;
    return frames + pauses * pause * 44100;
}

}  // namespace yx::test
