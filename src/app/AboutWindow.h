#pragma once
// AboutWindow: the splash and about box. Shown modally as the splash for 4 s at start-up and later as the
// "关于" box; it always stays exactly 4000 ms (its close timer runs on the program clock) and nothing closes
// it earlier. Its last line tells where the settings and the scratch files are kept.

#include <QDialog>
#include <QPointer>

#include "core/Clock.h"
#include "core/ProgramFolder.h"

class QLabel;

namespace yx {

class AboutWindow : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShowMs = 4000;

    // The files of the running program (ProgramFolder::ofExecutable()).
    explicit AboutWindow(Clock& clock, QWidget* parent = nullptr);
    AboutWindow(Clock& clock, const ProgramFolder& folder, QWidget* parent = nullptr);

    // "设置：<Config.ini>" and "临时文件：<Temp>" on two lines, the home folder written "~".
    static QString filesText(const ProgramFolder& folder);

    // When set, each show centres the window over this widget (the main window's work area).
    void setWorkArea(QWidget* workArea) { workArea_ = workArea; }

    void setVisible(bool visible) override;

public slots:
    void reject() override {}  // Esc and the like never close the window

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The 4000 ms are up: the window closes with the result OK.
    void closeAfterShowing();
    // Makes what the window shows: the title, the version, the credits, the product page and the files.
    void buildPanel();
    // The product page link: opens the page in the browser.
    void openProductPage();

    Timer closeTimer_;
    bool closing_ = false;  // the close timer has fired; only now does a close go through
    QPointer<QWidget> workArea_;
    const ProgramFolder folder_;
    QWidget* panel_ = nullptr;  // made on the first show
    QLabel* versionLabel_ = nullptr;
};

}  // namespace yx
