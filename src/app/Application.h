#pragma once
// The application object. The program's own entry points run guarded (core/Error.h); an error that still
// reaches event delivery (from a handler of Qt's own) ends that event and goes to the same error handler.

#include <QApplication>

namespace yx {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace yx
