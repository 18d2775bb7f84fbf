// Font pages given back: which files count as fonts, that releasing unmaps the resident pages of a read-only
// font mapping, which then reads the same, while other files' mappings and written font pages stay; and that
// the release asked for a widget comes once that widget has been painted, not before.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QPaintEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdint>
#include <cstdio>

#include "UiTestApp.h"
#include "ui/MemoryRelease.h"

namespace yx::test {
namespace {

TEST(MemoryReleaseTest, FontFilesAreKnownByTheirSuffix) {
    struct Case {
        const char* path;
        bool font;
    };
    const Case cases[] = {
        {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", true},
        {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", true},
        {"/fonts/Some.OTF", true},
        {"/fonts/Some.otc", true},
        {"/fonts/type1/a.pfb", true},
        {"/fonts/type1/a.pfa", true},
        {"/var/cache/fontconfig/abc-le64.cache-8", false},
        {"/usr/lib/x86_64-linux-gnu/libfreetype.so.6", false},
        {"/home/learner/ttf", false},
        {"/data/QELTData.dat", false},
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isFontFile(c.path), c.font) << c.path;
}

constexpr std::size_t kPages = 64;

// A mapping of a file of `kPages` pages, each page filled with its own number.
class MappedFile {
public:
    MappedFile(const QString& path, int protection) : size_(kPages * sysconf(_SC_PAGESIZE)) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray bytes(static_cast<qsizetype>(size_), '\0');
        for (std::size_t i = 0; i < size_; ++i)
            bytes[static_cast<qsizetype>(i)] = static_cast<char>(i / sysconf(_SC_PAGESIZE));
        file.write(bytes);
        file.close();
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        data_ = static_cast<unsigned char*>(mmap(nullptr, size_, protection, MAP_PRIVATE, fd, 0));
        ::close(fd);
        EXPECT_NE(data_, MAP_FAILED);
    }
    ~MappedFile() { munmap(data_, size_); }

    unsigned char* data() const { return data_; }
    // Reads every page; true when each holds its number.
    bool readsTheSame() const {
        const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        for (std::size_t i = 0; i < size_; i += page) {
            if (data_[i] != static_cast<unsigned char>(i / page) || data_[i + page - 1] != data_[i])
                return false;
        }
        return true;
    }
    // The resident size of the mapping in KiB, from /proc/self/smaps.
    long residentKb() const {
        std::FILE* smaps = std::fopen("/proc/self/smaps", "re");
        char line[4096];
        bool inMapping = false;
        long rss = -1;
        while (rss < 0 && std::fgets(line, sizeof line, smaps)) {
            std::uintptr_t start = 0, end = 0;
            // A mapping's first line: "start-end perms …"; its fields follow as "Name: value kB".
            if (std::sscanf(line, "%jx-%jx ", &start, &end) == 2)
                inMapping = start == reinterpret_cast<std::uintptr_t>(data_);
            else if (inMapping)
                std::sscanf(line, "Rss: %ld kB", &rss);
        }
        std::fclose(smaps);
        return rss;
    }

private:
    std::size_t size_;
    unsigned char* data_ = nullptr;
};

TEST(MemoryReleaseTest, ReadOnlyFontPagesAreReleasedAndReadTheSame) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Face.ttc")), PROT_READ);
    const MappedFile lesson(dir.filePath(QStringLiteral("Lesson.dat")), PROT_READ);
    const long allPagesKb = static_cast<long>(kPages * sysconf(_SC_PAGESIZE) / 1024);
    ASSERT_TRUE(font.readsTheSame());
    ASSERT_TRUE(lesson.readsTheSame());
    ASSERT_EQ(font.residentKb(), allPagesKb);

    EXPECT_GE(releaseFontPages(), kPages * sysconf(_SC_PAGESIZE));

    EXPECT_EQ(font.residentKb(), 0);
    EXPECT_EQ(lesson.residentKb(), allPagesKb);
    EXPECT_TRUE(font.readsTheSame());
    EXPECT_EQ(font.residentKb(), allPagesKb);
}

TEST(MemoryReleaseTest, WrittenFontPagesAreKept) {
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Face.ttf")), PROT_READ | PROT_WRITE);
    font.data()[0] = 0xAB;

    releaseFontPages();

    EXPECT_EQ(font.data()[0], 0xAB);
}

void paint(QWidget& widget) {
    QPaintEvent event(widget.rect());
    QCoreApplication::sendEvent(&widget, &event);
}

TEST(MemoryReleaseTest, ReleaseForAWidgetComesAfterItsPaint) {
    uiApplication();
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Face.otf")), PROT_READ);
    ASSERT_TRUE(font.readsTheSame());
    const long allPagesKb = font.residentKb();
    QWidget page;

    releaseMemoryAfterPaint(&page);
    QCoreApplication::processEvents();
    EXPECT_EQ(font.residentKb(), allPagesKb) << "released before the page was painted";

    paint(page);
    QCoreApplication::processEvents();
    EXPECT_EQ(font.residentKb(), 0);

    // Once only: pages read again after the release stay.
    ASSERT_TRUE(font.readsTheSame());
    paint(page);
    QCoreApplication::processEvents();
    EXPECT_EQ(font.residentKb(), allPagesKb);
}

TEST(MemoryReleaseTest, NoReleaseForAWidgetGoneBeforeItsPaint) {
    uiApplication();
    QTemporaryDir dir;
    const MappedFile font(dir.filePath(QStringLiteral("Face.ttf")), PROT_READ);
    ASSERT_TRUE(font.readsTheSame());
    const long allPagesKb = font.residentKb();

    auto* page = new QWidget;
    releaseMemoryAfterPaint(page);
    delete page;
    QCoreApplication::processEvents();

    EXPECT_EQ(font.residentKb(), allPagesKb);
}

}  // namespace
}  // namespace yx::test
