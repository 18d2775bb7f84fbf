#pragma once
// The yuexue-export command: parses its options, exports one lesson or every lesson in list order with
// the export job, shows progress on the terminal and stops cleanly on Ctrl+C (the file then holds what was
// written so far, as with the stop button).

#include <QObject>
#include <QStringList>
#include <QTextStream>

#include <memory>

#include "core/Clock.h"
#include "export/ExportJob.h"

namespace yx {

class ContentStore;

class ExportCommand : public QObject {
    Q_OBJECT
public:
    // Exit codes besides 0 (every file made with all its clips).
    static constexpr int kFileNotMade = 1;  // a file could not be made (or had no clips to be made of)
    static constexpr int kWrongOptions = 2;
    static constexpr int kClipsSkipped = 3;   // every file made, but clips were left out of one
    static constexpr int kInterrupted = 130;  // Ctrl+C: the file holds what was written

    ExportCommand(ContentStore& store, Clock& clock);
    // Runs the command for `arguments` (argv with the program name); returns the exit code.
    int run(const QStringList& arguments);

private:
    void exportNext();
    void onProgress(int done, int total);
    void onFinished(const ExportResult& result);
    void onFailed(const ExportFailure& failure);
    void pollInterrupt();
    // Keeps the worse of the exit code so far and `code`.
    void noteExitCode(int code);

    ContentStore& store_;
    ExportJob job_;
    Timer interruptPoll_;
    QTextStream out_;
    QTextStream err_;
    bool terminal_ = false;
    QStringList lessons_;    // the lesson list
    QList<int> queue_;       // list positions (from 1) still to export
    ExportRequest request_;  // the export now running
    int exitCode_ = 0;
    bool interrupted_ = false;
};

}  // namespace yx
