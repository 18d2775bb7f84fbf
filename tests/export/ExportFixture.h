#pragma once
// The fixture of the export tests: a test folder with small content databases whose clips are generated
// tones, a manual clock, a runner that drives an export to its end, and the judges of the written files
// (mpg123 and ffmpeg/ffprobe).

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include "TestContent.h"
#include "TestFolder.h"
#include "content/ContentStore.h"
#include "core/Clock.h"
#include "export/ExportJob.h"
#include "export/Id3Tag.h"

namespace yx::test {

// What an external decoder made of a file: interleaved 16-bit PCM at 44 100 Hz stereo and its complaints.
struct Decoded {
    std::vector<qint16> pcm;
    QString errors;
    qint64 frames() const { return static_cast<qint64>(pcm.size()) / 2; }
};
Decoded decodeWithMpg123(const QString& file);
Decoded decodeWithFfmpeg(const QString& file);
// ffprobe's "key=value" lines for the audio stream (codec_name, sample_rate, channels, bit_rate).
QString probe(const QString& file);
// mpg123's description of the stream ("MPEG 1.0 L III cbr128 44100 j-s").
QString mpg123Format(const QString& file);

// The ID3v2 tag of an MP3 file as TagLib reads it; an empty title and track 0 when there is none.
ExportTags readId3v2Tags(const QString& file);

// A clip: a tone as MP3 bytes (any rate and channel count); lengths in ms.
QByteArray toneMp3(int ms, int rate = 44100, int channels = 2, double hz = 440);

struct Outcome {
    std::optional<ExportResult> result;
    std::optional<ExportFailure> failure;
    std::vector<int> progress;
};

class ExportFixture : public ::testing::Test {
protected:
    ExportFixture();

    static QString lessonName(int number);
    // A word of `lesson` with the clip `clip` under `code` (no clip row for a null array).
    void word(int lesson, const QString& code, const QByteArray& clip);
    // A text sentence of `kind` ("基本课文", "应用课文") of `lesson`.
    void text(int lesson, const QString& kind, const QString& code, const QByteArray& clip);
    // `count` words of `ms` each, codes QELTD<lesson><nn>.
    void words(int lesson, int count, int ms);

    ExportRequest request(int lesson, int plays, int pause, ExportKind kind = ExportKind::Words) const;
    // Runs `request` on `job` to its end; `onProgress` may act on the job (stop it) as progress arrives.
    Outcome run(ExportJob& job, const ExportRequest& request,
                const std::function<void(int)>& onProgress = {});
    Outcome run(const ExportRequest& request, const std::function<void(int)>& onProgress = {});

    // The exact decoded length of plays of clips of `ms` each with `pause` seconds between plays.
    static qint64 expectedFrames(const std::vector<int>& clipMs, int plays, int pause);

    TestFolder dir;
    TestContent content{dir.path()};
    ManualClock clock;
    QString out;
    std::optional<ContentStore> store;
};

}  // namespace yx::test
