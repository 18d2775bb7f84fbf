#pragma once
// The one QApplication that widget tests need, made on first use (offscreen under CTest).

#include <QApplication>

namespace yx::test {

inline QApplication& uiApplication() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = qobject_cast<QApplication*>(QCoreApplication::instance())
                                   ? qobject_cast<QApplication*>(QCoreApplication::instance())
                                   : new QApplication(argc, argv);
    return *app;
}

}  // namespace yx::test
