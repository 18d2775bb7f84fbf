#pragma once
// The application object. It stands where the platform's default error handling stood: an error that a
// handler raises (a configuration write that failed, a missing content database) ends that handler and is
// shown to the learner in an error box; the program carries on.

#include <QApplication>

#include "core/Prompts.h"

namespace yx {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // Where errors are shown; until set they go to standard error.
    void setPrompts(Prompts* prompts) { prompts_ = prompts; }
    bool notify(QObject* receiver, QEvent* event) override;

private:
    Prompts* prompts_ = nullptr;
};

}  // namespace yx
