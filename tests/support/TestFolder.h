#pragma once
// Fixtures for tests that touch files: a fresh temporary folder per test, small file helpers, and a way to
// drop root's rights for a moment so that folder permissions apply (CI runs as root).

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace yx::test {

class TestFolder {
public:
    TestFolder();
    QString path() const { return dir_.path(); }
    QString file(const QString& relative) const { return dir_.filePath(relative); }
    // Writes `bytes` to `relative`, creating folders on the way; returns the full path.
    QString write(const QString& relative, const QByteArray& bytes) const;
    QByteArray read(const QString& relative) const;

private:
    QTemporaryDir dir_;
};

// While alive, the process runs with the effective user "nobody" when it was root, so that permission bits
// are enforced; restores root on destruction. Does nothing for an ordinary user.
class DropRoot {
public:
    DropRoot();
    ~DropRoot();
    DropRoot(const DropRoot&) = delete;
    DropRoot& operator=(const DropRoot&) = delete;

private:
    bool dropped_ = false;
};

}  // namespace yx::test
