/*
 * Works out the folder that MP3 export writes to. It is the stored setting with a leading "~"
 * expanded, or, when that is not an absolute path, a folder named kFolderName in the user's music
 * folder or home. storableOutputFolder checks typed text with the same expansion, so a value it
 * accepts reads back unchanged.
 */
#include "core/OutputFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "core/ConfigIni.h"
#include "core/Settings.h"

namespace yx {
namespace {

const QString kFolderName = QStringLiteral("晨风教程初级MP3");

bool isQuote(QChar c) {
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

}  // namespace

QString defaultMp3OutputFolder() {
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // A music location that is empty or is not an existing folder falls back to the home folder.
    const bool hasMusic = !music.isEmpty() && QFileInfo(music).isDir();
    return QDir(hasMusic ? music : QDir::homePath()).filePath(kFolderName);
}

QString expandHomeFolder(const QString& path) {
    if (path == QLatin1String("~"))
        return QDir::homePath();
    // Only "~" and "~/…" are expanded: "~/a" becomes home + "/a", since mid(1) keeps the slash,
    // while "~user/a" stays as typed.
    if (path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

QString outputFolderFromStored(const QString& stored) {
    const QString path = expandHomeFolder(stored);
    // An empty or relative value, such as "out/mp3", gives the default folder.
    if (!path.startsWith(QLatin1Char('/')))
        return defaultMp3OutputFolder();
    return path;
}

QString readMp3OutputFolder(const ConfigIni& config) {
    return outputFolderFromStored(config.read(settings::Mp3Export::OutPath));
}

// The first problem found wins and later checks are skipped. On any problem the result is empty.
QString storableOutputFolder(const QString& typed, QString* problem) {
    problem->clear();
    if (typed.contains(QLatin1Char('\n')) || typed.contains(QLatin1Char('\r'))) {
        *problem = QStringLiteral("输出位置不能包含换行。");
    } else if (!typed.isEmpty() && (typed.front().isSpace() || typed.back().isSpace())) {
        *problem = QStringLiteral("输出位置的开头和结尾不能是空格。");
    } else if (!typed.isEmpty() && (isQuote(typed.front()) || isQuote(typed.back()))) {
        *problem = QStringLiteral("输出位置的开头和结尾不能是引号。");
    }
    const QString path = expandHomeFolder(typed);
    if (problem->isEmpty() && !path.startsWith(QLatin1Char('/')))
        *problem = QStringLiteral("输出位置须是以“/”开头的完整路径。");
    // This limit matches the longest string readString returns, so a longer path would read back
    // cut short.
    if (problem->isEmpty() && path.size() > ConfigIni::kMaxStringLength)
        *problem = QStringLiteral("输出位置太长（最多 %1 个字符）。").arg(ConfigIni::kMaxStringLength);
    return problem->isEmpty() ? path : QString();
}

}  // namespace yx
