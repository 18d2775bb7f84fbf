#pragma once
// The program folder: the folder of the executable, with data/, MuteData/, sounds and help beside it, and
// the two places the program writes to: the configuration file "Config.ini" and the scratch folder "Temp".
// File names looked up here match without regard to case, so a file carried over with other capitals is
// still found: "ok.wav" and "OK.wav" name one file.
//
// A program folder the user may write to (the build folder, an unpacked copy) keeps Config.ini and Temp
// beside the program. An installed one (not writable, or marked by kInstalledMarker) stays read-only: then
// Config.ini lives in the user's configuration folder and Temp in the user's cache folder, each under
// "yuexue" (~/.config/yuexue/Config.ini, ~/.cache/yuexue/Temp).

#include <QString>

namespace yx {

class ProgramFolder {
public:
    // A file the package puts into the program folder: the folder is installed even where its owner (root)
    // could write to it.
    static constexpr const char* kInstalledMarker = "yuexue.installed";
    static constexpr const char* kConfigFile = "Config.ini";
    static constexpr const char* kTempFolder = "Temp";

    // Everything beside the program in `root`, Config.ini and Temp included.
    explicit ProgramFolder(QString root);
    // The content in `root`, Config.ini in `configFolder`, the scratch files in `tempFolder`.
    ProgramFolder(QString root, QString configFolder, QString tempFolder);

    // The program folder `root`, with Config.ini and Temp beside it when it is writable and not installed,
    // else in the user's folders (created here when missing).
    static ProgramFolder locate(const QString& root);
    // locate() on the folder of the running executable (QCoreApplication must exist).
    static ProgramFolder ofExecutable();
    // True when `root` holds the installed marker or the user may not write to it.
    static bool isInstalled(const QString& root);

    const QString& root() const { return root_; }
    // The path of `relative` ("data\\QELTData.dat", "Temp/Sound.mp3") under the folder; a path under "Temp"
    // (any case) lies in the scratch folder. Each component that exists under another case is taken with the
    // case it has on disk; components that do not exist are kept as given, so the result also serves to
    // create a file.
    QString path(const QString& relative) const;
    // True when `relative` names an existing file or folder (case-insensitive).
    bool exists(const QString& relative) const;

    // The configuration file.
    QString configPath() const;
    // The scratch folder.
    QString tempPath() const;
    // True when Config.ini and Temp are in the user's folders rather than beside the program.
    bool usesUserFolders() const;

private:
    QString root_;
    QString config_;  // folder of Config.ini; empty when beside the program
    QString temp_;    // the scratch folder; empty when beside the program
};

}  // namespace yx
