#include "core/Error.h"

#include <QDebug>

#include "core/LearnerMessages.h"

namespace yx {
namespace {

ErrorHandler& installedHandler() {
    static ErrorHandler handler;
    return handler;
}

}  // namespace

ErrorHandler setErrorHandler(ErrorHandler handler) {
    return std::exchange(installedHandler(), std::move(handler));
}

bool handleError(const std::exception& error) {
    const ErrorHandler& handler = installedHandler();
    if (!handler)
        return false;
    // A description without Chinese is the program's own: the log keeps it, and the learner reads it
    // after a Chinese lead.
    const QString message = QString::fromUtf8(error.what());
    if (learnerMessages::isChineseText(message)) {
        handler(message);
    } else {
        qWarning().noquote() << "Action failed:" << message;
        handler(learnerMessages::actionFailed(message));
    }
    return true;
}

}  // namespace yx
