#include "core/Error.h"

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
    handler(QString::fromUtf8(error.what()));
    return true;
}

}  // namespace yx
