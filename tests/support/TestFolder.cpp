#include "TestFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace yx::test {

TestFolder::TestFolder() {
    // Readable and enterable by "nobody", for the tests that drop root's rights.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup);
}

QString TestFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString full = file(relative);
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    f.write(bytes);
    return full;
}

QByteArray TestFolder::read(const QString& relative) const {
    QFile f(file(relative));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

DropRoot::DropRoot() {
    // Group first: with the root group kept, the group bits of root's files would still apply.
    if (geteuid() == 0) {
        dropped_ = setegid(65534) == 0 && seteuid(65534) == 0;
    }
}

DropRoot::~DropRoot() {
    if (dropped_) {
        [[maybe_unused]] const int user = seteuid(0);
        [[maybe_unused]] const int group = setegid(0);
    }
}



}  // namespace yx::test
