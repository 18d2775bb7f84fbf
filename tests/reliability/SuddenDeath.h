#pragma once
// The kill loop the sudden-death tests share: a child process does steps first … last, reporting each
// finished step on a pipe, and is killed with SIGKILL a random time into a step; then it is started again
// after the last step the file holds. After each kill the file must hold the last finished step or the one in
// flight.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <thread>

namespace yx::test {

struct SuddenDeath {
    int steps = 1000;
    int mostStepsPerRun = 10;  // a run finishes 0 … this many steps before its kill is aimed
    int longestAimUs = 300;    // then the kill comes 0 … this many microseconds later
    // Does steps from `first` to `steps`, writing each finished step number to `report`; never returns.
    std::function<void(int first, int report)> child;
    // The last step the file holds after checking it; -1 when the check fails.
    std::function<int()> stepsHeld;
};

// Runs the loop until every step is held. Returns the number of kills (0 after a failure).
inline int killRepeatedly(const SuddenDeath& run) {
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    int done = 0;  // steps known to be held
    int kills = 0;
    while (done < run.steps) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            ADD_FAILURE() << "no pipe";
            return 0;
        }
        const pid_t child = fork();
        if (child < 0) {
            ADD_FAILURE() << "no fork";
            return 0;
        }
        if (child == 0) {
            close(pipeEnds[0]);
            run.child(done + 1, pipeEnds[1]);
            _exit(3);
        }
        close(pipeEnds[1]);

        const int let = std::uniform_int_distribution<int>(0, run.mostStepsPerRun)(random);
        int finished = done;
        bool ended = false;
        for (int i = 0; i < let && !ended; ++i)
            ended = read(pipeEnds[0], &finished, sizeof finished) != sizeof finished;
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<int>(0, run.longestAimUs)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        int more = 0;
        while (read(pipeEnds[0], &more, sizeof more) == sizeof more)
            finished = more;
        close(pipeEnds[0]);
        if (WIFSIGNALED(status))
            ++kills;

        const int held = run.stepsHeld();
        if (held != finished && held != finished + 1) {
            ADD_FAILURE() << "after kill " << kills << ": the file holds step " << held
                          << ", the last finished was " << finished;
            return 0;
        }
        done = held;
    }
    std::printf("%d steps, %d kills\n", run.steps, kills);
    return kills;
}

}  // namespace yx::test
