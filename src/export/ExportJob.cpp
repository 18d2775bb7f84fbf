/*
 * Runs one MP3 export across three kinds of thread. On the GUI thread, reader_ calls
 * readNextClip(), which takes clip bytes from the ContentStore at most kReadAhead clips ahead of
 * what the writer has finished. Each clip goes to pool_, where a task decodes and encodes it and
 * settles its slot in Run. The writer thread waits for the silence piece, then for each slot in
 * list order, writes every play with its pauses into an ExportFile, and posts onWritten() and
 * finally onEnded() back to the GUI thread.
 */
#include "export/ExportJob.h"

#include <QThread>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <vector>

#include "content/ContentStore.h"
#include "core/Error.h"
#include "export/ExportFile.h"
#include "export/ExportTimeline.h"
#include "export/Id3Tag.h"
#include "export/Mp3Piece.h"
#include "export/Mp3Stream.h"

namespace yx {
namespace {

// Clips read from the store ahead of the writer: enough to keep every core busy, few enough to keep
// memory small.
constexpr int kReadAhead = 8;

}  // namespace

struct ExportJob::Run {
    // A slot starts Waiting and is settled once, either to Ready with a piece or to Skipped with a
    // reason.
    enum class Clip { Waiting, Ready, Skipped };
    struct Slot {
        Clip state = Clip::Waiting;
        std::optional<Mp3Piece> piece;
        QString skipReason;
    };

    ExportRequest request;
    QString path;
    QByteArray id3Tag;  // written at the file's start
    QStringList codes;
    qint64 pauseSamples = 0;
    // Read without the mutex by tasks and the writer; it is set by stop(), by the destructor, and
    // by the writer itself after a failure, so pending tasks give up early.
    std::atomic<bool> cancel{false};

    // Shared by the encoding tasks and the writer.
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<Mp3Piece> silence;
    bool silenceFailed = false;
    std::vector<Slot> pieces;

    // GUI thread only.
    int read = 0;     // clips taken out of the store
    int written = 0;  // clips the writer has dealt with

    // The slot is replaced under the lock, and waiters are woken after the lock is released.
    void settle(int index, Clip state, std::optional<Mp3Piece> piece, const QString& skipReason = {}) {
        {
            std::lock_guard lock(mutex);
            pieces[static_cast<size_t>(index)] = {state, std::move(piece), skipReason};
        }
        changed.notify_all();
    }
    void requestCancel() {
        cancel = true;
        std::lock_guard lock(mutex);  // the writer sees the flag before it waits again
        changed.notify_all();
    }
};

ExportJob::ExportJob(ContentStore& store, Clock& clock, QObject* parent)
    : QObject(parent), store_(store), reader_(clock, 0) {
    reader_.setCallback([this] { readNextClip(); });
    // At least two threads, so the silence task and a clip task can run side by side even on a
    // single core.
    pool_.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

ExportJob::~ExportJob() {
    // Cancelling first wakes the writer from any wait before the join, and waitForDone then lets
    // queued tasks return on the cancel flag.
    if (run_)
        run_->requestCancel();
    if (writer_.joinable())
        writer_.join();
    pool_.waitForDone();
}

bool ExportJob::start(const ExportRequest& request) {
    // Returns false only while an export or its stop is still running. Every other path returns
    // true and reports its outcome later through finished() or failed().
    if (state_ != State::Idle)
        return false;
    state_ = State::Exporting;
    run_ = std::make_shared<Run>();
    Run& run = *run_;
    run.request = request;
    run.request.plays = clampPlays(request.plays);
    run.request.pauseSeconds = clampPauseSeconds(request.pauseSeconds);
    // The pause in samples at the export rate: a 2-second pause is 2 × kExportRate samples.
    run.pauseSamples = qint64{run.request.pauseSeconds} * kExportRate;
    run.path = exportFilePath(run.request);
    run.id3Tag = renderId3v2Tag(exportTags(run.request));

    // An unusable folder ends the export with kChooseFolder before anything is read or created.
    if (!isExportFolder(request.folder)) {
        endEarly({}, {QString::fromUtf8(exportText::kChooseFolder), request.folder});
        return true;
    }
    try {
        if (request.kind == ExportKind::Words) {
            for (const WordRecord& word : store_.words(request.lesson))
                run.codes << word.soundCode;
        } else {
            for (const TextRecord& text : store_.allTexts(request.lesson))
                run.codes << text.soundCode;
        }
    } catch (const Error& e) {
        endEarly({}, {QString::fromUtf8(exportText::kCannotRead), e.message()});
        return true;
    }
    // A lesson without items ends with an empty failure, which onEnded() turns into finished()
    // with a default result.
    if (run.codes.isEmpty()) {
        endEarly({}, {});
        return true;
    }
    run.pieces.resize(static_cast<size_t>(run.codes.size()));
    // Silence is submitted before any clip so that its encoding starts first; the writer needs it
    // to create the file.
    submitSilence();
    // The thread captures its own copy of run_, so Run stays alive for the whole write even if
    // run_ is replaced.
    writer_ = std::thread([this, run = run_] { writeRun(*run, this); });
    reader_.start();
    return true;
}

void ExportJob::stop() {
    if (state_ != State::Exporting)
        return;
    state_ = State::Stopping;
    reader_.stop();
    run_->requestCancel();
}

// Queued, so finished() or failed() is emitted only after start() has returned to its caller.
void ExportJob::endEarly(const ExportResult& result, const ExportFailure& failure) {
    QMetaObject::invokeMethod(
        this, [this, result, failure] { onEnded(result, failure); }, Qt::QueuedConnection);
}

void ExportJob::submitSilence() {
    // Enough silent frames for the longest pause, whose clip may land up to half a frame late.
    const qint64 frames = run_->pauseSamples + 3 * mp3::kSamplesPerFrame;
    pool_.start([run = run_, frames] {
        std::optional<Mp3Piece> silence;
        try {
            // An exception or an empty result leaves silence unset and sets silenceFailed; the
            // writer then reports a failure unless the export was cancelled.
            silence = encodeSilence(frames, run->cancel);
        } catch (const std::exception&) {
        }
        {
            std::lock_guard lock(run->mutex);
            run->silence = std::move(silence);
            run->silenceFailed = !run->silence;
        }
        run->changed.notify_all();
    });
}

void ExportJob::readNextClip() {
    Run& run = *run_;
    // Stops when cancelled, when every clip is read, or when 8 clips are read but not yet written.
    // For example, with read at 10 and written at 2, nothing more is taken until the writer
    // reports progress.
    if (run.cancel || run.read >= run.codes.size() || run.read - run.written >= kReadAhead)
        return;
    const int index = run.read++;
    const QString& code = run.codes[index];
    std::optional<QByteArray> clip;
    QString reason = QStringLiteral("no clip of that code");
    try {
        clip = store_.clipSound(code);
    } catch (const Error& e) {
        reason = e.message();
    }
    // A missing clip keeps the store's reason and an empty one gets "empty clip"; both are settled
    // as skipped at once, without a pool task.
    if (clip && !clip->isEmpty())
        submitClip(index, *clip);
    else
        run.settle(index, Run::Clip::Skipped, std::nullopt, clip ? QStringLiteral("empty clip") : reason);
    // While room remains the reader schedules itself again; once the window is full, onWritten()
    // restarts it.
    if (run.read < run.codes.size() && run.read - run.written < kReadAhead)
        reader_.start();
}

void ExportJob::submitClip(int index, QByteArray bytes) {
    pool_.start([run = run_, index, bytes = std::move(bytes)] {
        // A cancelled task returns without settling its slot; the writer leaves its wait through
        // the cancel flag instead.
        if (run->cancel)
            return;
        std::optional<Mp3Piece> piece;
        QString reason = QStringLiteral("no sound in it");
        try {
            const PcmBuffer pcm = decodeClip(bytes, run->codes[index]);
            // A clip that decodes to no frames keeps no piece and is skipped with "no sound in
            // it".
            if (pcm.frames() > 0) {
                piece = encodePiece(pcm.samples.data(), pcm.frames(), run->cancel);
                if (!piece)
                    return;  // cancelled
            }
        } catch (const std::exception& e) {
            reason = QString::fromUtf8(e.what());
        }
        run->settle(index, piece ? Run::Clip::Ready : Run::Clip::Skipped, std::move(piece), reason);
    });
}

void ExportJob::onWritten(int done) {
    if (!run_)
        return;
    run_->written = done;
    // Only while Exporting, so a stopped export reads no more clips.
    if (state_ == State::Exporting && !reader_.isActive() && run_->read < run_->codes.size())
        reader_.start();
    emit progress(done, static_cast<int>(run_->codes.size()));
}

void ExportJob::onEnded(const ExportResult& result, const ExportFailure& failure) {
    // The writer posts onEnded() as its last step, so this join returns promptly; after an early
    // end there is no thread to join.
    if (writer_.joinable())
        writer_.join();
    reader_.stop();
    state_ = State::Idle;
    // An empty message covers both success and a stop, and both are reported through finished().
    if (failure.message.isEmpty())
        emit finished(result);
    else
        emit failed(failure);
}

// The writer thread: waits for the pieces in list order and writes every play with its pause.
void ExportJob::writeRun(Run& run, ExportJob* job) {
    ExportResult result;
    result.clips = static_cast<int>(run.codes.size());
    ExportFailure failure;
    const auto post = [job](auto call) { QMetaObject::invokeMethod(job, call, Qt::QueuedConnection); };

    std::unique_lock lock(run.mutex);
    // The silence must come first: the file is created from its tag template and the timeline
    // starts from its encoder delay.
    run.changed.wait(lock, [&] { return run.cancel || run.silence || run.silenceFailed; });
    if (!run.silence) {
        lock.unlock();
        // A cancel before the silence was ready ends as stopped, with no failure.
        if (!run.cancel)
            failure = {QString::fromUtf8(exportText::kCannotWrite),
                       QStringLiteral("silence not encoded"),
                       {},
                       0,
                       QString::fromUtf8(exportText::kEncodingFailed)};
        result.stopped = run.cancel;
        post([job, result, failure] { job->onEnded(result, failure); });
        return;
    }
    const Mp3Piece& silence = *run.silence;
    lock.unlock();

    std::optional<ExportFile> file;
    int delay = 0;
    try {
        file.emplace(run.path, silence.tagTemplate, run.id3Tag);
        delay = mp3::readTag(silence.tagTemplate).encoderDelay;
    } catch (const ExportFileError& e) {
        failure = {QString::fromUtf8(exportText::kCannotCreate), e.message(), e.file(), e.systemError(),
                   QString::fromUtf8(exportText::kFileFailed)};
        // Setting cancel lets queued pool tasks give up.
        run.cancel = true;
        post([job, result, failure] { job->onEnded(result, failure); });
        return;
    }

    ExportTimeline timeline(delay);
    try {
        for (int i = 0; i < result.clips; ++i) {
            // The lock is held only while looking at the slot and is released before writing, so
            // tasks can settle later slots meanwhile.
            lock.lock();
            Run::Slot& slot = run.pieces[static_cast<size_t>(i)];
            run.changed.wait(lock, [&] { return run.cancel || slot.state != Run::Clip::Waiting; });
            if (run.cancel) {
                lock.unlock();
                break;
            }
            // The piece is moved out so its memory is freed as soon as this clip is written.
            std::optional<Mp3Piece> piece = std::move(slot.piece);
            const bool skipped = slot.state == Run::Clip::Skipped;
            const QString skipReason = slot.skipReason;
            lock.unlock();

            int plays = 0;
            if (skipped) {
                ++result.skipped;
                result.skippedClips.append({run.codes[i], skipReason});
            } else {
                // The first play is written even if a cancel arrives now; later plays stop at the
                // cancel.
                for (; plays < run.request.plays && !(plays > 0 && run.cancel); ++plays) {
                    // No pause precedes the first clip in the file; every later play is preceded
                    // by one.
                    if (!timeline.empty()) {
                        const int pause = timeline.pauseFrames(run.pauseSamples);
                        // The pause is cut into chunks no longer than the silence piece: a
                        // 100-frame pause with a 60-frame piece is written as 60 frames, then 40.
                        for (int left = pause; left > 0; left -= silence.frames()) {
                            const int n = std::min(left, silence.frames());
                            file->append(silence.bytes, silence.bytesOfFrames(n), silence.frameStarts);
                        }
                        timeline.addPause(pause, run.pauseSamples);
                    }
                    file->append(piece->bytes, piece->bytes.size(), piece->frameStarts);
                    timeline.addClip(piece->frames(), piece->samples);
                }
            }
            // A clip stopped between its plays keeps them in the file but is not done.
            if (!skipped && plays < run.request.plays)
                break;
            result.done = i + 1;
            // Posted once per clip, so the GUI shows progress and can restart the reader.
            post([job, done = result.done] { job->onWritten(done); });
        }
        result.stopped = run.cancel;
        // If nothing was written (every clip skipped, or a cancel before the first play), the
        // temporary file is removed and result.file stays empty.
        if (timeline.empty()) {
            file->discard();
        } else {
            // Closing silence ends the audio before the tag frame is completed with the final
            // padding.
            const int closing = timeline.closingFrames();
            file->append(silence.bytes, silence.bytesOfFrames(closing), silence.frameStarts);
            timeline.addClosing(closing);
            file->commit(delay, timeline.padding());
            result.file = run.path;
            // Samples become milliseconds at kExportRate, multiplying before dividing so integer
            // division loses less.
            result.lengthMs = timeline.lengthSamples() * 1000 / kExportRate;
        }
    } catch (const ExportFileError& e) {
        // Destroying the ExportFile removes its temporary file if fail() has not already done so.
        file.reset();  // removes the temporary file
        failure = {QString::fromUtf8(exportText::kCannotWrite), e.message(), e.file(), e.systemError(),
                   QString::fromUtf8(exportText::kFileFailed)};
        run.cancel = true;
    } catch (const Error& e) {
        file.reset();
        // Any other Error is reported with kEncodingFailed against the target path, with no errno.
        failure = {QString::fromUtf8(exportText::kCannotWrite), e.message(), run.path, 0,
                   QString::fromUtf8(exportText::kEncodingFailed)};
        run.cancel = true;
    }
    post([job, result, failure] { job->onEnded(result, failure); });
}

}  // namespace yx
