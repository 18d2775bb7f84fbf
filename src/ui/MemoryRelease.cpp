/*
 * Finds this process's read-only private mappings of font files in /proc/self/maps and asks the
 * kernel to drop their resident pages with madvise. Then malloc_trim gives the heap's free memory
 * back. releaseMemoryAfterPaint defers this to the event loop after a widget's next paint, through
 * an event filter object owned by the widget.
 */
#include "ui/MemoryRelease.h"

#include <malloc.h>
#include <sys/mman.h>

#include <algorithm>
#include <cctype>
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
    // Parented to the widget, so it is deleted with it. Its pending zero-delay call, tied to this
    // object, is then dropped.
    explicit ReleaseAfterPaint(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            // Removed at the first paint, so each call queues only one release.
            watched->removeEventFilter(this);
            // The zero-delay timer runs from the event loop once the current paint has finished.
            QTimer::singleShot(0, this, [this] {
                releaseUnusedMemory();
                deleteLater();
            });
        }
        // Every event still reaches the widget.
        return false;
    }
};

}  // namespace

bool isFontFile(std::string_view path) {
    static constexpr std::string_view kSuffixes[] = {".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pfa"};
    for (std::string_view suffix : kSuffixes) {
        // Only the path is lowered, against lowercase suffixes: "FONT.TTF" matches ".ttf".
        if (path.size() >= suffix.size() &&
            std::equal(suffix.begin(), suffix.end(), path.end() - suffix.size(),
                       [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); }))
            return true;
    }
    return false;
}

std::size_t releaseFontPages() {
    // The "e" flag opens the file close-on-exec under glibc.
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps)
        return 0;
    std::size_t released = 0;
    char line[4096];
    while (std::fgets(line, sizeof line, maps)) {
        // "start-end perms offset dev inode   path": the path ends the line.
        std::string_view text(line);
        // Trailing whitespace, the newline included, is cut off so the suffix test sees the path's
        // last characters.
        while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
            text.remove_suffix(1);
        if (!isFontFile(text))
            continue;
        std::uintptr_t start = 0, end = 0;
        char permissions[5] = {};
        // Only pages that were never written can be dropped and read back unchanged.
        if (std::sscanf(line, "%jx-%jx %4s", &start, &end, permissions) != 3 ||
            std::strcmp(permissions, "r--p") != 0)
            continue;
        // On private file pages, MADV_DONTNEED drops the resident copies, and the next read brings
        // them back from the file. Only ranges where the call succeeds are counted.
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
            released += end - start;
    }
    std::fclose(maps);
    return released;
}

void releaseUnusedMemory() {
    releaseFontPages();
    // Asks the glibc allocator to return free heap memory to the system, keeping no extra padding.
    malloc_trim(0);
}

void releaseMemoryAfterPaint(QWidget* widget) {
    new ReleaseAfterPaint(widget);
}

}  // namespace yx
