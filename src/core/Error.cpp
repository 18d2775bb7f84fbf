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
    // A description in English is a fault of the program's own: the log keeps it, the learner reads a
    // Chinese message.
    const QString message = QString::fromUtf8(error.what());
    if (learnerMessages::isChineseText(message)) {
        handler(message);
    } else {
        qWarning().noquote() << "Action failed:" << message;
        handler(learnerMessages::actionFailed());
    }
    return true;
}

}  // namespace yx
