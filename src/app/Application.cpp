#include "app/Application.h"

#include <cstdio>
#include <exception>

#include "core/Error.h"

namespace yx {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // The application title. It is deliberately not the display name, which Qt would append to the
    // caption of every window ("提示 — 悦学…").
    setApplicationName(QStringLiteral("悦学—晨风教程「初级」"));
    setApplicationVersion(QStringLiteral("2.0"));
}

bool Application::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        if (!handleError(e))
            std::fprintf(stderr, "%s\n", e.what());
        return true;
    }
}

}  // namespace yx
