/*
 * Maps names under the program folder to paths on disk and decides where Config.ini and Temp live.
 * Each component of a name is matched without regard to case. locate() tests the root with
 * isInstalled() and builds a ProgramFolder in one of two ways: with the root alone, or with user
 * configuration and cache folders, which it creates. path(), configPath() and tempPath() then send
 * each lookup through resolve() to the root or to those folders. An empty config_ is the state
 * that means everything stays beside the program.
 */
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

namespace yx {
namespace {

// `relative` under `base`; each existing component is taken with its case on disk.
QString resolve(const QString& base, const QStringList& parts) {
    QString current = base;
    // Once a component is missing, every later one is appended as given without looking at the
    // disk, since nothing can exist under a missing folder.
    bool onDisk = true;
    for (const QString& part : parts) {
        QString chosen = part;
        if (onDisk) {
            QDir dir(current);
            // An exact match is tried first. Only when it fails is the folder listed and the first
            // entry equal without regard to case taken, so asking for "ok.wav" finds "OK.wav".
            if (!QFileInfo::exists(dir.filePath(part))) {
                const QStringList entries =
                    dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
                auto it = std::find_if(entries.begin(), entries.end(), [&](const QString& e) {
                    return e.compare(part, Qt::CaseInsensitive) == 0;
                });
                if (it != entries.end())
                    chosen = *it;
                else
                    onDisk = false;
            }
        }
        current = current + QLatin1Char('/') + chosen;
    }
    return current;
}

// "yuexue" under the user's folder of that kind; under the temporary folder when there is no home to find it.
QString userFolder(QStandardPaths::StandardLocation location) {
    QString base = QStandardPaths::writableLocation(location);
    // Without a home folder the location comes back empty; the temporary folder keeps the result
    // an absolute path.
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir::cleanPath(base + QStringLiteral("/yuexue"));
}

}  // namespace

ProgramFolder::ProgramFolder(QString root) : root_(QDir::cleanPath(std::move(root))) {}

ProgramFolder::ProgramFolder(QString root, QString configFolder, QString tempFolder)
    : root_(QDir::cleanPath(std::move(root))),
      config_(QDir::cleanPath(std::move(configFolder))),
      temp_(QDir::cleanPath(std::move(tempFolder))) {}

bool ProgramFolder::isInstalled(const QString& root) {
    // Asked for the effective user, who is the one that would write.
    const bool writable = faccessat(AT_FDCWD, QFile::encodeName(root).constData(), W_OK, AT_EACCESS) == 0;
    // A root the effective user cannot write to counts as installed whether or not the marker
    // exists; the marker decides only for writable roots.
    return !writable || QFileInfo::exists(QDir(root).filePath(QLatin1String(kInstalledMarker)));
}

ProgramFolder ProgramFolder::locate(const QString& root) {
    if (!isInstalled(root))
        return ProgramFolder(root);
    const QString config = userFolder(QStandardPaths::GenericConfigLocation);
    const QString temp =
        userFolder(QStandardPaths::GenericCacheLocation) + QLatin1Char('/') + QLatin1String(kTempFolder);
    // mkpath also creates missing parents, so ~/.config or ~/.cache need not exist beforehand.
    QDir().mkpath(config);
    QDir().mkpath(temp);
    return ProgramFolder(root, config, temp);
}

ProgramFolder ProgramFolder::ofExecutable() {
    return locate(QCoreApplication::applicationDirPath());
}

QString ProgramFolder::path(const QString& relative) const {
    QString normalized = relative;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Backslashes become slashes and empty parts are dropped, so "data\\QELTData.dat" and
    // "/data//QELTData.dat" both give the parts data and QELTData.dat.
    QStringList parts = normalized.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    // Only the first component is compared with "Temp". With user folders, "temp/Sound.mp3"
    // becomes Sound.mp3 under temp_; otherwise it resolves under the root like any other path.
    if (usesUserFolders() && !parts.isEmpty() &&
        parts.front().compare(QLatin1String(kTempFolder), Qt::CaseInsensitive) == 0) {
        parts.removeFirst();
        return resolve(temp_, parts);
    }
    return resolve(root_, parts);
}

bool ProgramFolder::exists(const QString& relative) const {
    return QFileInfo::exists(path(relative));
}

QString ProgramFolder::configPath() const {
    return resolve(usesUserFolders() ? config_ : root_, {QLatin1String(kConfigFile)});
}

QString ProgramFolder::tempPath() const {
    // Beside the program the scratch folder goes through path(), so an existing folder spelled
    // with other capitals is found.
    return usesUserFolders() ? temp_ : path(QLatin1String(kTempFolder));
}

bool ProgramFolder::usesUserFolders() const {
    return !config_.isEmpty();
}

}  // namespace yx
