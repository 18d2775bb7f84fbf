#pragma once
// The running program's Prompts: modal QMessageBox windows over a parent widget.

#include <QPointer>
#include <QWidget>

#include "core/Prompts.h"

namespace yx {

class MessageBoxPrompts : public Prompts {
public:
    // Boxes are shown over `parent`, or over the active window when no parent is set.
    void setParent(QWidget* parent) { parent_ = parent; }
    Answer show(Icon icon, Buttons buttons, const QString& text, const QString& title) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace yx
