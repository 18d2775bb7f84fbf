#pragma once
// The program's start-up sequence: services, the splash, the main window and the message loop.

namespace yx {

class Application;

// Runs the program to its end and returns the exit code.
int runProgram(Application& app);

}  // namespace yx
