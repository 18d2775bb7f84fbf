#pragma once
// The MP3 export of one lesson: all its word clips or all its text clips, each played a number of times
// with a pause of exact silence after every play but the very last, into "第NN课_单词.mp3" or
// "第NN课_课文.mp3" (44 100 Hz, joint stereo, 128 kbit/s CBR, LAME tag with the exact length), with an
// ID3v2 tag naming the lesson, the course and the track (Id3Tag).
//
// The job lives on the GUI thread and never blocks it. It reads the clips from the content store there, one
// per timer tick on the Clock and only a few ahead of the writing, since the store is not thread-safe.
// Decoding, rate conversion and encoding run on a thread pool (every core); a writer thread puts the pieces
// in order into a temporary file of its own (ExportFile) and renames it over "<name>" when the export
// finishes or is stopped. A clip is encoded once for all its plays and one run of silent frames serves
// every pause.
//
// A clip that is missing, empty or not a sound is skipped, counted and named with the reason. A lesson
// without clips, or one whose clips were all skipped, makes no file. A file that cannot be created or
// written ends the export with failed(), naming the file and the system's reason, and leaves no temporary
// file; an earlier file of the same name stays as it was. A stopped export counts as done only the clips
// whose plays are all in the file.

#include <QObject>
#include <QThreadPool>

#include <memory>
#include <thread>

#include "core/Clock.h"
#include "export/ExportRequest.h"

namespace yx {

class ContentStore;

class ExportJob : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, Exporting, Stopping };

    ExportJob(ContentStore& store, Clock& clock, QObject* parent = nullptr);
    // Stops a running export and waits for its threads (a few milliseconds).
    ~ExportJob() override;

    // Starts exporting and returns true; exactly one finished() or failed() follows. Returns false and does
    // nothing while an export runs or is stopping. Plays and pause are kept within their ranges.
    bool start(const ExportRequest& request);
    // Asks the running export to end after the play it is writing; finished() follows with `stopped` set,
    // naming the shorter file, or no file when nothing had been written yet. Returns at once.
    void stop();

    State state() const { return state_; }
    bool isBusy() const { return state_ != State::Idle; }

signals:
    // `done` of `total` clips are in the file (or skipped).
    void progress(int done, int total);
    void finished(const yx::ExportResult& result);
    void failed(const yx::ExportFailure& failure);

private:
    struct Run;

    void readNextClip();
    void submitSilence();
    void submitClip(int index, QByteArray bytes);
    void onWritten(int done);
    void onEnded(const ExportResult& result, const ExportFailure& failure);
    void endEarly(const ExportResult& result, const ExportFailure& failure);
    static void writeRun(Run& run, ExportJob* job);

    ContentStore& store_;
    Timer reader_;
    QThreadPool pool_;
    std::shared_ptr<Run> run_;
    std::thread writer_;
    State state_ = State::Idle;
};

}  // namespace yx
