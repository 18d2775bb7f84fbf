#pragma once
// The error type raised by the program's services (configuration writes, content databases, files). It
// reaches the learner as the application's error box, and the action that raised it stops there.

#include <QString>
#include <stdexcept>

namespace yx {

class Error : public std::runtime_error {
public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

}  // namespace yx
