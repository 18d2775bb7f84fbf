#include "app/MainWindow.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/Skin.h"

namespace yx {

MainWindow::MainWindow(AppContext& context, QWidget* parent) : QMainWindow(parent), context_(context) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("悦学—晨风教程「初级」v2.0"));
    setFont(Skin::chineseFont(16));
    setMinimumSize(1010, 700);
    resize(1002, 666);

    workAreaPan_ = new QWidget(this);
    workAreaPan_->setObjectName(QStringLiteral("WorkAreaPan"));
    auto* layout = new QVBoxLayout(workAreaPan_);
    titleLab_ = new QLabel(QStringLiteral("晨风教程「初级」"), workAreaPan_);
    titleLab_->setObjectName(QStringLiteral("TitleLab"));
    titleLab_->setFont(Skin::chineseFont(53, true));
    titleLab_->setAlignment(Qt::AlignCenter);
    layout->addWidget(titleLab_);
    setCentralWidget(workAreaPan_);
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (context_.prompts.question(QStringLiteral("确认要退出『悦学—晨风教程「初级」』吗？"))) {
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace yx
