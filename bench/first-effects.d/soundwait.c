// build: gcc -O2 -Wall -o soundwait soundwait.c
//
// Times a command to the first sound: reads raw 16-bit PCM from stdin (a sound server's monitor of the
// sink, e.g. `parec --raw --format=s16le --latency-msec=5 -d nullsink.monitor`), waits until the stream
// runs steadily (and, with --after FILE, until FILE exists), starts COMMAND (the clock starts just before
// fork/exec) and prints
//   sound <ms>
// when the first sample at or above the level (default 64 of 32767, about -54 dBFS) arrives; or
//   nosound <ms>
// at the timeout. COMMAND is waited for, so it may be a short one such as `xdotool click 1`.
// usage: soundwait [--timeout S] [--level N] [--after FILE] -- COMMAND [ARG...]
#define _GNU_SOURCE
#include <errno.h>
#include <poll.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec * 1e-6;
}

// Reads (whole samples of) what stdin holds within `waitMs`; returns the bytes read, 0 at end of input, -1
// when nothing came.
static ssize_t readSome(int16_t* buffer, size_t capacity, int waitMs) {
    struct pollfd in = {.fd = 0, .events = POLLIN};
    int ready = poll(&in, 1, waitMs);
    if (ready <= 0)
        return -1;
    ssize_t n = read(0, buffer, capacity);
    if (n < 0 && errno == EINTR)
        return -1;
    // Whole samples only: the rest of a split one.
    if (n > 0 && n % 2 != 0 && read(0, (char*)buffer + n, 1) == 1)
        ++n;
    return n;
}

static int loudAt(const int16_t* samples, size_t count, int level) {
    for (size_t i = 0; i < count; ++i)
        if (abs(samples[i]) >= level)
            return 1;
    return 0;
}

int main(int argc, char** argv) {
    double timeoutS = 20;
    int level = 64, i = 1;
    const char* startFile = NULL;
    for (; i < argc && strcmp(argv[i], "--") != 0; ++i) {
        if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc)
            timeoutS = atof(argv[++i]);
        else if (strcmp(argv[i], "--level") == 0 && i + 1 < argc)
            level = atoi(argv[++i]);
        else if (strcmp(argv[i], "--after") == 0 && i + 1 < argc)
            startFile = argv[++i];
    }
    if (i >= argc - 1) {
        fprintf(stderr, "usage: soundwait [--timeout S] [--level N] [--after FILE] -- COMMAND [ARG...]\n");
        return 2;
    }
    char** command = argv + i + 1;
    static int16_t buffer[16384 + 1];

    // The stream runs steadily once reads come in small pieces: drain what was queued before us, for at
    // least 300 ms; then keep reading until the start file appears.
    double settleUntil = nowMs() + 300;
    while (nowMs() < settleUntil || (startFile && access(startFile, F_OK) != 0)) {
        ssize_t n = readSome(buffer, sizeof buffer - 2, 1);
        if (n == 0) {
            fprintf(stderr, "soundwait: the sound stream ended\n");
            return 1;
        }
    }

    fflush(stdout);
    double start = nowMs();
    pid_t pid = fork();
    if (pid == 0) {
        close(0);
        execvp(command[0], command);
        _exit(127);
    }
    if (pid < 0) {
        perror("soundwait: fork");
        return 1;
    }

    int result = 1;
    for (;;) {
        double elapsed = nowMs() - start;
        if (elapsed > timeoutS * 1e3) {
            printf("nosound %.1f\n", elapsed);
            break;
        }
        ssize_t n = readSome(buffer, sizeof buffer - 2, 20);
        if (n == 0) {
            fprintf(stderr, "soundwait: the sound stream ended\n");
            break;
        }
        if (n > 0 && loudAt(buffer, (size_t)n / sizeof buffer[0], level)) {
            printf("sound %.1f\n", nowMs() - start);
            result = 0;
            break;
        }
    }
    fflush(stdout);
    waitpid(pid, NULL, 0);
    return result;
}
