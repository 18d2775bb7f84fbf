#include "app/Application.h"

#include <cstdio>
#include <exception>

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
        const QString text = QString::fromUtf8(e.what());
        if (prompts_) {
            prompts_->show(Prompts::Icon::Error, Prompts::Buttons::Ok, text, applicationDisplayName());
        } else {
            std::fprintf(stderr, "%s\n", e.what());
        }
        return true;
    }
}

}  // namespace yx
