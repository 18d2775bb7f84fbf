// Damaged content databases: each damage gives a yx::Error whose message names the file (and the table where
// one is missing), the file is left as it was, and the other databases go on serving.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>

#include <functional>

#include "TestContent.h"
#include "TestFolder.h"
#include "content/ContentStore.h"
#include "content/LessonLoader.h"
#include "content/Schema.h"
#include "content/WorkingTable.h"
#include "core/Clock.h"
#include "core/Error.h"
#include "core/LearnerMessages.h"

namespace yx {
namespace {

const QString kUnit = QStringLiteral("第 1 单元  小李赴日");
const QString kLesson = QStringLiteral("晨风教程初级第1课");
const QString kWordsFile = QStringLiteral("data/QELTData.dat");

QByteArray hashOf(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

// Rewrites the file through `change`.
void damage(const QString& path, const std::function<void(QByteArray&)>& change) {
    // The whole file is read and closed before it is reopened with Truncate, because truncating
    // first would leave `change` nothing to work on. A failed ASSERT here returns only from
    // damage, so the calling test carries on.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    change(bytes);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class BadContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        content.unit(kUnit);
        content.lesson(kLesson, kUnit);
        // Forty words and forty texts with two-digit zero-padded codes: for i = 7 the word code is
        // QELTD010107 and the text code QELTK010107.
        for (int i = 1; i <= 40; ++i) {
            content.word(kLesson, QStringLiteral("学生"), QStringLiteral("がくせい"),
                         QStringLiteral("gakusei"), QStringLiteral("名"), QStringLiteral("学生"),
                         QStringLiteral("QELTD0101%1").arg(i, 2, 10, QLatin1Char('0')));
            content.text(kLesson + QStringLiteral(" 基本课文"), QStringLiteral("私は学生です。"),
                         QStringLiteral("我是学生。"),
                         QStringLiteral("QELTK0101%1").arg(i, 2, 10, QLatin1Char('0')));
        }
        // This clip row goes into a separate clip database. errorOfLessonLoad reads it back after
        // each failure to show that damage to the word database leaves the clips readable.
        content.clip(schema::kJapaneseWordSound01, "Word01", QStringLiteral("QELTD010101"), "ID3-clip");
    }

    QString file(const QString& relative) const { return content.folder().path(relative); }

    // The message of the yx::Error that loading the lesson's words throws, with a fresh store.
    QString errorOfLessonLoad() {
        // A new store and table on every call, so each case reads the file as it is on disk now.
        ContentStore store(content.folder());
        ManualClock clock;
        WorkingTable table(store.memory());
        try {
            // Any of the three reads may throw. The first Error ends the load, and its message is
            // returned.
            store.unitTitles();
            loadLessonWords(store, table, QStringLiteral("WordTemp"), kLesson, WordColumns::WithMark, {},
                            clock);
            loadLessonTexts(store, table, QStringLiteral("TextTemp"), kLesson, QString(), {}, clock);
        } catch (const Error& e) {
            // The store carries on: the clips lie in another database and still play.
            EXPECT_EQ(store.clipSound(QStringLiteral("QELTD010101")), QByteArray("ID3-clip"));
            return e.message();
        }
        // Returning a marker instead of failing here lets the caller's contains checks fail with
        // the text printed.
        return QStringLiteral("<no error>");
    }

    test::TestFolder dir;
    test::TestContent content{dir.path()};
};

TEST_F(BadContentTest, EachDamageOfTheWordDatabaseIsAnErrorNamingItsFile) {
    // Calling database() puts the word database on disk before its bytes are read, as the removal
    // in AMissingDatabaseIsNamed relies on.
    content.database(schema::kJapaneseWordText);
    struct Case {
        const char* name;
        std::function<void(QByteArray&)> change;
    };
    const Case cases[] = {
        {"header overwritten", [](QByteArray& b) { b.replace(0, 100, QByteArray(100, '\x5a')); }},
        {"pages after the schema overwritten",
         [](QByteArray& b) {
             // Every byte from offset 4096 on becomes the low byte of i * 7, while the first 4096
             // bytes stay intact. For example, i = 4096 gives 28672, whose low byte is 0, and i =
             // 4097 gives 28679, whose low byte is 7.
             for (qsizetype i = 4096; i < b.size(); ++i)
                 b[i] = static_cast<char>(i * 7);
         }},
        {"truncated to half", [](QByteArray& b) { b.truncate(b.size() / 2); }},
        {"truncated to the first page", [](QByteArray& b) { b.truncate(4096); }},
        {"truncated to 10 bytes", [](QByteArray& b) { b.truncate(10); }},
        {"emptied", [](QByteArray& b) { b.clear(); }},
        {"not a database", [](QByteArray& b) { b = "this is a text file, not a database\n"; }},
    };
    // A fresh copy of the intact database for each case.
    QFile intact(file(kWordsFile));
    ASSERT_TRUE(intact.open(QIODevice::ReadOnly));
    const QByteArray original = intact.readAll();
    intact.close();
    for (const Case& c : cases) {
        // The lambda first resets the bytes to `original`, so each case damages the intact
        // database rather than what the previous case left.
        damage(file(kWordsFile), [&](QByteArray& b) {
            b = original;
            c.change(b);
        });
        // The hash is taken after damaging and before loading, so an equal hash afterwards shows
        // the load wrote nothing to the file.
        const QByteArray before = hashOf(file(kWordsFile));
        const QString message = errorOfLessonLoad();
        EXPECT_TRUE(message.contains(QStringLiteral("QELTData.dat")))
            << c.name << ": " << message.toStdString();
        EXPECT_TRUE(learnerMessages::isChineseText(message)) << c.name << ": " << message.toStdString();
        EXPECT_EQ(hashOf(file(kWordsFile)), before) << c.name << ": the damaged file was changed";
    }
}

TEST_F(BadContentTest, AMissingTableIsNamedWithItsFile) {
    // Dropping the table leaves a readable database, so the message must name the missing table as
    // well as the file.
    content.database(schema::kJapaneseWordText).exec(QStringLiteral("DROP TABLE Word"));
    const QString message = errorOfLessonLoad();
    EXPECT_TRUE(message.contains(QStringLiteral("QELTData.dat"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("缺少数据表 Word"))) << message.toStdString();
}

TEST_F(BadContentTest, AMissingDatabaseIsNamed) {
    content.database(schema::kJapaneseWordText);
    ASSERT_TRUE(QFile::remove(file(kWordsFile)));
    // The whole message is compared, and the path is given relative to the content folder.
    EXPECT_EQ(errorOfLessonLoad(), QStringLiteral("无法打开数据库 data/QELTData.dat：文件不存在"));
}

TEST_F(BadContentTest, MissingClipsAndDamagedClipDatabases) {
    ContentStore store(content.folder());
    // A clip without a row gives nothing to play; the caller decides how to carry on.
    EXPECT_FALSE(store.clipSound(QStringLiteral("QELTD010199")).has_value());

    // A clip database that is damaged or gone is an error naming the file.
    damage(file(QStringLiteral("data/QELTData01.dat")), [](QByteArray& b) { b.truncate(b.size() / 3); });
    // A new store after the damage, because `store` above opened the intact file.
    ContentStore damaged(content.folder());
    try {
        damaged.clipSound(QStringLiteral("QELTD010101"));
        // Reached only when clipSound returns normally, which means the damage was not reported.
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("QELTData01.dat"))) << e.what();
    }
    ASSERT_TRUE(QFile::remove(file(QStringLiteral("data/QELTData01.dat"))));
    // The damaged file is gone, so this store must report it missing with the exact message.
    ContentStore missing(content.folder());
    try {
        missing.clipSound(QStringLiteral("QELTD010101"));
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("无法打开数据库 data/QELTData01.dat：文件不存在"));
    }
}

}  // namespace
}  // namespace yx
