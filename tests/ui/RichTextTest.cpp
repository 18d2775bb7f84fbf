#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <optional>

#include "UiTestApp.h"
#include "ui/RichText.h"

namespace yx {
namespace {

// The character format at the first character of `part` in the document's text.
QTextCharFormat formatOf(QTextDocument& doc, const QString& part) {
    const int at = static_cast<int>(doc.toPlainText().indexOf(part));
    EXPECT_GE(at, 0) << part.toStdString();
    QTextCursor cursor(&doc);
    cursor.setPosition(std::max(0, at) + 1);
    return cursor.charFormat();
}

struct Style {
    QString part;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<QColor> colour = std::nullopt;  // unset: the default colour
    double points = 0;                            // 0: the document's size
};

struct RtfCase {
    const char* name;
    QByteArray rtf;
    QString text;
    std::vector<Style> styles;
};

void PrintTo(const RtfCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextRtf : public ::testing::TestWithParam<RtfCase> {};

TEST_P(RichTextRtf, ReadsTextAndStyles) {
    test::uiApplication();
    const RtfCase& c = GetParam();
    QTextDocument doc;
    loadRichText(doc, c.rtf);
    EXPECT_EQ(doc.toPlainText(), c.text);
    for (const Style& s : c.styles) {
        SCOPED_TRACE(s.part.toStdString());
        const QTextCharFormat f = formatOf(doc, s.part);
        EXPECT_EQ(f.fontWeight() == QFont::Bold, s.bold);
        EXPECT_EQ(f.fontItalic(), s.italic);
        EXPECT_EQ(f.fontUnderline(), s.underline);
        if (s.colour)
            EXPECT_EQ(f.foreground().color(), *s.colour);
        else
            EXPECT_FALSE(f.hasProperty(QTextFormat::ForegroundBrush));
        if (s.points > 0)
            EXPECT_DOUBLE_EQ(f.fontPointSize(), s.points);
        else
            EXPECT_FALSE(f.hasProperty(QTextFormat::FontPointSize));
    }
}

const char kGbkHeader[] = R"({\rtf1\ansi\ansicpg936\deff0{\fonttbl{\f0\fnil\fcharset134 \'cb\'ce\'cc\'e5;})"
                          R"({\f1\fnil\fcharset128 MS Gothic;}{\f2\fswiss\fcharset0 Arial;}})";

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextRtf,
    ::testing::Values(
        RtfCase{"Paragraphs", R"({\rtf1 one\par two\pard\par three})", "one\ntwo\nthree", {}},
        RtfCase{"BoldItalicUnderlineAndTheirOffForms",
                R"({\rtf1 a{\b b}c\i d\i0 e\ul f\ul0 g\ulnone\b h\b0 i\ul\i j\plain k})",
                "abcdefghijk",
                {{"a"},
                 {"b", true},
                 {"c"},
                 {"d", false, true},
                 {"e"},
                 {"f", false, false, true},
                 {"g"},
                 {"h", true},
                 {"i"},
                 {"j", false, true, true},
                 {"k"}}},
        RtfCase{"ColoursFromTheTable",
                R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;}\cf1 red \cf2 navy\cf0  auto)"
                R"( \cf9 unknown})",
                "red navy auto unknown",
                {{"red", false, false, false, QColor(255, 0, 0)},
                 {"navy", false, false, false, QColor(0, 0, 128)},
                 {"auto"},
                 {"unknown"}}},
        RtfCase{"FontSizesInHalfPoints",
                R"({\rtf1 \fs32 big {\fs21 small} back\plain  plain})",
                "big small back plain",
                {{"big", false, false, false, std::nullopt, 16},
                 {"small", false, false, false, std::nullopt, 10.5},
                 {"back", false, false, false, std::nullopt, 16},
                 {"plain"}}},
        RtfCase{"UnicodeWithSkipCounts",
                R"({\rtf1 \u26085?\u26412?{\uc2\u35486\'8c\'ea!}\u-3?\u-10179?\u-8704?})",
                QString::fromUtf8("日本語!\uFFFD😀"),
                {}},
        RtfCase{"UnicodeSkipStopsAtGroupEnd", R"({\rtf1\uc3 {\u26085}x})", QString::fromUtf8("日x"), {}},
        RtfCase{"GbkBytesAssembledAcrossEscapes",
                QByteArray(kGbkHeader) + R"(\f0 \'c4\'e3\'ba\'c3, {\b \'ca\'c0\'bd\'e7}})",
                QString::fromUtf8("你好, 世界"),
                {{QString::fromUtf8("世"), true}}},
        RtfCase{"ShiftJisFontAndDocumentCodePage",
                QByteArray(kGbkHeader) + R"(\f1 \'82\'a0\'82\'a2 \f2 \'c4\'e3})",
                QString::fromUtf8("あい 你"),
                {}},
        RtfCase{"RawEightBitBytesAreInTheCodePage",
                QByteArray(kGbkHeader) + "\\f0 \xc4\xe3\\'ba\xc3}",
                QString::fromUtf8("你好"),
                {}},
        RtfCase{"TablesAndInfoAreNotText",
                R"({\rtf1{\fonttbl{\f0 Arial;}}{\colortbl;\red1\green2\blue3;}{\stylesheet{\s0 Normal;}})"
                R"({\info{\title T}{\author A}}{\*\generator G;}{\*\unknown x}text})",
                "text",
                {}},
        RtfCase{"TabsLinesAndEscapes",
                R"({\rtf1 a\tab b\line c \\ \{ \}\~d})",
                QString::fromUtf8("a\tb\nc \\ { } d"),
                {}},
        RtfCase{"BinaryDataIsSkipped", QByteArray("{\\rtf1 a{\\*\\blip\\bin4 }{\\}b}c}"), "ac", {}},
        RtfCase{"TruncatedFileShowsWhatPrecedes", R"({\rtf1 abc {\b def \'c)", "abc def ", {{"d", true}}},
        RtfCase{"UnbalancedBracesAndBrokenEscapes", R"({\rtf1 a}}} b\'zz c\u d\ e\)", "a bzz cde", {}},
        RtfCase{"DeepNestingIsRead",
                QByteArray("{\\rtf1 ") + QByteArray(5000, '{') + "\\b x" + QByteArray(5000, '}') + "y}",
                "xy",
                {{"x", true}, {"y"}}}),
    [](const ::testing::TestParamInfo<RtfCase>& info) { return std::string(info.param.name); });

TEST(RichText, ParagraphAlignment) {
    test::uiApplication();
    QTextDocument doc;
    loadRichText(doc, R"({\rtf1\qc centred\par\pard left\par\qr right})");
    ASSERT_EQ(doc.blockCount(), 3);
    EXPECT_EQ(doc.findBlockByNumber(0).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_EQ(doc.findBlockByNumber(1).blockFormat().alignment(), Qt::AlignLeft);
    EXPECT_EQ(doc.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignRight);
}

TEST(RichText, FontTableNamesInTheirCodePage) {
    test::uiApplication();
    QTextDocument doc;
    loadRichText(doc, QByteArray(kGbkHeader) + R"(\f0 a\f2 b})");
    EXPECT_EQ(formatOf(doc, "a").fontFamilies().toStringList(), QStringList{QString::fromUtf8("宋体")});
    EXPECT_EQ(formatOf(doc, "b").fontFamilies().toStringList(), QStringList{"Arial"});
}

TEST(RichText, DetectsTheFormat) {
    struct Case {
        QByteArray bytes;
        RichTextFormat format;
    };
    for (const Case& c :
         {Case{"{\\rtf1 x}", RichTextFormat::Rtf}, Case{"  \n{\\rtf1 x}", RichTextFormat::Rtf},
          Case{"<html><body>x</body></html>", RichTextFormat::Html},
          Case{"\xEF\xBB\xBF <p>x</p>", RichTextFormat::Html}, Case{"{not rtf}", RichTextFormat::PlainText},
          Case{"", RichTextFormat::PlainText}, Case{"日本語", RichTextFormat::PlainText}}) {
        EXPECT_EQ(detectRichTextFormat(c.bytes), c.format) << c.bytes.toStdString();
    }
}

TEST(RichText, ReadsHtmlAndPlainText) {
    test::uiApplication();
    QTextDocument doc;
    loadRichText(doc, "<html><head><meta charset=\"utf-8\"></head><body><p><b>粗体</b>字</p></body></html>");
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("粗体字"));
    EXPECT_EQ(formatOf(doc, QString::fromUtf8("粗")).fontWeight(), QFont::Bold);
    loadRichText(doc, "\xEF\xBB\xBF日本語\n<テキスト> {\\b}");
    EXPECT_EQ(doc.toPlainText(), QString::fromUtf8("日本語\n<テキスト> {\\b}"));
}

TEST(RichText, ShowReplacesWhatTheBrowserShowed) {
    test::uiApplication();
    QTextBrowser browser;
    showRichText(browser, "{\\rtf1 first}");
    showRichText(browser, "{\\rtf1 second}");
    EXPECT_EQ(browser.toPlainText(), "second");
}

}  // namespace
}  // namespace yx
