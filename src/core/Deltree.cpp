#include "core/Deltree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yx {
namespace {

// Clears the write protection of an entry (the read-only permission a copied folder may carry). A failure is
// not reported: the deletion that follows fails instead.
void makeWritable(const QString& path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

}  // namespace

bool Deltree(const QString& path) {
    const QFileInfo folder(path);
    if (!folder.isDir() || folder.isSymLink())
        return false;
    const QFileInfoList entries =
        QDir(path).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink()) {
            // The link itself goes; what it points at is never touched.
            if (!QFile::remove(entry.absoluteFilePath()))
                return false;
            continue;
        }
        if (entry.isDir()) {
            // Folders whose name begins with "." are left alone, as the emptying has always done.
            if (entry.fileName().startsWith(QLatin1Char('.')))
                continue;
            // A write-protected folder would keep its files; its protection goes first, as a file's does.
            makeWritable(entry.absoluteFilePath());
            if (!Deltree(entry.absoluteFilePath()))
                return false;
            continue;
        }
        makeWritable(entry.absoluteFilePath());
        if (!QFile::remove(entry.absoluteFilePath()))
            return false;
    }
    return true;
}

}  // namespace yx
