/*
 * Moves a staged course into the program folder entry by entry with the Linux renameat2 call, and
 * mends what a killed build left. installFolder renames a folder into place when none is there,
 * exchanges it atomically with an existing one, or, where the file system refuses the exchange,
 * first moves the old one into the stage's ".replaced" folder; finishInterruptedInstalls looks in
 * that folder to put back any folder whose replacement never arrived.
 */
#include "CourseInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <cstring>

#include "core/Error.h"

namespace yx::content {

namespace {

constexpr const char* kReplaced = ".replaced";

// Reads errno, so it must run before anything else can change it; installFolder saves it before
// its restoring rename for this reason.
QString systemReason() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool renameEntry(const QString& from, const QString& to, unsigned flags) {
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD,
                       QFile::encodeName(to).constData(), flags) == 0;
}

// Puts the staged folder `name` in place of the program folder's one.
void installFolder(const QDir& stage, const QDir& program, const QString& name) {
    const QString staged = stage.filePath(name);
    const QString target = program.filePath(name);
    // A missing target is taken with RENAME_NOREPLACE, so an entry appearing meanwhile makes the
    // call fail rather than be overwritten; a target that exists but is not a folder is refused.
    if (!QFileInfo(target).isDir()) {
        if (!QFileInfo::exists(target) && renameEntry(staged, target, RENAME_NOREPLACE))
            return;
        throw Error(QStringLiteral("cannot move %1 into place: %2").arg(target, systemReason()));
    }
    // After the exchange the old folder sits at the staged path and goes when the stage is
    // removed.
    if (renameEntry(staged, target, RENAME_EXCHANGE))
        return;
    // Only these errors mean the file system or kernel cannot exchange; any other is a real
    // failure.
    if (errno != EINVAL && errno != ENOSYS)
        throw Error(QStringLiteral("cannot exchange %1 with the new one: %2").arg(target, systemReason()));
    // The file system cannot exchange: two renames, which finishInterruptedInstalls completes.
    const QString replaced = QDir(stage.filePath(kReplaced)).filePath(name);
    if (!stage.mkpath(kReplaced) || !renameEntry(target, replaced, 0))
        throw Error(QStringLiteral("cannot move %1 aside: %2").arg(target, systemReason()));
    if (!renameEntry(staged, target, 0)) {
        const QString reason = systemReason();
        // Tries to put the old folder back; if that fails too, the next build's
        // finishInterruptedInstalls restores it.
        renameEntry(replaced, target, 0);
        throw Error(QStringLiteral("cannot move %1 into place: %2").arg(target, reason));
    }
}

}  // namespace

void installStagedCourse(const QString& stage, const QString& programFolder,
                         const std::function<void(const QString&)>& log) {
    const QDir stageDir(stage);
    const QDir program(programFolder);
    QStringList entries =
        stageDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    entries.removeAll(QString::fromLatin1(kReplaced));
    // data/ last: once it is in place, the whole course is.
    if (entries.removeAll(QStringLiteral("data")) > 0)
        entries.append(QStringLiteral("data"));
    for (const QString& name : entries) {
        if (QFileInfo(stageDir.filePath(name)).isDir()) {
            installFolder(stageDir, program, name);
        } else if (!renameEntry(stageDir.filePath(name), program.filePath(name), 0)) {
            throw Error(
                QStringLiteral("cannot move %1 into place: %2").arg(program.filePath(name), systemReason()));
        }
        log(QStringLiteral("  %1 in place").arg(name));
    }
    QDir(stage).removeRecursively();
}

void finishInterruptedInstalls(const QString& programFolder) {
    const QDir program(programFolder);
    const QStringList stages = program.entryList({QString::fromLatin1(kStagePrefix) + u'*'},
                                                 QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : stages) {
        const QDir replaced(QDir(program.filePath(name)).filePath(kReplaced));
        // Restores an entry only where the program folder lacks it, meaning the install was killed
        // between its two renames; if the new folder already stands, the old one goes with the
        // stage.
        for (const QString& entry :
             replaced.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
            if (!QFileInfo::exists(program.filePath(entry)))
                renameEntry(replaced.filePath(entry), program.filePath(entry), RENAME_NOREPLACE);
        }
        QDir(program.filePath(name)).removeRecursively();
    }
}

}  // namespace yx::content
