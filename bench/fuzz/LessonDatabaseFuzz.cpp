// Loads lessons from a corrupted word-and-text database. A small valid database is made once; each input
// truncates it and overwrites bytes of it (a 4-byte truncation length, then groups of a 3-byte offset and a
// byte to add), and the lesson menu and the lesson loads run on the result. Whatever the damage: no crash,
// no sanitizer report, no endless loop; what cannot be read throws yx::Error.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

#include "TestContent.h"
#include "content/ContentStore.h"
#include "content/LessonLoader.h"
#include "content/Schema.h"
#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "core/Error.h"

namespace {

// The two lesson names every input loads; the seed database gives words to both and texts only to
// the first.
const QString kLesson1 = QStringLiteral("晨风教程初级第1课");
const QString kLesson2 = QStringLiteral("晨风教程初级第2课");

// Shared by the initialiser and every input: the folder lives for the whole run, `databasePath` is
// rewritten on each input, and `database` keeps the undamaged bytes that each input starts from.
struct Seed {
    QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/yx-lesson-fuzz-XXXXXX")};
    QString databasePath;
    QByteArray database;
};

Seed& seed() {
    static Seed s;
    return s;
}

void makeSeed() {
    Seed& s = seed();
    {
        // The content builder's block ends before the database file is located and read back.
        yx::test::TestContent content(s.dir.path());
        const QString unit = QStringLiteral("第 1 单元  小李赴日");
        content.unit(unit);
        content.lesson(kLesson1, unit);
        content.lesson(kLesson2, unit);
        for (int i = 1; i <= 12; ++i) {
            // The sound code pads `i` to four digits, so i = 3 gives "QELTD010003".
            const QString code = QStringLiteral("QELTD01%1").arg(i, 4, 10, QLatin1Char('0'));
            // Every third word (3, 6, 9, 12) has an empty first field and every fourth (4, 8, 12)
            // an empty sixth, so both the empty and the filled cases are in the seed.
            content.word(kLesson1, i % 3 ? QStringLiteral("学生") : QString(), QStringLiteral("がくせい"),
                         QStringLiteral("gakusei"), QStringLiteral("名"),
                         i % 4 ? QStringLiteral("学生") : QString(), code);
        }
        content.word(kLesson2, QString(), QStringLiteral("いいえ"), QStringLiteral("iie"), QString(),
                     QStringLiteral("不"), QStringLiteral("QELTD020101"));
        for (int i = 1; i <= 6; ++i) {
            // Odd `i` goes to the " 基本课文" title and even `i` to " 应用课文"; the codes run QELTK010101
            // … QELTK010106.
            content.text(kLesson1 + (i % 2 ? QStringLiteral(" 基本课文") : QStringLiteral(" 应用课文")),
                         QStringLiteral("私は学生です。"), QStringLiteral("我是学生。"),
                         QStringLiteral("QELTK0101%1").arg(i, 2, 10, QLatin1Char('0')));
        }
    }
    const yx::ProgramFolder folder(s.dir.path());
    s.databasePath = folder.path(
        QLatin1String(yx::schema::findDatabase(QLatin1String(yx::schema::kJapaneseWordText))->file));
    QFile file(s.databasePath);
    // If the file cannot be read, `database` stays empty: each input then writes an empty file,
    // since truncation and the overwrite loop leave empty bytes alone.
    if (file.open(QIODevice::ReadOnly))
        s.database = file.readAll();
}

// Reads `bytes` bytes big-endian, so {0x01, 0x02, 0x03} gives 0x010203; the caller ensures that
// many bytes are present.
std::uint32_t take(const std::uint8_t* data, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v = v << 8 | data[i];
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    makeSeed();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Seed& s = seed();
    QByteArray bytes = s.database;
    if (size >= 4) {
        const std::uint32_t length = take(data, 4);
        // Only a set high bit truncates. The low 31 bits are taken modulo size + 1, so every
        // length from 0 to the full size can be reached; with 1000 bytes and low bits 2500, 2500 %
        // 1001 leaves 498.
        if (length & 0x80000000u)
            bytes.truncate(static_cast<qsizetype>((length & 0x7fffffffu) % (bytes.size() + 1)));
        data += 4;
        size -= 4;
    }
    // Stops once the bytes are empty, because the offset modulo would otherwise divide by zero; a
    // trailing group shorter than 4 bytes is ignored.
    for (; size >= 4 && !bytes.isEmpty(); data += 4, size -= 4) {
        const qsizetype offset =
            static_cast<qsizetype>(take(data, 3) % static_cast<std::uint32_t>(bytes.size()));
        // The added byte wraps around within a char, so every value of the target byte can be
        // reached.
        bytes[offset] = static_cast<char>(bytes[offset] + data[3]);
    }
    {
        QFile file(s.databasePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(bytes);
    }

    // The store opens the damaged file just written at `databasePath`.
    yx::ContentStore store(yx::ProgramFolder(s.dir.path()), yx::test::TestContent::testKeys());
    yx::ManualClock clock;
    yx::WorkingTable words(store.memory());
    yx::WorkingTable texts(store.memory());
    yx::WorkingTable sounds(store.memory());
    try {
        // Each stage has its own try, so one unreadable part still lets the later loads run on the
        // same damage.
        for (const QString& unit : store.unitTitles())
            store.lessonNames(unit);
    } catch (const yx::Error&) {
    }
    for (const QString& lesson : {kLesson1, kLesson2}) {
        try {
            yx::loadLessonWords(store, words, QStringLiteral("WordTemp"), lesson, yx::WordColumns::WithMark,
                                {true, false}, clock);
        } catch (const yx::Error&) {
        }
        try {
            yx::loadLessonTexts(store, texts, QStringLiteral("TextTemp"), lesson, QString(), {}, clock);
        } catch (const yx::Error&) {
        }
        try {
            yx::loadGameWords(store, words, sounds, lesson, {}, clock);
        } catch (const yx::Error&) {
        }
    }
    return 0;
}
