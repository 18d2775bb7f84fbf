#pragma once
// Prompts: the program's message boxes (information, warning, error, question), titled "提示" unless told
// otherwise. Windows call this service instead of QMessageBox, so tests record each box and answer it as a
// learner would, without a modal loop (tests/support/FakePrompts.h).

#include <QString>

namespace yx {

class Prompts {
public:
    enum class Icon { Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, OpenFolderOk };
    enum class Answer { Ok, Cancel, Yes, No, OpenFolder };

    static QString defaultTitle() { return QStringLiteral("提示"); }

    virtual ~Prompts() = default;
    virtual Answer show(Icon icon, Buttons buttons, const QString& text, const QString& title) = 0;

    void information(const QString& text) { show(Icon::Information, Buttons::Ok, text, defaultTitle()); }
    void warning(const QString& text) { show(Icon::Warning, Buttons::Ok, text, defaultTitle()); }
    void error(const QString& text) { show(Icon::Error, Buttons::Ok, text, defaultTitle()); }
    // A Yes/No question; true for Yes.
    bool question(const QString& text) {
        return show(Icon::Question, Buttons::YesNo, text, defaultTitle()) == Answer::Yes;
    }
    // A box with "打开文件夹" and "确定"; true for "打开文件夹".
    bool offerFolder(Icon icon, const QString& text) {
        return show(icon, Buttons::OpenFolderOk, text, defaultTitle()) == Answer::OpenFolder;
    }
    // An OK/Cancel box with the information icon; true for OK.
    bool confirm(const QString& text) {
        return show(Icon::Information, Buttons::OkCancel, text, defaultTitle()) == Answer::Ok;
    }
};

}  // namespace yx
