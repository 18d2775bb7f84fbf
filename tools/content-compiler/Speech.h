#pragma once
// The clips of words, sentences and kana: taken from a teacher's recording when the source names one, else
// spoken by a speech engine (Open JTalk, which reads kanji; espeak-ng from the kana reading when Open JTalk
// is missing; or a fake engine of tones for tests). Engines run as separate processes with an argument
// vector, several at a time. Spoken clips are trimmed to their voice and brought to the course's loudness;
// recordings are kept as they are unless the row or the build asks for the same. Spoken clips are kept in a
// cache folder under a hash of (engine, format, trimming and loudness settings, text), so a rebuild
// synthesises only what changed.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <mutex>
#include <vector>

#include "CourseSource.h"
#include "Loudness.h"
#include "VoiceTrim.h"

namespace yx::content {

enum class SpeechEngine { OpenJTalk, ESpeak, Fake };
// MP3 (44 100 Hz stereo, 128 kbit/s) for words and sentences, 16-bit WAV for kana.
enum class ClipFormat { Mp3, Wav };

struct ClipJob {
    SourceLocation where;  // the source line, for errors
    QString soundCode;     // or kana code; for progress and errors
    ClipSource source;
    ClipFormat format;
};

struct ClipOptions {
    SpeechEngine engine = SpeechEngine::OpenJTalk;
    QString cacheFolder;  // empty: no cache
    int parallel = 2;     // processes at a time
    TrimSettings trim;
    LoudnessSettings loudness;
    bool trimRecordings = false;       // trim every recording, as spoken clips are
    bool normaliseRecordings = false;  // bring every recording to the course's loudness
};

struct ClipCounts {
    int recorded = 0;     // from recordings
    int cached = 0;       // spoken earlier, taken from the cache
    int synthesized = 0;  // spoken now
};

// Open JTalk's dictionary and voice, and whether they are installed with the program.
extern const QString kJTalkDictionary;
extern const QString kJTalkVoice;
bool openJTalkInstalled();

// Runs `program` with `arguments` (no shell), feeding `input` on its standard input; returns its standard
// output. Throws yx::Error when it cannot start, times out or fails.
QByteArray runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {});

// The best engine installed: Open JTalk with its dictionary and voice, else espeak-ng. Throws yx::Error
// when neither is installed.
SpeechEngine detectSpeechEngine();
QString speechEngineName(SpeechEngine engine);
// "openjtalk", "espeak" or "fake"; false for another name.
bool parseSpeechEngine(const QString& name, SpeechEngine* engine);

class ClipMaker {
public:
    explicit ClipMaker(ClipOptions options) : options_(std::move(options)) {}
    // The clip bytes of every job, in the order of `jobs`. `progress(done, total)` is called after each clip
    // (from worker threads, one call at a time). Throws yx::Error naming the job's source line at the first
    // failure: a recording that does not decode, an engine that fails or produces no sound.
    std::vector<QByteArray> make(const std::vector<ClipJob>& jobs,
                                 const std::function<void(int, int)>& progress = {});
    const ClipCounts& counts() const { return counts_; }

private:
    QByteArray makeOne(const ClipJob& job);
    QByteArray fromRecording(const ClipJob& job) const;
    QByteArray spoken(const ClipJob& job);

    void count(int ClipCounts::*field);

    ClipOptions options_;
    std::mutex countsMutex_;  // makeOne runs on several threads
    ClipCounts counts_;
};

}  // namespace yx::content
