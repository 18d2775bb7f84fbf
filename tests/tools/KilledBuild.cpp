// A course build that kills itself: builds <source> into <program> with the fake speech engine and the clip
// cache <cache>, and sends itself SIGKILL as it reaches its <step>-th progress line. Exits 0 when the build
// ends before that line, 3 when it fails.
//
//   course_build_killed <source> <program> <cache> <step>
#include <QCoreApplication>
#include <QStringList>

#include <signal.h>

#include <cstdio>

#include "Compiler.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5)
        return 2;
    yx::content::BuildOptions options;
    options.sourceFolder = arguments[1];
    options.programFolder = arguments[2];
    options.clips.engine = yx::content::SpeechEngine::Fake;
    options.clips.cacheFolder = arguments[3];
    options.clips.parallel = 2;
    const int step = arguments[4].toInt();
    int lines = 0;
    options.log = [&lines, step](const QString&) {
        if (++lines == step)
            raise(SIGKILL);
    };
    try {
        yx::content::buildContent(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 3;
    }
    return 0;
}
