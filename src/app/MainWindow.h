#pragma once
// TMainForm: the main window. It carries the work area that hosts one learning frame at a time.

#include <QMainWindow>

#include "app/AppContext.h"

class QLabel;

namespace yx {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppContext& context, QWidget* parent = nullptr);
    QWidget* workArea() const { return workAreaPan_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    AppContext& context_;
    QWidget* workAreaPan_ = nullptr;
    QLabel* titleLab_ = nullptr;
};

}  // namespace yx
