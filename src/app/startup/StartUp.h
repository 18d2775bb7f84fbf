#pragma once
// The program's start-up sequence: services, the splash, the main window and the message loop.

#include <QString>

#include "core/Clock.h"
#include "core/ProgramFolder.h"

class QApplication;

namespace yx {

struct StartUpOptions {
    ProgramFolder folder = ProgramFolder::ofExecutable();
    // The clock the program runs on; null: the real one (a test drives start-up on a manual clock).
    Clock* clock = nullptr;
    // The sound device module to load once the splash shows; empty: libyuexue-sound.so beside the executable.
    QString soundModule;
};

// Runs the program to its end and returns the exit code.
int runProgram(QApplication& app, StartUpOptions options = {});

}  // namespace yx
