#include "core/Deltree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace yx {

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
            if (!Deltree(entry.absoluteFilePath()))
                return false;
            continue;
        }
        QFile file(entry.absoluteFilePath());
        file.setPermissions(file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
        if (!file.remove())
            return false;
    }
    return true;
}

}  // namespace yx
