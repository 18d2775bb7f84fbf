#pragma once
// The error type raised by the program's services (configuration writes, content databases, files), and
// the guard that keeps it from crossing the event loop: every entry point of the program's own work (a
// timer, a slot, a step of start-up) runs guarded, so an error ends that action only and reaches the learner
// as the error box that start-up installs as the error handler. The program carries on.

#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace yx {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Shows the message of an error that ended an action.
using ErrorHandler = std::function<void(const QString& message)>;
// Installs the handler (null: none); returns the one installed before.
ErrorHandler setErrorHandler(ErrorHandler handler);
// Hands `error` to the handler; false when none is installed.
bool handleError(const std::exception& error);

// Runs `action`; an error it raises goes to the error handler, or on to the caller when none is installed.
template <typename Action>
void guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (const std::exception& error) {
        if (!handleError(error))
            throw;
    }
}

// `action` wrapped to run guarded, for a signal connection; the signal's arguments are passed on when
// `action` takes them.
template <typename Action>
auto guardedSlot(Action action) {
    return [action = std::move(action)](auto&&... args) {
        guarded([&] {
            if constexpr (std::is_invocable_v<const Action&, decltype(args)...>)
                action(args...);
            else
                action();
        });
    };
}

}  // namespace yx
