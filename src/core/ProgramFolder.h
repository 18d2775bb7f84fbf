#pragma once
// The program folder: the folder of the executable, with data/, Temp/, MuteData/, sounds and help beside it.
// File names looked up here match without regard to case, as on the original platform: "ok.wav" and
// "OK.wav" name one file.

#include <QString>

namespace yx {

class ProgramFolder {
public:
    explicit ProgramFolder(QString root);
    // The folder of the running executable (QCoreApplication must exist).
    static ProgramFolder ofExecutable();

    const QString& root() const { return root_; }
    // The path of `relative` ("Temp/Sound.mp3", "data\\QELTData.dat") under the folder. Each component
    // that exists under another case is taken with the case it has on disk; components that do not exist
    // are kept as given, so the result also serves to create a file.
    QString path(const QString& relative) const;
    // True when `relative` names an existing file or folder (case-insensitive).
    bool exists(const QString& relative) const;

private:
    QString root_;
};

}  // namespace yx
