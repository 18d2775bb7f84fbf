#pragma once
// The content compiler: reads a content source folder, makes every clip, and lays out the program folder's
// content — data/ with the six databases and the keys file, MuteData/, the effect sounds and help/. The
// output is built in a temporary folder inside the program folder and moved into place only when all of it
// is written (CourseInstall.h), so a faulty source, a failed step or a kill leaves the previous content as
// it was or the new one whole.

#include <QString>

#include <functional>

#include "Speech.h"

namespace yx::content {

struct BuildOptions {
    QString sourceFolder;
    QString programFolder;
    ClipOptions clips;
    bool analyseAccents = true;  // with Open JTalk when it is installed; hand-set accents are always kept
    std::function<void(const QString&)> log;  // progress lines; may be empty
};

struct BuildReport {
    int lessons = 0;
    int words = 0;
    int sentences = 0;
    int kana = 0;
    int accents = 0;  // words with a known accent
    ClipCounts clips;
    QStringList files;  // written, relative to the program folder
};

// Throws SourceError (file and line) for a faulty source and yx::Error for any other failure.
BuildReport buildContent(const BuildOptions& options);

}  // namespace yx::content
