#include "ui/MemoryRelease.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace yx {
namespace {

// Watches a widget for its next paint, then releases memory from the event loop and goes away.
class ReleaseAfterPaint : public QObject {
public:
    explicit ReleaseAfterPaint(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                releaseUnusedMemory();
                deleteLater();
            });
        }
        return false;
    }
};

}  // namespace

bool isFontFile(const QString& path) {
    static const char* const kSuffixes[] = {".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pfa"};
    for (const char* suffix : kSuffixes) {
        if (path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

std::size_t releaseFontPages() {
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return 0;
    std::size_t released = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        std::uintptr_t start = 0, end = 0;
        char permissions[5] = {};
        int pathAt = 0;
        // "start-end perms offset dev inode   path"
        if (std::sscanf(line, "%jx-%jx %4s %*s %*s %*s %n", &start, &end, permissions, &pathAt) < 3 ||
            pathAt == 0)
            continue;
        // Only pages that were never written can be dropped and read back unchanged.
        if (std::strcmp(permissions, "r--p") != 0)
            continue;
        const QString path = QString::fromLocal8Bit(line + pathAt).trimmed();
        if (!isFontFile(path))
            continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            released += end - start;
    }
    std::fclose(maps);
    return released;
}

void releaseUnusedMemory() {
    releaseFontPages();
    malloc_trim(0);
}

void releaseMemoryAfterPaint(QWidget* widget) {
    new ReleaseAfterPaint(widget);
}

}  // namespace yx
