/*
 * Runs the export command line as an event-loop-driven sequence: run checks the options and fills
 * a queue of lesson list positions, then starts the Qt event loop with one queued exportNext. Each
 * export ends in onFinished or onFailed, which print the outcome, fold it into exitCode_ through
 * noteExitCode and queue the next exportNext, until the queue is empty. Ctrl+C and SIGTERM only
 * set an atomic flag; pollInterrupt reads it from the event loop, stops the job and ends the loop.
 * The exit code kept in exitCode_ is what run returns after exec.
 */
#include "ExportCommand.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>

#include <unistd.h>

#include <atomic>
#include <csignal>

#include "content/ContentStore.h"
#include "core/Error.h"

namespace yx {
namespace {

// Written by the signal handler and read by pollInterrupt; an atomic flag is all the handler
// touches, since Qt calls cannot be made from a signal handler.
std::atomic<bool> interruptRequested{false};

void onInterrupt(int) {
    interruptRequested = true;
}

QString minutesAndSeconds(qint64 ms) {
    // Rounds to the nearest second before splitting: 61499 ms gives 61 s and "1:01", and 59500 ms
    // gives 60 s and "1:00".
    const qint64 seconds = (ms + 500) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

ExportCommand::ExportCommand(ContentStore& store, Clock& clock)
    : store_(store), job_(store, clock), interruptPoll_(clock, 50, false), out_(stdout), err_(stderr) {
    connect(&job_, &ExportJob::progress, this, &ExportCommand::onProgress);
    connect(&job_, &ExportJob::finished, this, &ExportCommand::onFinished);
    connect(&job_, &ExportJob::failed, this, &ExportCommand::onFailed);
    // The poll timer takes the interrupt flag from the signal handler into the event loop, where
    // the job can be stopped.
    interruptPoll_.setCallback([this] { pollInterrupt(); });
}

int ExportCommand::run(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Exports the word clips or the text clips of lessons as MP3 files: every clip played "
                       "a number of times with a pause after each play.\n\nExit codes: 0 every file made "
                       "whole, 1 a file not made, 2 wrong options, 3 clips left out (named on standard "
                       "error), 130 interrupted."));
    parser.addHelpOption();
    const QCommandLineOption lessonOption(
        {QStringLiteral("l"), QStringLiteral("lesson")},
        QStringLiteral("The lesson: its number in the lesson list (see --list) or its name."),
        QStringLiteral("lesson"));
    const QCommandLineOption allOption({QStringLiteral("a"), QStringLiteral("all")},
                                       QStringLiteral("Every lesson, one file each."));
    const QCommandLineOption textsOption(
        {QStringLiteral("t"), QStringLiteral("texts")},
        QStringLiteral("The text clips (课文) instead of the words (单词)."));
    const QCommandLineOption playsOption({QStringLiteral("p"), QStringLiteral("plays")},
                                         QStringLiteral("Plays of every clip, 1 to 10 (default 1)."),
                                         QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption pauseOption(
        {QStringLiteral("s"), QStringLiteral("pause")},
        QStringLiteral("Seconds of silence after a play, 1 to 5 (default 1)."), QStringLiteral("seconds"),
        QStringLiteral("1"));
    const QCommandLineOption outputOption({QStringLiteral("o"), QStringLiteral("output")},
                                          QStringLiteral("The output folder (default: the current folder); "
                                                         "made when missing."),
                                          QStringLiteral("folder"), QDir::currentPath());
    const QCommandLineOption listOption(QStringLiteral("list"),
                                        QStringLiteral("Lists the lessons with their numbers."));
    parser.addOptions(
        {lessonOption, allOption, textsOption, playsOption, pauseOption, outputOption, listOption});
    parser.process(arguments);

    // The lesson list is read before any option is checked, because --list prints it and --lesson
    // resolves names and numbers against it.
    try {
        lessons_ = store_.allLessonNames();
    } catch (const Error& e) {
        err_ << QString::fromUtf8(exportText::kCannotRead) << ' ' << e.message() << Qt::endl;
        return kFileNotMade;
    }
    if (parser.isSet(listOption)) {
        for (int i = 0; i < lessons_.size(); ++i)
            out_ << QStringLiteral("%1  %2").arg(i + 1, 2).arg(lessons_[i]) << Qt::endl;
        return 0;
    }

    bool ok = true;
    const int plays = parser.value(playsOption).toInt(&ok);
    bool pauseOk = true;
    const int pause = parser.value(pauseOption).toInt(&pauseOk);
    // A value lies in range exactly when the clamp leaves it unchanged: plays 12 clamps to 10 and
    // is rejected, pause 3 stays 3 and passes.
    if (!ok || !pauseOk || plays != clampPlays(plays) || pause != clampPauseSeconds(pause)) {
        err_ << "Plays must be 1 to 10 and the pause 1 to 5 seconds." << Qt::endl;
        return kWrongOptions;
    }
    // Both set or neither set is an error; exactly one of --all and --lesson must be given.
    if (parser.isSet(allOption) == parser.isSet(lessonOption)) {
        err_ << "Name one lesson with --lesson or every lesson with --all (see --help)." << Qt::endl;
        return kWrongOptions;
    }
    if (parser.isSet(allOption)) {
        for (int i = 1; i <= lessons_.size(); ++i)
            queue_ << i;
    } else {
        const QString lesson = parser.value(lessonOption);
        // A lesson is taken as a number when it parses as one, so a lesson whose name is all
        // digits can only be chosen by its number.
        int position = lesson.toInt(&ok);
        if (!ok)
            position = static_cast<int>(lessons_.indexOf(lesson)) + 1;
        if (position < 1 || position > lessons_.size()) {
            err_ << "No lesson " << lesson << " (see --list)." << Qt::endl;
            return kWrongOptions;
        }
        queue_ << position;
    }

    request_.kind = parser.isSet(textsOption) ? ExportKind::Texts : ExportKind::Words;
    request_.plays = plays;
    request_.pauseSeconds = pause;
    request_.folder = QDir(parser.value(outputOption)).absolutePath();
    if (!isExportFolder(request_.folder)) {
        err_ << QString::fromUtf8(exportText::kChooseFolder) << Qt::endl;
        return kWrongOptions;
    }
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(request_.folder)) {
        err_ << QString::fromUtf8(exportText::kCannotCreate) << ' ' << request_.folder << Qt::endl;
        return kFileNotMade;
    }

    // Progress lines that rewrite themselves with '\r' are only written when standard output is a
    // terminal.
    terminal_ = ::isatty(STDOUT_FILENO) != 0;
    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);
    interruptPoll_.start();
    // Queued so the first export starts only once exec has the event loop running.
    QMetaObject::invokeMethod(this, &ExportCommand::exportNext, Qt::QueuedConnection);
    QCoreApplication::exec();
    return exitCode_;
}

void ExportCommand::exportNext() {
    // An interruption empties nothing but ends the run here, so lessons still queued are not
    // exported.
    if (queue_.isEmpty() || interrupted_) {
        QCoreApplication::exit(exitCode_);
        return;
    }
    // Queue entries are list positions from 1, so the lesson name sits one index lower.
    request_.listPosition = queue_.takeFirst();
    request_.lesson = lessons_[request_.listPosition - 1];
    job_.start(request_);
}

void ExportCommand::onProgress(int done, int total) {
    if (terminal_) {
        out_ << '\r' << exportFileName(request_.listPosition, request_.kind) << "  " << done << '/' << total
             << Qt::flush;
    }
}

void ExportCommand::onFinished(const ExportResult& result) {
    // Returns to the start of the progress line so the result line overwrites it.
    if (terminal_ && result.clips > 0)
        out_ << '\r';
    if (result.clips == 0) {
        out_ << noClipsMessage(request_) << Qt::endl;
    } else if (result.file.isEmpty()) {
        out_ << exportFileName(request_.listPosition, request_.kind) << ": no file made" << Qt::endl;
    } else {
        out_ << QDir::toNativeSeparators(result.file) << "  " << result.done << '/' << result.clips
             << " clips, " << minutesAndSeconds(result.lengthMs) << (result.stopped ? "  (stopped)" : "")
             << Qt::endl;
    }
    if (result.skipped > 0) {
        err_ << skippedClipsMessage(result.skipped) << Qt::endl;
        for (const SkippedClip& clip : result.skippedClips)
            err_ << "  " << clip.code << ": " << clip.reason << Qt::endl;
    }
    // Only pollInterrupt stops the job, and it has already set kInterrupted. A missing file counts
    // as 1, skipped clips as 3, otherwise 0.
    if (!result.stopped)
        noteExitCode(result.file.isEmpty() ? kFileNotMade : result.skipped > 0 ? kClipsSkipped : 0);
    // Queued so the next job starts after this handler returns, not inside the job's signal.
    QMetaObject::invokeMethod(this, &ExportCommand::exportNext, Qt::QueuedConnection);
}

void ExportCommand::onFailed(const ExportFailure& failure) {
    // Ends the progress line so the error starts on a fresh line.
    if (terminal_)
        out_ << Qt::endl;
    err_ << failure.message << ' ' << failure.detail << Qt::endl;
    noteExitCode(kFileNotMade);
    QMetaObject::invokeMethod(this, &ExportCommand::exportNext, Qt::QueuedConnection);
}

void ExportCommand::pollInterrupt() {
    if (!interruptRequested || interrupted_)
        return;
    interrupted_ = true;
    exitCode_ = kInterrupted;
    job_.stop();
    // When the job is still busy, the loop ends later, once its finished or failed handler queues
    // exportNext and that sees interrupted_.
    if (!job_.isBusy())
        QCoreApplication::exit(exitCode_);
}

// Severity runs 130, then 1, then 3: 3 followed by 1 gives 1, 1 followed by 3 stays 1, and 0 never
// lowers a code already noted.
void ExportCommand::noteExitCode(int code) {
    // An interruption stands; a file not made outweighs clips left out.
    if (exitCode_ == kInterrupted || exitCode_ == kFileNotMade || code == 0)
        return;
    exitCode_ = code;
}

}  // namespace yx
