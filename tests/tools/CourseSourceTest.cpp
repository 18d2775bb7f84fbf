// The source reader on its own: the kana code ranges, the document tree format, and the demo course in
// content/ checked against what the program and its learners need of it (read only, nothing is spoken).

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "CourseSource.h"
#include "Pictures.h"
#include "TestFolder.h"
#include "content/Schema.h"

namespace yx::test {
namespace {

using namespace yx::content;

// Codes 001 to 046 are plain, 047 to 071 voiced and 072 to 104 contracted, so 046/047 and 071/072
// test the edges. Anything outside 001 to 104, not three characters, or not all digits gives an
// empty type.
TEST(KanaTypeOfCode, FollowsTheThreeBoards) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"001", schema::kPlainSounds},
        {"046", schema::kPlainSounds},
        {"047", schema::kVoicedSounds},
        {"071", schema::kVoicedSounds},
        {"072", schema::kContractedSounds},
        {"104", schema::kContractedSounds},
        {"000", ""},
        {"105", ""},
        {"01", ""},
        {"1a2", ""},
    };
    for (const auto& [code, type] : cases) {
        EXPECT_EQ(kanaTypeOfCode(code), QString::fromLatin1(type)) << code;
    }
}

// The level is the number of '#' less one, and keys count entries from 1 in file order. The parent
// is the key of the nearest earlier entry one level up, so E at level 1 hangs under A (key 1), not
// C. "//" lines are skipped. Lines next to each other join with a space, and a blank line starts a
// new paragraph.
TEST(ReadDocumentTree, GivesLevelsParentsAndParagraphs) {
    TestFolder folder;
    const QString path = folder.write("tree.txt",
                                      "// comment\n# A\n## B\n### C\nfirst line\ncontinued\n\n**second**\n"
                                      "#### D\ndeep text\n## E\n### F\ntext\n");
    const std::vector<DocumentEntry> tree = readDocumentTree(path);
    ASSERT_EQ(tree.size(), 6u);
    const std::vector<std::tuple<int, int, int, const char*>> expected = {
        {1, 0, 0, "A"}, {2, 1, 1, "B"}, {3, 2, 2, "C"}, {4, 3, 3, "D"}, {5, 1, 1, "E"}, {6, 5, 2, "F"}};
    for (size_t i = 0; i < tree.size(); ++i) {
        const auto& [key, parent, level, title] = expected[i];
        EXPECT_EQ(tree[i].key, key);
        EXPECT_EQ(tree[i].parent, parent);
        EXPECT_EQ(tree[i].level, level);
        EXPECT_EQ(tree[i].title, title);
    }
    EXPECT_EQ(tree[2].paragraphs, QStringList({"first line continued", "**second**"}));
    EXPECT_EQ(tree[3].paragraphs, QStringList({"deep text"}));
}

TEST(ReadDocumentTree, RejectsTextOutsideADocument) {
    TestFolder folder;
    const std::vector<std::pair<QByteArray, int>> cases = {
        {"# A\ntext of a level-0 entry\n", 2},
        {"# A\n## B\n### C\n## D\n", 3},  // a document without text
        {"# A\n## B\n### C\ntext\n### C\nmore\n", 5},
    };
    for (const auto& [text, line] : cases) {
        const QString path = folder.write("tree.txt", text);
        try {
            readDocumentTree(path);
            ADD_FAILURE() << text.constData();
        } catch (const SourceError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("%1:%2:").arg(path).arg(line)))
                << e.message().toStdString();
        }
    }
}

// A small picture as file bytes of `format` ("PNG", "JPG").
QByteArray pictureFile(QSize size, const char* format) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A paragraph that is only a picture reference keeps its alt text, and the picture is stored under
// that paragraph's index: 1 for "口形". An empty alt leaves "" at index 0. Paths resolve from the
// tree file's folder. The format is named from the decoded data in lower case, so "photo.JPG"
// gives "jpeg".
TEST(ReadDocumentTree, EmbedsThePicturesAParagraphNames) {
    TestFolder folder;
    const QByteArray png = pictureFile(QSize(30, 20), "PNG");
    const QByteArray jpeg = pictureFile(QSize(12, 8), "JPG");
    folder.write("docs/pics/mouth.png", png);
    folder.write("docs/photo.JPG", jpeg);
    const QString path = folder.write("docs/tree.txt",
                                      "# A\n## B\n### C\nbefore\n\n![口形](pics/mouth.png)\nafter\n"
                                      "### D\n![](photo.JPG)\n");
    const std::vector<DocumentEntry> tree = readDocumentTree(path, QDir(folder.path()).canonicalPath());
    ASSERT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree[2].paragraphs, QStringList({"before", "口形", "after"}));
    ASSERT_EQ(tree[2].pictures.size(), 1u);
    const DocumentPicture& mouth = tree[2].pictures.at(1);
    EXPECT_EQ(mouth.bytes, png);
    EXPECT_EQ(mouth.format, "png");
    EXPECT_EQ(mouth.size, QSize(30, 20));
    EXPECT_EQ(tree[3].paragraphs, QStringList({""}));
    ASSERT_EQ(tree[3].pictures.count(0), 1u);
    EXPECT_EQ(tree[3].pictures.at(0).format, "jpeg");
    EXPECT_EQ(tree[3].pictures.at(0).size, QSize(12, 8));
}

// A picture that is missing, outside the source folder, of another kind, broken or too large stops the
// build at its line, naming it.
TEST(ReadDocumentTree, RejectsPicturesItCannotEmbed) {
    TestFolder folder;
    folder.write("outside.png", pictureFile(QSize(4, 4), "PNG"));
    folder.write("src/broken.png", "\x89PNG not really");
    folder.write("src/drawing.gif", pictureFile(QSize(4, 4), "PNG"));
    folder.write("src/huge.png", pictureFile(QSize(kMaxPictureSide + 1, 2), "PNG"));
    const QString root = QDir(folder.file("src")).canonicalPath();
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"missing.png", "does not exist"},        {"../outside.png", "outside the source folder"},
        {"drawing.gif", "neither .png nor .jpg"}, {"broken.png", "cannot be decoded"},
        {"huge.png", "is larger than"},
    };
    for (const auto& [file, reason] : cases) {
        const QString path = folder.write("src/tree.txt", "# A\n## B\n### C\ntext\n![x](" + file + ")\n");
        try {
            readDocumentTree(path, root);
            ADD_FAILURE() << file.constData();
        } catch (const SourceError& e) {
            EXPECT_TRUE(e.message().startsWith(QStringLiteral("%1:5:").arg(path)))
                << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(reason)) << e.message().toStdString();
        }
    }
}

// The demo course: read once for the tests below.
class DemoCourse : public ::testing::Test {
protected:
    // The real course is read once for the whole suite. course_ is a raw pointer freed in
    // TearDownTestSuite, so course() is valid only between the two.
    static void SetUpTestSuite() {
        course_ = new CourseSource(readCourseSource(QStringLiteral(YX_SOURCE_ROOT "/content")));
    }
    static void TearDownTestSuite() { delete course_; }
    static const CourseSource& course() { return *course_; }

private:
    static inline CourseSource* course_ = nullptr;
};

// The flags ask that somewhere in the course a lesson has exactly the minimum of 16 words, lesson
// 10 exists, a word has no kanji and a word has no meaning. Every lesson has two texts of at least
// four sentences, and its name follows its number.
TEST_F(DemoCourse, HasTheUnitsLessonsAndWordsLearnersExpect) {
    ASSERT_GE(course().units.size(), 2u);
    EXPECT_EQ(course().units[0].title, "第 1 单元  小李赴日");
    EXPECT_EQ(course().units[0].lessons[0].name, "晨风教程初级第1课");
    int lessons = 0;
    bool exactly16 = false;
    bool lesson10 = false;
    bool kanaOnly = false;
    bool noMeaning = false;
    for (const UnitSource& unit : course().units) {
        for (const LessonSource& lesson : unit.lessons) {
            ++lessons;
            EXPECT_EQ(lesson.name, QStringLiteral("晨风教程初级第%1课").arg(lesson.number));
            EXPECT_GE(lesson.words.size(), 16u) << lesson.name.toStdString();
            exactly16 |= lesson.words.size() == 16;
            lesson10 |= lesson.number == 10;
            for (const WordSource& w : lesson.words) {
                kanaOnly |= w.kanji.isNull();
                noMeaning |= w.chinese.isNull();
            }
            ASSERT_EQ(lesson.texts.size(), 2u);
            for (const TextSource& text : lesson.texts) {
                EXPECT_GE(text.sentences.size(), 4u) << lesson.name.toStdString();
            }
        }
    }
    EXPECT_GE(lessons, 5);
    EXPECT_TRUE(exactly16);
    EXPECT_TRUE(lesson10);
    EXPECT_TRUE(kanaOnly);
    EXPECT_TRUE(noMeaning);
    // The settings dialog previews this sentence.
    EXPECT_EQ(course().units[0].lessons[0].texts[1].sentences[3].soundCode, "QELTK010204");
}

// 104 kana in code order with no gap: entry i must have code i+1 padded to three digits, so index
// 0 gives "001". The groups hold 46 + 25 + 33 = 104.
TEST_F(DemoCourse, HasTheWholeKanaChart) {
    ASSERT_EQ(course().kana.size(), 104u);
    std::map<QString, int> perType;
    for (size_t i = 0; i < course().kana.size(); ++i) {
        EXPECT_EQ(course().kana[i].code, QStringLiteral("%1").arg(i + 1, 3, 10, QChar(u'0')));
        ++perType[course().kana[i].type];
    }
    EXPECT_EQ(perType[schema::kPlainSounds], 46);
    EXPECT_EQ(perType[schema::kVoicedSounds], 25);
    EXPECT_EQ(perType[schema::kContractedSounds], 33);
    const std::vector<std::pair<int, const char*>> spotChecks = {{1, "あ"},  {36, "や"},   {39, "ら"},
                                                                 {45, "を"}, {46, "ん"},   {47, "が"},
                                                                 {71, "ぽ"}, {72, "きゃ"}, {104, "ぴょ"}};
    for (const auto& [code, hiragana] : spotChecks) {
        EXPECT_EQ(course().kana[code - 1].hiragana, QString::fromUtf8(hiragana)) << code;
    }
    QSet<QString> withExamples;
    for (const KanaExampleSource& e : course().kanaExamples) {
        withExamples.insert(e.code);
    }
    // Most kana have examples but not all: more than 80 distinct codes, fewer than 104.
    EXPECT_GT(withExamples.size(), 80);
    EXPECT_LT(withExamples.size(), 104);
}

// Entries at level 2 and deeper are documents, and each tree needs at least eight. pictures is
// taken to be a map ordered by paragraph index, so begin() is the entry's first picture, and one
// of them must be at least 200 pixels wide.
TEST_F(DemoCourse, HasDocumentTreesThreeLevelsDeepAndEnoughPictures) {
    for (const auto* tree : {&course().grammar, &course().introduction}) {
        const auto documents =
            std::count_if(tree->begin(), tree->end(), [](const DocumentEntry& e) { return e.level >= 2; });
        EXPECT_GE(documents, 8);
    }
    EXPECT_GE(course().pictures.size(), 12u);
    // The pronunciation introduction shows the mouth shapes of the vowels.
    EXPECT_TRUE(
        std::any_of(course().introduction.begin(), course().introduction.end(), [](const DocumentEntry& e) {
            return !e.pictures.empty() && e.pictures.begin()->second.size.width() >= 200;
        }));
    EXPECT_TRUE(std::any_of(course().helpFiles.begin(), course().helpFiles.end(),
                            [](const QString& f) { return f.endsWith("/Main.htm"); }));
}

}  // namespace
}  // namespace yx::test
