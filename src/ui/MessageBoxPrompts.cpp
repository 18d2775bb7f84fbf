/*
 * Implements Prompts::show with a QMessageBox on the stack, run modally. The Icon and Buttons
 * values are mapped to QMessageBox ones and the standard buttons are given the program's own
 * captions. The button that ends the box is then mapped back to an Answer.
 */
#include "ui/MessageBoxPrompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace yx {

Prompts::Answer MessageBoxPrompts::show(Icon icon, Buttons buttons, const QString& text,
                                        const QString& title) {
    // QPointer turns null once the parent is destroyed, and then the box falls back to the active
    // window.
    QMessageBox box(parent_ ? parent_.data() : QApplication::activeWindow());
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
        case Icon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case Icon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case Icon::Error:
            box.setIcon(QMessageBox::Critical);
            break;
        case Icon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    switch (buttons) {
        case Buttons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case Buttons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case Buttons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case Buttons::OpenFolderOk:
            box.setStandardButtons(QMessageBox::Open | QMessageBox::Ok);
            // Ok is the default button, so pressing Enter does not open the folder.
            box.setDefaultButton(QMessageBox::Ok);
            break;
    }
    // "&Y" and "&N" give the Yes and No buttons keyboard mnemonics.
    const struct {
        QMessageBox::StandardButton button;
        const char* caption;
    } captions[] = {{QMessageBox::Ok, "确定"},
                    {QMessageBox::Cancel, "取消"},
                    {QMessageBox::Yes, "是(&Y)"},
                    {QMessageBox::No, "否(&N)"},
                    {QMessageBox::Open, "打开文件夹"}};
    for (const auto& c : captions) {
        // box.button() is null for buttons not on this box, so only the present ones are renamed.
        if (QAbstractButton* b = box.button(c.button))
            b->setText(QString::fromUtf8(c.caption));
    }
    // exec() returns the standard button that ended the box. Any result not listed, Ok included,
    // is answered Ok.
    switch (box.exec()) {
        case QMessageBox::Cancel:
            return Answer::Cancel;
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Open:
            return Answer::OpenFolder;
        default:
            return Answer::Ok;
    }
}

}  // namespace yx
