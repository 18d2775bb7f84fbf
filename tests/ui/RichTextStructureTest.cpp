// Documents as word processors and converters write them, read into the structure they mean: paragraphs with
// their indents, spacing and tab stops, lists, tables, and text in its code page.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

#include "UiTestApp.h"
#include "ui/RichText.h"

namespace yx {
namespace {

QString number(double pixels) {
    return QString::number(qRound(pixels));
}

// One paragraph: its list marker or "P", the formats that differ from a plain paragraph, and its text.
QString describeBlock(const QTextBlock& block) {
    QStringList parts;
    if (const QTextList* list = block.textList()) {
        switch (list->format().style()) {
            case QTextListFormat::ListDisc:
                parts << "disc";
                break;
            case QTextListFormat::ListCircle:
                parts << "circle";
                break;
            case QTextListFormat::ListSquare:
                parts << "square";
                break;
            default:
                parts << list->itemText(block);
        }
    } else {
        parts << "P";
    }
    const QTextBlockFormat f = block.blockFormat();
    if (f.alignment() & Qt::AlignHCenter)
        parts << "centre";
    const std::pair<const char*, double> sizes[] = {{"li", f.leftMargin()},
                                                    {"ri", f.rightMargin()},
                                                    {"fi", f.textIndent()},
                                                    {"sb", f.topMargin()},
                                                    {"sa", f.bottomMargin()}};
    for (const auto& [name, value] : sizes) {
        if (qRound(value) != 0)
            parts << name + number(value);
    }
    QStringList tabs;
    for (const QTextOption::Tab& t : f.tabPositions()) {
        tabs << number(t.position) + (t.type == QTextOption::RightTab    ? "r"
                                      : t.type == QTextOption::CenterTab ? "c"
                                                                         : "");
    }
    if (!tabs.isEmpty())
        parts << "tabs " + tabs.join(',');
    return parts.join(' ') + " | " + block.text();
}

QString describeTable(const QTextTable& table) {
    QStringList lines;
    QStringList widths;
    for (const QTextLength& w : table.format().columnWidthConstraints())
        widths << number(w.rawValue());
    const QTextTableCellFormat corner = table.cellAt(0, 0).format().toTableCellFormat();
    const bool borders = corner.topBorder() > 0 && corner.leftBorder() > 0;
    lines << QString("table %1x%2 widths %3 %4")
                 .arg(table.rows())
                 .arg(table.columns())
                 .arg(widths.isEmpty() ? QString("-") : widths.join(','))
                 .arg(borders ? "borders" : "no borders");
    for (int r = 0; r < table.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columns(); ++c) {
            QStringList paragraphs;
            const QTextTableCell cell = table.cellAt(r, c);
            for (auto it = cell.begin(); !it.atEnd(); ++it)
                paragraphs << describeBlock(it.currentBlock());
            cells << paragraphs.join(" / ");
        }
        lines << "  [" + cells.join("] [") + "]";
    }
    return lines.join('\n');
}

// The document's top level, one line per paragraph or table row.
QString describe(QTextDocument& doc) {
    QStringList lines;
    for (auto it = doc.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto* table = qobject_cast<QTextTable*>(it.currentFrame()))
            lines << describeTable(*table);
        else if (it.currentBlock().isValid())
            lines << describeBlock(it.currentBlock());
    }
    return lines.join('\n');
}

struct StructureCase {
    const char* name;
    QByteArray rtf;
    const char* structure;
};

void PrintTo(const StructureCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextStructure : public ::testing::TestWithParam<StructureCase> {};

TEST_P(RichTextStructure, ReadsTheStructureTheDocumentMeans) {
    test::uiApplication();
    QTextDocument doc;
    loadRichText(doc, GetParam().rtf);
    EXPECT_EQ(describe(doc).toStdString(), GetParam().structure);
}

#define BORDERED \
    "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10"
const char kWordRow[] = "\\trowd\\trgaph108\\trleft0" BORDERED "\\cellx1440" BORDERED "\\cellx4320 ";

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextStructure,
    ::testing::Values(
        StructureCase{"WordTableWithBordersAndTwoParagraphsInACell",
                      QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard before\\par ") +
                          kWordRow + "\\pard\\intbl a1\\cell b1\\cell\\row " + kWordRow +
                          "\\pard\\intbl a2\\cell {\\b b2}\\par second line\\cell " + kWordRow +
                          "\\row\\pard after\\par}",
                      "P | before\n"
                      "table 2x2 widths 96,192 borders\n"
                      "  [P | a1] [P | b1]\n"
                      "  [P | a2] [P | b2 / P | second line]\n"
                      "P | after"},
        StructureCase{"TableDefinedOnceWithoutBordersAndAThirdCellLater",
                      "{\\rtf1\\trowd\\trleft-108\\cellx2000\\cellx4000\\intbl x\\cell y\\cell\\row"
                      "\\intbl p\\cell q\\cell r\\cell\\row\\pard end}",
                      "P | \n"  // a table at the start of a document follows an empty paragraph
                      "table 2x3 widths 141,133,133 no borders\n"
                      "  [P | x] [P | y] [P | ]\n"
                      "  [P | p] [P | q] [P | r]\n"
                      "P | end"},
        StructureCase{
            "WordBulletedListWithHangingIndent",
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Times;}{\\f1\\fcharset2 Symbol;}}"
            "{\\*\\listtable{\\list\\listtemplateid1{\\listlevel\\levelnfc23{\\leveltext\\'01\\u-3913 ?;}"
            "{\\levelnumbers;}\\f1\\fi-360\\li720}\\listid1}}"
            "{\\*\\listoverridetable{\\listoverride\\listid1\\listoverridecount0\\ls1}}"
            "\\pard{\\listtext\\pard\\plain\\f1 \\'b7\\tab}\\ls1\\fi-360\\li720 first\\par "
            "{\\listtext\\pard\\plain\\f1 \\'b7\\tab}second\\par\\pard plain\\par}",
            "disc li48 | first\ndisc li48 | second\nP | plain"},
        StructureCase{
            "WordPadNumberedListsRestartAfterAParagraph",
            "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}"
            "{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1\\pndec{\\pntxta.}}"
            "\\fi-360\\li720 one\\par{\\pntext\\f0 2.\\tab}two\\par\\pard after\\par"
            "{\\pntext\\f0 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}\\fi-360\\li720 again\\par}",
            "1. li48 | one\n2. li48 | two\nP | after\n1. li48 | again"},
        StructureCase{"LettersRomanNumeralsAndNestedLevels",
                      "{\\rtf1{\\listtext a)\\tab}\\ls2\\ilvl0\\fi-360\\li720 alpha\\par"
                      "{\\listtext i.\\tab}\\ls2\\ilvl1\\fi-360\\li1440 roman\\par"
                      "{\\listtext ii.\\tab}\\ls2\\ilvl1\\fi-360\\li1440 roman two\\par"
                      "{\\listtext b)\\tab}\\ls2\\ilvl0\\fi-360\\li720 beta\\par}",
                      "a) li48 | alpha\ni. li96 | roman\nii. li96 | roman two\nb) li48 | beta"},
        StructureCase{
            "AListStartingLaterKeepsItsMarkerAsText",
            "{\\rtf1{\\pntext 3.\\tab}\\fi-360\\li720 three\\par{\\pntext \\'a1\\'f1\\tab}odd\\par}",
            "P li48 fi-24 | 3.\tthree\nP li48 fi-24 | \xC2\xA1\xC3\xB1\todd"},
        StructureCase{
            "IndentsSpacingAndTabStops",
            "{\\rtf1\\pard\\li720\\ri360\\fi360\\sb240\\sa120\\tx1440\\tqr\\tx4320\\tqc\\tx5040 "
            "a\\tab b\\tab c\\par\\pard\\fi-720\\li720 Term\\tab Definition\\par\\pard\\qc plain\\par}",
            "P li48 ri24 fi24 sb16 sa8 tabs 48,240r,288c | a\tb\tc\n"
            "P li48 fi-48 | Term\tDefinition\n"
            "P centre | plain"},
        StructureCase{"GbkText",
                      "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}"
                      "\\f0 \\'d6\\'d0\\'ce\\'c4\\'d3\\'ef\\'b7\\'a8\\par}",
                      "P | 中文语法"},
        StructureCase{"ShiftJisText",
                      "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fnil\\fcharset128 MS Mincho;}}"
                      "\\f0 \\'93\\'fa\\'96\\'7b\\'8c\\'ea\\'82\\'cc\\'95\\'b6\\par}",
                      "P | 日本語の文"},
        StructureCase{"UnicodeEscapesWithTheirFallbacks",
                      "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 SimSun;}}\\f0\\uc1"
                      "\\u26085?\\u26412?{\\uc2\\u35486\\'d3\\'ef}\\u-3913?\\lquote x\\rquote\\par}",
                      "P | 日本語\xEF\x82\xB7‘x’"}),
    [](const ::testing::TestParamInfo<StructureCase>& info) { return std::string(info.param.name); });

// A long document on a page that is not showing: when the page comes up, the document shows its first lines.
TEST(RichTextStructure, ADocumentLoadedOnAHiddenPageShowsFromItsTop) {
    test::uiApplication();
    QTabWidget tabs;
    tabs.resize(400, 200);
    auto* first = new QWidget;
    auto* browser = new QTextBrowser;
    tabs.addTab(first, "first");
    tabs.addTab(browser, "rules");
    tabs.show();
    QByteArray rtf = "{\\rtf1 top line\\par ";
    for (int i = 0; i < 60; ++i)
        rtf += "line " + QByteArray::number(i) + "\\par ";
    showRichText(*browser, rtf + "}");
    QApplication::processEvents();
    tabs.setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_GT(browser->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    EXPECT_EQ(browser->cursorForPosition(QPoint(5, 5)).block().text(), "top line");
}

}  // namespace
}  // namespace yx
