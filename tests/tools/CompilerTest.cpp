// Builds the small test course and reads it back through the content store, and checks that a faulty
// source is reported with file and line while the previous output stays as it was.

#include <QDir>
#include <QImage>

#include "CompilerFixture.h"
#include "CourseSource.h"
#include "Pictures.h"
#include "content/ContentStore.h"
#include "content/ConvertCode.h"
#include "content/Schema.h"

namespace yx::test {
namespace {

using content::SourceError;

using CompilerTest = CompilerFixture;

// Word and text fields come back enciphered, with one key for words and another for texts, and are
// deciphered before comparing. Romaji, part of speech and sound codes are stored plain.
TEST_F(CompilerTest, UnitsLessonsWordsAndTextsReadBackAsWritten) {
    build();
    ContentStore store{ProgramFolder(program())};
    EXPECT_EQ(store.unitTitles(), QStringList({"第 1 单元  测试", "第 2 单元  测试二"}));
    EXPECT_EQ(store.lessonNames("第 1 单元  测试"), QStringList({"晨风教程初级第1课"}));

    const QByteArray wordKey = store.keys().wordKey();
    struct Expected {
        QString kanji, kana, roman, partOfSpeech, chinese, soundCode;
    };
    // ええと has neither kanji nor a meaning, so its cells stay null. Sound codes run in file order:
    // 0101, 0102, 0103.
    const std::vector<Expected> expected = {
        {"私", "わたし", "watashi", "代", "我", "QELTD0101"},
        {QString(), "はい", "hai", "感", "是", "QELTD0102"},
        {QString(), "ええと", "eeto", "感", QString(), "QELTD0103"},
    };
    const std::vector<WordRecord> words = store.words("晨风教程初级第1课");
    ASSERT_EQ(words.size(), expected.size());
    for (size_t i = 0; i < words.size(); ++i) {
        SCOPED_TRACE(expected[i].kana.toStdString());
        // Nullness is checked on its own because QString equality treats a null string and an
        // empty one as equal.
        EXPECT_EQ(words[i].kanji.isNull(), expected[i].kanji.isNull());
        EXPECT_EQ(DecryptToJapanese(words[i].kanji, wordKey), expected[i].kanji);
        EXPECT_EQ(DecryptToJapanese(words[i].kana, wordKey), expected[i].kana);
        EXPECT_EQ(words[i].roman, expected[i].roman);
        EXPECT_EQ(words[i].partOfSpeech, expected[i].partOfSpeech);
        EXPECT_EQ(words[i].chinese.isNull(), expected[i].chinese.isNull());
        EXPECT_EQ(DecryptToChinese(words[i].chinese, wordKey), expected[i].chinese);
        EXPECT_EQ(words[i].soundCode, expected[i].soundCode);
    }

    const QByteArray textKey = store.keys().textKey();
    // Index 1 is the second applied sentence. Its lesson field carries the applied-text suffix
    // after the lesson name.
    const std::vector<TextRecord> applied = store.texts("晨风教程初级第1课", schema::kAppliedText.toString());
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(DecryptToJapanese(applied[1].japanese, textKey), "荷物はこれです。");
    EXPECT_EQ(DecryptToChinese(applied[1].chinese, textKey), "行李是这个。");
    EXPECT_EQ(applied[1].lesson, "晨风教程初级第1课 应用课文");
    EXPECT_EQ(applied[1].soundCode, "QELTK010202");
    // All texts of lesson 1: its three sentences, none of lesson 10's.
    QStringList codes;
    // The name of lesson 1 is a prefix of lesson 10's name, so this also shows texts are chosen by
    // exact lesson and not by prefix. Lesson 1 gives one basic and two applied sentences.
    for (const TextRecord& t : store.allTexts("晨风教程初级第1课")) {
        codes << t.soundCode;
    }
    EXPECT_EQ(codes, QStringList({"QELTK010101", "QELTK010201", "QELTK010202"}));
    EXPECT_EQ(store.allTexts("晨风教程初级第10课").size(), 2u);
}

// Covers every word and text code of both lessons, spoken or recorded. Each clip must decode at
// 44100 Hz and last more than 150 ms.
TEST_F(CompilerTest, EverySoundCodeHasAClipThatDecodes) {
    build();
    ContentStore store{ProgramFolder(program())};
    for (const QString& lesson :
         {QStringLiteral("晨风教程初级第1课"), QStringLiteral("晨风教程初级第10课")}) {
        QStringList codes;
        for (const WordRecord& w : store.words(lesson)) {
            codes << w.soundCode;
        }
        for (const TextRecord& t : store.allTexts(lesson)) {
            codes << t.soundCode;
        }
        for (const QString& code : codes) {
            SCOPED_TRACE(code.toStdString());
            const std::optional<QByteArray> clip = store.clipSound(code);
            ASSERT_TRUE(clip.has_value());
            const PcmBuffer pcm = decodeMemory(*clip, code);
            EXPECT_EQ(pcm.sampleRate, 44100);
            EXPECT_GT(pcm.durationMs(), 150);
        }
    }
    // The word with a recording carries the recording, not speech.
    const PcmBuffer recorded = decodeMemory(*store.clipSound("QELTD0103"), "QELTD0103");
    EXPECT_NEAR(recorded.durationMs(), kRecordingMs, 60);
}

// Each of the three kana groups holds one kana in the test course. Code 072 is the first
// contracted sound, with an RTF pronunciation note and a WAV sound that starts with "RIFF".
TEST_F(CompilerTest, KanaExamplesDocumentsAndPicturesReadBack) {
    build();
    ContentStore store{ProgramFolder(program())};
    EXPECT_EQ(store.kana(schema::kPlainSounds).size(), 1u);
    EXPECT_EQ(store.kana(schema::kVoicedSounds).size(), 1u);
    EXPECT_EQ(store.kana(schema::kContractedSounds).size(), 1u);
    const std::optional<KanaRecord> kya = store.kanaByCode("072");
    ASSERT_TRUE(kya.has_value());
    EXPECT_EQ(kya->hiragana, "きゃ");
    EXPECT_EQ(kya->katakana, "キャ");
    EXPECT_EQ(kya->roman, "kya");
    EXPECT_TRUE(kya->pronunciation.startsWith("{\\rtf1"));
    EXPECT_TRUE(kya->sound.startsWith("RIFF"));
    EXPECT_GT(decodeMemory(kya->sound, "072").frames(), 0);
    ASSERT_EQ(store.kanaExamples("001").size(), 1u);
    EXPECT_EQ(store.kanaExamples("001")[0].kana, "あい");
    // Kana 047 exists but has no example, which must give an empty list and not an error.
    EXPECT_TRUE(store.kanaExamples("047").empty());

    // The introduction is one chain: the root has parent 0, the next entry hangs under it, and the
    // last two entries share the second entry as parent.
    const std::vector<DocumentTreeEntry> tree = store.documentTree(DocumentSet::Introduction);
    ASSERT_EQ(tree.size(), 4u);
    EXPECT_EQ(tree[0].parent, 0);
    EXPECT_EQ(tree[1].parent, tree[0].key);
    EXPECT_EQ(tree[2].parent, tree[1].key);
    EXPECT_EQ(tree[3].parent, tree[1].key);
    // A title that is not a document has no text to fetch, so looking it up gives nothing rather
    // than an empty document.
    EXPECT_FALSE(store.document(DocumentSet::Introduction, "文字").has_value());
    const std::optional<QByteArray> doc = store.document(DocumentSet::Introduction, "罗马字");
    ASSERT_TRUE(doc.has_value());
    EXPECT_TRUE(doc->startsWith("{\\rtf1"));
    EXPECT_TRUE(store.document(DocumentSet::VeloraCJ, "名词句").has_value());

    // Icons are counted from 1 here. Whatever the source picture's size, the stored icon is a
    // kPictureSize square.
    ASSERT_EQ(store.iconCount(), 2);
    QImage icon;
    ASSERT_TRUE(icon.loadFromData(store.icon(2), "PNG"));
    EXPECT_EQ(icon.size(), QSize(content::kPictureSize, content::kPictureSize));
}

// Silence clips of 1 to 5 seconds must be stereo and within 40 ms of their length. The effect
// sounds and the help file sit in the program folder, and no hidden staging folder is left after a
// build that succeeded.
TEST_F(CompilerTest, WritesSilenceEffectsAndHelpBesideTheData) {
    const content::BuildReport report = build();
    const ProgramFolder folder(program());
    for (int seconds = 1; seconds <= 5; ++seconds) {
        const PcmBuffer pcm = decodeFile(folder.path(QStringLiteral("MuteData/%1.MP3").arg(seconds)));
        EXPECT_EQ(pcm.channels, 2);
        EXPECT_NEAR(pcm.durationMs(), seconds * 1000, 40);
    }
    for (const char* name : {"ok.wav", "OK.wav", "no.wav", "Fail.wav", "pass.wav", "WRONG.wav", "Win.wav"}) {
        EXPECT_TRUE(folder.exists(name)) << name;
    }
    EXPECT_TRUE(folder.exists("help/Main.htm"));
    EXPECT_TRUE(report.files.contains("data/Keys.ini"));
    EXPECT_EQ(QDir(program()).entryList({".yuexue-content-*"}, QDir::Dirs | QDir::Hidden).size(), 0);
}

// The fixture keeps one cache folder for the whole test, so the second build finds all 11 spoken
// clips there. The recorded clip is never cached or synthesized.
TEST_F(CompilerTest, RebuildTakesSpokenClipsFromTheCache) {
    const content::BuildReport first = build();
    EXPECT_EQ(first.clips.recorded, 1);
    EXPECT_EQ(first.clips.cached, 0);
    EXPECT_EQ(first.clips.synthesized, 11);  // 4 words, 5 sentences and 3 kana less the recording
    const content::BuildReport second = build();
    EXPECT_EQ(second.clips.cached, 11);
    EXPECT_EQ(second.clips.synthesized, 0);
}

// One faulty source line: the file relative to the source folder, the 1-based line to overwrite,
// its new text, and a piece of the error expected.
struct Fault {
    const char* file;
    int line;
    const char* replacement;
    const char* message;  // part of the expected message
};

class FaultySourceTest : public CompilerFixture, public ::testing::WithParamInterface<Fault> {};

// A first good build makes the output that the faulty build must leave byte for byte. If the
// faulty build succeeds, FAIL returns at once and the later checks do not run.
TEST_P(FaultySourceTest, NamesFileAndLineAndKeepsTheOldOutput) {
    build();
    const QByteArray before = folder_.read("program/data/QELTData.dat");
    const Fault& fault = GetParam();
    replaceLine(fault.file, fault.line, QString::fromUtf8(fault.replacement));
    try {
        build();
        FAIL() << "the build succeeded";
    } catch (const SourceError& e) {
        const QString expected =
            QStringLiteral("%1:%2: ").arg(QDir(source()).filePath(fault.file)).arg(fault.line);
        EXPECT_TRUE(e.message().startsWith(expected)) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(fault.message))) << e.message().toStdString();
    }
    // The data file unchanged and no staging folder left show that a refused build touches nothing
    // in the program folder.
    EXPECT_EQ(folder_.read("program/data/QELTData.dat"), before);
    EXPECT_EQ(QDir(program()).entryList({".yuexue-content-*"}, QDir::Dirs | QDir::Hidden).size(), 0);
}

// Each fault changes exactly one line. For example, the first one gives the word eight cells where
// at most seven are allowed.
INSTANTIATE_TEST_SUITE_P(
    Faults, FaultySourceTest,
    ::testing::Values(
        Fault{"course/u1/l01/words.txt", 3, "私 | わたし | watashi | 代 | 我 |  |  | x",
              "expected at most 7 cells"},
        Fault{"course/u1/l01/words.txt", 4, " |  | hai | 感 | 是 |", "JiaMing is empty"},
        Fault{"course/u1/l01/words.txt", 4, " | はい | hai | 感 | 是 |  | trim", "no Recording"},
        Fault{"course/u1/l01/words.txt", 5, " | ええと | eeto | 感 |  | rec/eeto.wav | louder",
              "neither \"trim\" nor \"normalise\""},
        Fault{"course/u1/l01/words.txt", 4, "한 | はい | hai | 感 | 是 |", "code page CP932"},
        Fault{"course/u1/l01/words.txt", 5, " | ええと | eeto | 感 |  | rec/none.wav", "does not exist"},
        Fault{"course/u1/l01/basic.txt", 1, "Japanese | Chinese | Colour", "unknown column"},
        Fault{"course/u2/l10/lesson.txt", 1, "name = 晨风教程初级第1课", "contains the name of lesson"},
        Fault{"course/u2/l10/lesson.txt", 2, "number = 25", "from 1 to 24"},
        Fault{"kana/kana.txt", 3, "047 | QingYing | が | ガ | ga | 浊辅音 g。", "belongs to the group"},
        Fault{"kana/examples.txt", 2, "105 | 愛 | あい | 爱", "no kana has the code"},
        Fault{"documents/grammar.txt", 3, "### 第1课", "skips a level"},
        Fault{"documents/introduction.txt", 5, "### 罗马'字", "single quote"},
        Fault{"keys.txt", 5, "WordKeyString = short", "30 bytes"},
        Fault{"pictures.txt", 2, "dragon", "neither a PNG file nor a drawing"}));

}  // namespace
}  // namespace yx::test
