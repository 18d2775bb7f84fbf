// Word accents in the content compiler: reading Open JTalk's trace, choosing between the analyses of the
// written form and of the kana, hand-set accents, Open JTalk against the standard Tokyo accent of common
// words, and the accents of a build read back through the content store.

#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "Accents.h"
#include "CompilerFixture.h"
#include "Speech.h"
#include "content/ContentStore.h"

namespace yx::test {
namespace {

using namespace yx::content;

// The start of a trace as `open_jtalk -ot` writes it: the text analysis, then the labels.
QString trace(const QStringList& analysisLines) {
    return QStringLiteral("[Text analysis result]\n") + analysisLines.join(u'\n') +
           QStringLiteral(
               "\n\n[Output label]\n0 3100000 xx^xx-sil+h=a/A:xx+xx+xx/F:xx_xx#xx_xx@xx_xx|xx_xx\n");
}

TEST(JTalkTrace, PhrasesJoinTheWordsThatChainToThem) {
    const struct {
        const char* name;
        QStringList lines;
        const char* reading;
        WordAccent accent;
    } cases[] = {
        {"one word", {"橋,名詞,一般,*,*,*,*,橋,ハシ,ハシ,2/2,C3,-1"}, "はし", {{2, 2}}},
        {"a flat word", {"端,名詞,一般,*,*,*,*,端,ハシ,ハシ,0/2,C1,-1"}, "はし", {{2, 0}}},
        {"a compound joined into one phrase",
         {"日本語,名詞,一般,*,*,*,*,日本語,ニホンゴ,ニホンゴ,5/4,C1,-1",
          "学校,名詞,一般,*,*,*,*,学校,ガッコウ,ガッコー,0/4,C2,1"},
         "にほんごがっこう",
         {{8, 5}}},
        {"two phrases",
         {"ありがとう,感動詞,*,*,*,*,*,ありがとう,アリガトウ,アリガトー,2/5,-1,-1",
          "ございます,感動詞,*,*,*,*,*,ございます,ゴザイマス,ゴザイマス’,4/5,-1,0"},
         "ありがとうございます",
         {{5, 2}, {5, 4}}},
        {"a mark between phrases has no morae",
         {"はい,感動詞,*,*,*,*,*,はい,ハイ,ハイ,1/2,C1,-1", "、,記号,読点,*,*,*,*,、,、,、,0/0,*,0",
          "そう,副詞,助詞類接続,*,*,*,*,そう,ソウ,ソー,1/2,*,0"},
         "はい、そう",
         {{2, 1}, {2, 1}}},
        {"the word itself is a comma", {",,記号,読点,*,*,*,*,,,*,*,0/0,*,-1"}, "", {}},
    };
    for (const auto& c : cases) {
        const std::optional<AccentAnalysis> analysis = parseJTalkTrace(trace(c.lines));
        ASSERT_TRUE(analysis.has_value()) << c.name;
        EXPECT_EQ(analysis->reading, QString::fromUtf8(c.reading)) << c.name;
        EXPECT_EQ(analysis->accent, c.accent) << c.name;
    }
}

TEST(JTalkTrace, RefusesWhatItCannotRead) {
    EXPECT_FALSE(parseJTalkTrace(QStringLiteral("[Output label]\n")).has_value());
    EXPECT_FALSE(parseJTalkTrace(trace({"橋,名詞,一般,ハシ,2/2,C3,-1"})).has_value());
    EXPECT_FALSE(parseJTalkTrace(trace({"橋,名詞,一般,*,*,*,*,橋,ハシ,ハシ,x/2,C3,-1"})).has_value());
    // A type beyond the phrase's morae is no accent.
    EXPECT_FALSE(parseJTalkTrace(trace({"橋,名詞,一般,*,*,*,*,橋,ハシ,ハシ,3/2,C3,-1"})).has_value());
}

// An analyser of fixed answers, counting the texts it was asked about.
struct FixedAnalyser {
    std::map<QString, AccentAnalysis> answers;
    QStringList asked;
    AccentAnalysis operator()(const QString& text) {
        asked << text;
        return answers.at(text);
    }
};

TEST(AnalysedWordAccent, TakesTheWrittenFormWhenItReadsAsTheKana) {
    FixedAnalyser analyser{{{"今日", {"きょう", {{2, 1}}}},
                            {"こんにち", {"こんにち", {{4, 1}}}},
                            {"はし", {"はし", {{2, 1}}}},
                            {"ええと", {"ええと", {{2, 0}}}}},
                           {}};
    const AccentAnalyser analyse = std::ref(analyser);
    // The written form read as the kana: its analysis, the kana never asked.
    EXPECT_EQ(analysedWordAccent("今日", "キョウ", analyse), (WordAccent{{2, 1}}));
    EXPECT_EQ(analyser.asked, QStringList({"今日"}));
    // Read otherwise: the kana's own analysis.
    EXPECT_EQ(analysedWordAccent("今日", "こんにち", analyse), (WordAccent{{4, 1}}));
    // Kana only.
    EXPECT_EQ(analysedWordAccent(QString(), "はし", analyse), (WordAccent{{2, 1}}));
    // The kana's analysis does not have its morae: no accent rather than a wrong one.
    EXPECT_EQ(analysedWordAccent(QString(), "ええと", analyse), WordAccent());
}

TEST(CachedAnalyser, AnalysesEachTextOnceAndMendsABrokenEntry) {
    TestFolder folder;
    FixedAnalyser analyser{
        {{"橋", {"はし", {{2, 2}}}}, {"ありがとうございます", {"ありがとうございます", {{5, 2}, {5, 4}}}}},
        {}};
    const AccentAnalyser cached = cachedAnalyser(std::ref(analyser), folder.path());
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(cached("橋").accent, (WordAccent{{2, 2}}));
        EXPECT_EQ(cached("ありがとうございます").accent, (WordAccent{{5, 2}, {5, 4}}));
        EXPECT_EQ(cached("橋").reading, "はし");
    }
    EXPECT_EQ(analyser.asked, QStringList({"橋", "ありがとうございます"}));
    // A damaged entry is analysed again and written anew.
    const QStringList entries = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(entries.size(), 2);
    for (const QString& entry : entries)
        folder.write(entry, "garbage");
    EXPECT_EQ(cached("橋").accent, (WordAccent{{2, 2}}));
    EXPECT_EQ(cached("橋").accent, (WordAccent{{2, 2}}));
    EXPECT_EQ(analyser.asked.count("橋"), 2);
}

TEST(HandAccent, FitsTheWordOrSaysWhyNot) {
    const struct {
        const char* text;
        int kanaMorae;
        WordAccent analysed;
        std::optional<WordAccent> accent;
    } cases[] = {
        {"2", 2, {}, WordAccent{{2, 2}}},
        {"0", 4, {{4, 3}}, WordAccent{{4, 0}}},
        {"2+4", 10, {{5, 2}, {5, 4}}, WordAccent{{5, 2}, {5, 4}}},
        {"3/4+0/2", 6, {}, WordAccent{{4, 3}, {2, 0}}},
        {"2+0", 6, {}, std::nullopt},        // several phrases and no morae to split by
        {"2+0", 6, {{6, 2}}, std::nullopt},  // the analysis has another number of phrases
        {"3", 2, {}, std::nullopt},          // beyond the last mora
        {"3/4+0/3", 6, {}, std::nullopt},    // more morae than the kana
        {"x", 2, {}, std::nullopt},
        {"2+", 2, {}, std::nullopt},
    };
    for (const auto& c : cases) {
        QString error;
        const std::optional<WordAccent> accent =
            parseHandAccent(QString::fromLatin1(c.text), c.kanaMorae, c.analysed, &error);
        EXPECT_EQ(accent, c.accent) << c.text;
        EXPECT_EQ(error.isEmpty(), c.accent.has_value()) << c.text;
    }
}

// Common words and their standard Tokyo accent (the type of a one-phrase word). Open JTalk's dictionary
// reads 毎日 as flat (0) where the standard accent falls after the first mora.
TEST(OpenJTalkAccent, AgreesWithTheStandardTokyoAccentOfCommonWords) {
    if (!openJTalkInstalled()) {
        GTEST_SKIP() << "Open JTalk is not installed";
    }
    const struct {
        const char* kanji;
        const char* kana;
        int type;
    } words[] = {
        {"橋", "はし", 2},
        {"箸", "はし", 1},
        {"端", "はし", 0},
        {"先生", "せんせい", 3},
        {"日本語", "にほんご", 0},
        {"学生", "がくせい", 0},
        {"学校", "がっこう", 0},
        {"図書館", "としょかん", 2},
        {"雨", "あめ", 1},
        {"飴", "あめ", 0},
        {"猫", "ねこ", 1},
        {"犬", "いぬ", 2},
        {"山", "やま", 2},
        {"花", "はな", 2},
        {"鼻", "はな", 0},
        {"水", "みず", 0},
        {"本", "ほん", 1},
        {"車", "くるま", 0},
        {"天気", "てんき", 1},
        {"元気", "げんき", 1},
        {"大学", "だいがく", 0},
        {"友達", "ともだち", 0},
        {"会社", "かいしゃ", 0},
        {"病院", "びょういん", 0},
        {"電話", "でんわ", 0},
        {"名前", "なまえ", 0},
        {"日本", "にほん", 2},
        {"東京", "とうきょう", 0},
        {"朝", "あさ", 1},
        {"夜", "よる", 1},
        {"秋", "あき", 1},
        {"夏", "なつ", 2},
        {"男", "おとこ", 3},
        {"女", "おんな", 3},
        {"弟", "おとうと", 4},
        {"妹", "いもうと", 4},
        {"目", "め", 1},
        {"耳", "みみ", 2},
        {"口", "くち", 0},
        {"駅", "えき", 1},
        {"桜", "さくら", 0},
        {"雪", "ゆき", 2},
        {"時間", "じかん", 0},
        {"仕事", "しごと", 0},
        {"勉強", "べんきょう", 0},
        {"食べる", "たべる", 2},
        {"飲む", "のむ", 1},
        {"見る", "みる", 1},
        {"行く", "いく", 0},
        {"新しい", "あたらしい", 4},
        {"赤い", "あかい", 0},
        {"言葉", "ことば", 3},
        {"明日", "あした", 3},
        {"毎日", "まいにち", 1},
        {nullptr, "コーヒー", 3},
        {nullptr, "テレビ", 1},
        {nullptr, "ありがとう", 2},
        {"日曜日", "にちようび", 3},
        {"紙", "かみ", 2},
        {"空", "そら", 1},
    };
    int agreeing = 0;
    QStringList disagreements;
    for (const auto& w : words) {
        const QString kana = QString::fromUtf8(w.kana);
        const WordAccent accent =
            analysedWordAccent(w.kanji ? QString::fromUtf8(w.kanji) : QString(), kana, analyseWithOpenJTalk);
        const WordAccent expected{{static_cast<int>(splitMorae(kana).size()), w.type}};
        if (accent == expected) {
            ++agreeing;
        } else {
            disagreements << QStringLiteral("%1 %2: %3").arg(w.kanji, kana, accentTypesText(accent));
        }
    }
    const int total = static_cast<int>(std::size(words));
    EXPECT_GE(agreeing * 100, total * 95) << disagreements.join(u'\n').toStdString();
    std::cout << agreeing << " of " << total
              << " agree; Open JTalk differs on: " << disagreements.join(QStringLiteral(", ")).toStdString()
              << "\n";
}

TEST(OpenJTalkAccent, ReadsAndAccentsHashiAndSenseiAsTheAccentCommandPrintsThem) {
    if (!openJTalkInstalled()) {
        GTEST_SKIP() << "Open JTalk is not installed";
    }
    QStringList lines;
    for (const char* word : {"橋", "箸", "端", "先生"}) {
        const AccentAnalysis analysis = analyseWithOpenJTalk(QString::fromUtf8(word));
        lines << analysis.reading + u' ' + accentTypesText(analysis.accent);
    }
    EXPECT_EQ(lines, QStringList({"はし 2", "はし 1", "はし 0", "せんせい 3"}));
}

class AccentBuildTest : public CompilerFixture {};

// Hand-set accents win and are kept without Open JTalk; a disagreeing one is noted, not refused.
TEST_F(AccentBuildTest, HandSetAccentsAreStoredAndNoted) {
    replaceLine("course/u1/l01/words.txt", 2,
                "HanZi | JiaMing | Roman | CiXing | Chinese | Recording | RecordingEdit | Reading | Accent");
    replaceLine("course/u1/l01/words.txt", 3, "私 | わたし | watashi | 代 | 我 | | | | 1");
    replaceLine("course/u1/l01/words.txt", 4, "| はい | hai | 感 | 是 | | | | 3/4");
    EXPECT_THROW(build(), SourceError);  // はい has two morae, not four

    replaceLine("course/u1/l01/words.txt", 4, "| はい | hai | 感 | 是 | | | | 1");
    QStringList log;
    content::BuildOptions options = this->options();
    options.log = [&log](const QString& line) { log << line; };
    const content::BuildReport report = content::buildContent(options);
    ContentStore store{ProgramFolder(program())};
    EXPECT_EQ(store.wordAccent("QELTD0101"), (WordAccent{{3, 1}}));
    EXPECT_EQ(store.wordAccent("QELTD0102"), (WordAccent{{2, 1}}));
    if (openJTalkInstalled()) {
        // 私 is flat in Open JTalk's dictionary; ええと and 電話 come from its analysis.
        EXPECT_TRUE(log.filter("note:")
                        .filter("words.txt:3: 私: the Accent 1 set by hand differs from Open "
                                "JTalk's 0")
                        .size() == 1)
            << log.join(u'\n').toStdString();
        EXPECT_EQ(store.wordAccent("QELTD1001"), (WordAccent{{3, 0}}));
        EXPECT_EQ(report.accents, 4);
    } else {
        EXPECT_EQ(store.wordAccent("QELTD1001"), WordAccent());
        EXPECT_EQ(report.accents, 2);
    }
}

TEST_F(AccentBuildTest, MalformedAccentIsRefusedWithItsLine) {
    replaceLine("course/u1/l01/words.txt", 2, "HanZi | JiaMing | Roman | CiXing | Chinese | Accent");
    replaceLine("course/u1/l01/words.txt", 3, "私 | わたし | watashi | 代 | 我 | high");
    try {
        build();
        FAIL() << "no error";
    } catch (const SourceError& e) {
        EXPECT_TRUE(e.message().contains("words.txt:3")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("Accent \"high\"")) << e.message().toStdString();
    }
}

}  // namespace
}  // namespace yx::test
