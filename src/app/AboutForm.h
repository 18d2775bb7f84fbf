#pragma once
// TAboutForm: the start form. Shown modally as the splash for 4 s at start-up and later as the "关于" box;
// it always stays exactly 4000 ms (its Timer1 on the program clock) and nothing closes it earlier.

#include <QDialog>
#include <QPointer>

#include "core/Clock.h"

class QLabel;

namespace yx {

class AboutForm : public QDialog {
    Q_OBJECT
public:
    static constexpr int kShowMs = 4000;

    AboutForm(Clock& clock, QWidget* parent = nullptr);

    // When set, each show centres the form over this widget (the main window's work area).
    void setWorkArea(QWidget* workArea) { workArea_ = workArea; }
    const Timer& timer1() const { return timer1_; }

public slots:
    void reject() override {}  // Esc and the like never close the form

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Timer1Timer();
    void sWebLabel2Click();

    Timer timer1_;
    bool closing_ = false;
    QPointer<QWidget> workArea_;
    QLabel* sLabel6_ = nullptr;
};

}  // namespace yx
