/*
 * Tests the grammar and pronunciation document frames over a fixture content store. `fill` writes
 * the `kTree` rows into a tree table and five documents into a data table of the "Grammar"
 * database, matched to entries by title. `make` then builds, sizes, shows and sets up the frame
 * and caches its tree and viewer. The remaining helpers find an entry by its exact text anywhere
 * in the tree, click it, and read the viewer's plain text and scroll position. Each test writes
 * the store before `make`, because the opening selection and expansion it checks are read right
 * after `setUp`.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStandardItemModel>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>

#include <memory>

#include "AppEnvironment.h"
#include "frames/texts/DocumentFrame.h"
#include "ui/FoldingBar.h"

namespace yx::test {
namespace {

// One tree row: `key` and `parent` link rows into units, lessons and titles, and `list` is the
// text the tree shows and the title documents are matched by.
struct Entry {
    int key;
    int parent;  // 0: top level (stored as NULL)
    const char* list;
};

// Two units; the first has two lessons of documents, the second a lesson with a deeper entry.
const Entry kTree[] = {
    {1, 0, "第一单元"},     {2, 1, "第1课"}, {3, 2, "名词句"},       {4, 2, "疑问句"},
    {5, 2, "无文档的标题"}, {6, 1, "第2课"}, {7, 6, "助词"},         {8, 0, "第二单元"},
    {9, 8, "第3课"},        {10, 9, "敬语"}, {11, 10, "敬语的种类"},
};

// A document long enough to scroll, its first line telling it apart.
QByteArray longRtf(const char* first) {
    // The first line after the RTF header is the text the tests find with `startsWith`, and the 80
    // following lines make the document taller than the 626-pixel frame, so it can scroll.
    QByteArray rtf = QByteArray("{\\rtf1 ") + first + "\\par ";
    for (int i = 0; i < 80; ++i)
        rtf += "line " + QByteArray::number(i) + "\\par ";
    return rtf + "}";
}

// Holds one in-document anchor ("#far", placed after 80 paragraphs, so following it must raise the
// scroll value) plus an absolute and a relative link, which must leave the document in place.
QByteArray htmlWithLinks() {
    QByteArray html =
        "<html><body><p>HTML start <a href=\"#far\">to the end</a> "
        "<a href=\"http://example.com/other.html\">elsewhere</a> "
        "<a href=\"other.html\">relative</a></p>";
    for (int i = 0; i < 80; ++i)
        html += "<p>para " + QByteArray::number(i) + "</p>";
    return html + "<p><a name=\"far\"></a>the end</p></body></html>";
}

// Mixing in `AppEnvironment` puts `content`, `services`, `prompts` and `skin` directly into each
// test.
class DocumentFrameTest : public ::testing::Test, public AppEnvironment {
protected:
    // Of the titles, "无文档的标题", "敬语" and the units other than "第1课" get no document. "第1课" gets one
    // so the tests can check that a chapter never shows its own document.
    void fill(const char* tree, const char* data) {
        for (const Entry& e : kTree) {
            // A parent of 0 is bound as a null `QVariant`, so top-level rows store NULL rather
            // than 0.
            content.insert("Grammar",
                           QStringLiteral("INSERT INTO %1 (Key, Parent, List) VALUES (?1, ?2, ?3)")
                               .arg(QLatin1String(tree)),
                           {e.key, e.parent ? QVariant(e.parent) : QVariant(), QString::fromUtf8(e.list)});
        }
        const auto doc = [&](const char* title, const QByteArray& bytes) {
            content.insert(
                "Grammar",
                QStringLiteral("INSERT INTO %1 (Title, Data) VALUES (?1, ?2)").arg(QLatin1String(data)),
                {QString::fromUtf8(title), bytes});
        };
        doc("名词句", longRtf("RTF one"));
        doc("疑问句", htmlWithLinks());
        doc("助词", longRtf("RTF two"));
        doc("敬语的种类", "{\\rtf1 deep}");
        doc("第1课", "{\\rtf1 a chapter has no document}");
    }

    // Builds whichever frame type the test names into the same `DocumentFrame` pointer. The fixed
    // 808×626 size keeps the scroll range and the widths compared in the hide test the same on
    // every run.
    template <typename Frame>
    void make() {
        frame = std::make_unique<Frame>(services);
        frame->resize(808, 626);
        frame->show();
        frame->setUp();
        tree = frame->contentsTree();
        viewer = frame->documentView();
    }

    // The index of the entry with that text.
    QModelIndex entry(const char* text) const {
        // The search starts at the first top-level row and descends through children because of
        // `MatchRecursive`. It stops at the first hit, so the size check only catches a missing
        // entry, and `value(0)` then yields an invalid index.
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, QString::fromUtf8(text), 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << text;
        return found.value(0);
    }
    void clickEntry(const char* text) {
        const QModelIndex index = entry(text);
        // Brings the entry into the viewport before its rectangle is taken, so the click lands on
        // the entry and not outside the view.
        tree->scrollTo(index);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualRect(index).center());
    }
    QString shown() const { return viewer->toPlainText(); }
    void scrollDown() {
        QScrollBar* bar = viewer->verticalScrollBar();
        // A failed `ASSERT` here returns only from this helper; the calling test carries on, with
        // the failure recorded.
        ASSERT_GT(bar->maximum(), 0);
        bar->setValue(bar->maximum());
    }
    int scrolled() const { return viewer->verticalScrollBar()->value(); }

    // Owns the frame; `tree` and `viewer` point at widgets inside it and are valid only after
    // `make`.
    std::unique_ptr<DocumentFrame> frame;
    QTreeView* tree = nullptr;
    QTextBrowser* viewer = nullptr;
};

// The grammar notes open collapsed but for the way to the first document, which is selected and shown (the
// lesson "第1课" has a document of its own, but a chapter's document is never shown).
TEST_F(DocumentFrameTest, GrammarTreeStartsCollapsedOnTheFirstDocumentShown) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    EXPECT_TRUE(tree->isExpanded(entry("第一单元")));
    EXPECT_TRUE(tree->isExpanded(entry("第1课")));
    EXPECT_FALSE(tree->isExpanded(entry("第2课")));
    EXPECT_FALSE(tree->isExpanded(entry("第二单元")));
    // The first document in tree order is "名词句", because the chapter "第1课" is passed over even
    // though it has a document.
    EXPECT_EQ(tree->currentIndex(), entry("名词句"));
    EXPECT_TRUE(shown().startsWith("RTF one"));
    EXPECT_EQ(scrolled(), 0);
}

// Unlike the grammar frame, this frame opens with every chapter expanded, while the first document
// is selected in the same way; the clicks show that switching documents works in both directions.
TEST_F(DocumentFrameTest, IntroductionStartsFullyExpandedOnTheFirstDocumentShown) {
    fill("Introduction_TV", "Introduction_Data");
    make<PronunciationDocumentFrame>();
    for (const char* chapter : {"第一单元", "第1课", "第2课", "第二单元", "第3课", "敬语"})
        EXPECT_TRUE(tree->isExpanded(entry(chapter))) << chapter;
    EXPECT_EQ(tree->currentIndex(), entry("名词句"));
    EXPECT_TRUE(shown().startsWith("RTF one"));
    clickEntry("助词");
    EXPECT_TRUE(shown().startsWith("RTF two"));
    clickEntry("名词句");
    EXPECT_TRUE(shown().startsWith("RTF one"));
}

// Titles without a document are passed over on opening; a tree without any document opens on its first
// entry with the viewer empty.
TEST_F(DocumentFrameTest, OpeningPassesOverTitlesWithoutADocument) {
    // Only the level-3 title "敬语的种类" gets a document, so opening has to pass over every title of
    // the first unit and go down into the second unit.
    for (const Entry& e : kTree) {
        content.insert("Grammar",
                       QStringLiteral("INSERT INTO VeloraCJ_TV (Key, Parent, List) VALUES (?1, ?2, ?3)"),
                       {e.key, e.parent ? QVariant(e.parent) : QVariant(), QString::fromUtf8(e.list)});
    }
    content.insert("Grammar", QStringLiteral("INSERT INTO VeloraCJ_Data (Title, Data) VALUES (?1, ?2)"),
                   {QStringLiteral("敬语的种类"), QByteArray("{\\rtf1 deep}")});
    make<GrammarDocumentFrame>();
    EXPECT_EQ(tree->currentIndex(), entry("敬语的种类"));
    EXPECT_TRUE(tree->isExpanded(entry("敬语")));
    // Only the path to the selection is expanded, so the first unit stays closed.
    EXPECT_FALSE(tree->isExpanded(entry("第一单元")));
    EXPECT_EQ(shown(), QStringLiteral("deep"));
}

TEST_F(DocumentFrameTest, ATreeWithoutDocumentsOpensOnItsFirstEntryWithTheViewerEmpty) {
    for (const Entry& e : kTree) {
        content.insert("Grammar",
                       QStringLiteral("INSERT INTO VeloraCJ_TV (Key, Parent, List) VALUES (?1, ?2, ?3)"),
                       {e.key, e.parent ? QVariant(e.parent) : QVariant(), QString::fromUtf8(e.list)});
    }
    content.database("Grammar");
    make<GrammarDocumentFrame>();
    // With no document anywhere, the first entry is selected and expanded one level only, and
    // nothing is loaded.
    EXPECT_EQ(tree->currentIndex(), entry("第一单元"));
    EXPECT_TRUE(tree->isExpanded(entry("第一单元")));
    EXPECT_FALSE(tree->isExpanded(entry("第1课")));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(DocumentFrameTest, ADocumentEntryShowsItsDocumentFromTheTop) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    tree->expandAll();
    clickEntry("名词句");
    EXPECT_TRUE(shown().startsWith("RTF one"));
    EXPECT_EQ(scrolled(), 0);
    // Scrolling the first document down first shows that opening a second document resets the
    // position to 0, rather than keeping it.
    scrollDown();
    clickEntry("助词");
    EXPECT_TRUE(shown().startsWith("RTF two"));
    EXPECT_EQ(scrolled(), 0);
    clickEntry("敬语的种类");  // level 3
    EXPECT_EQ(shown(), "deep");
}

TEST_F(DocumentFrameTest, ChapterEntriesKeepTheDocumentAndScrollItToTheTop) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    tree->expandAll();
    clickEntry("名词句");
    // Each pass scrolls down before clicking, so the check for 0 proves that the chapter click
    // scrolled the kept document back to the top.
    for (const char* chapter : {"第1课", "第一单元"}) {  // "第1课" has a document of its title: not opened
        SCOPED_TRACE(chapter);
        scrollDown();
        clickEntry(chapter);
        EXPECT_TRUE(shown().startsWith("RTF one"));
        EXPECT_EQ(scrolled(), 0);
    }
}

TEST_F(DocumentFrameTest, ATitleWithoutDocumentLeavesTheViewerEmptyWithoutABox) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    tree->expandAll();
    clickEntry("名词句");
    clickEntry("无文档的标题");
    EXPECT_TRUE(shown().isEmpty());
    // An empty title clears the viewer without raising any message box through `prompts`.
    EXPECT_TRUE(prompts.boxes.empty());
}

// Sequence: clicking "助词" shows "RTF two". Setting the current entry and pressing Down moves to
// "名词句" but still shows "RTF two". Return opens "RTF one". Down moves to "疑问句" with "RTF one"
// kept. Enter opens the HTML document.
TEST_F(DocumentFrameTest, EnterOpensTheEntryButArrowKeysOnlyMove) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    tree->expandAll();
    clickEntry("助词");
    tree->setFocus();
    tree->setCurrentIndex(entry("第1课"));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_EQ(tree->currentIndex(), entry("名词句"));
    EXPECT_TRUE(shown().startsWith("RTF two"));  // the arrow opened nothing
    QTest::keyClick(tree, Qt::Key_Return);
    EXPECT_TRUE(shown().startsWith("RTF one"));
    QTest::keyClick(tree, Qt::Key_Down);
    EXPECT_TRUE(shown().startsWith("RTF one"));
    QTest::keyClick(tree, Qt::Key_Enter);
    EXPECT_TRUE(shown().startsWith("HTML start"));
}

// Collapsing keeps open only the way to the current entry, plus one level below it, and the entry
// stays inside the viewport; `sSpeedButton3` then expands everything again.
TEST_F(DocumentFrameTest, CollapseKeepsADeepSelectionVisible) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    tree->expandAll();
    tree->setCurrentIndex(entry("敬语"));  // level 2, with a child
    frame->findChild<QToolButton*>("sSpeedButton1")->click();
    EXPECT_FALSE(tree->isExpanded(entry("第一单元")));
    EXPECT_TRUE(tree->isExpanded(entry("第二单元")));
    EXPECT_TRUE(tree->isExpanded(entry("第3课")));
    EXPECT_TRUE(tree->isExpanded(entry("敬语")));  // opened one level
    EXPECT_TRUE(tree->viewport()->rect().intersects(tree->visualRect(entry("敬语"))));
    frame->findChild<QToolButton*>("sSpeedButton3")->click();
    EXPECT_TRUE(tree->isExpanded(entry("第一单元")));
    EXPECT_TRUE(tree->isExpanded(entry("第2课")));
}

// `processEvents` lets the layout settle before the widths are read. Hidden, the viewer's width is
// the frame width less `FoldingBar::kWidth`. Only a click inside `hotSpotRect` restores the
// contents and the viewer's first width.
TEST_F(DocumentFrameTest, HideGivesTheViewerTheWidthAndTheHotSpotBringsTheContentsBack) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    const int narrow = viewer->width();
    frame->findChild<QToolButton*>("sSpeedButton2")->click();
    QApplication::processEvents();
    EXPECT_FALSE(frame->contentsShown());
    EXPECT_EQ(viewer->width(), frame->width() - FoldingBar::kWidth);
    EXPECT_GT(viewer->width(), narrow);
    FoldingBar* bar = frame->foldingBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(3, 2));  // beside the hot spot: nothing
    EXPECT_FALSE(frame->contentsShown());
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->hotSpotRect().center());
    QApplication::processEvents();
    EXPECT_TRUE(frame->contentsShown());
    EXPECT_EQ(viewer->width(), narrow);
}

// The signal is emitted directly, as a click on a link would do. The two file links change neither
// the text nor the scroll position, while "#far" scrolls down to its anchor.
TEST_F(DocumentFrameTest, HtmlLinksDoNotReplaceTheDocumentButAnchorsAreFollowed) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    tree->expandAll();
    clickEntry("疑问句");
    const QString html = shown();
    for (const char* link : {"http://example.com/other.html", "other.html"}) {
        emit viewer->anchorClicked(QUrl(QString::fromLatin1(link)));
        EXPECT_EQ(shown(), html) << link;
        EXPECT_EQ(scrolled(), 0) << link;
    }
    emit viewer->anchorClicked(QUrl(QStringLiteral("#far")));
    EXPECT_EQ(shown(), html);
    EXPECT_GT(scrolled(), 0);
}

TEST_F(DocumentFrameTest, PicturesAndSkinColours) {
    fill("VeloraCJ_TV", "VeloraCJ_Data");
    make<GrammarDocumentFrame>();
    // Renders an entry's decoration icon at 16 pixels in the given mode, so the tests can compare
    // pictures as images.
    const auto picture = [&](const char* text, QIcon::Mode mode) {
        return entry(text).data(Qt::DecorationRole).value<QIcon>().pixmap(16, mode).toImage();
    };
    // The first entry's picture stays when selected; other chapters change to the selected picture.
    EXPECT_EQ(picture("第一单元", QIcon::Normal), picture("第一单元", QIcon::Selected));
    EXPECT_NE(picture("第二单元", QIcon::Normal), picture("第二单元", QIcon::Selected));
    EXPECT_NE(picture("第一单元", QIcon::Normal), picture("第二单元", QIcon::Normal));
    EXPECT_EQ(picture("第二单元", QIcon::Selected), picture("名词句", QIcon::Selected));
    EXPECT_NE(picture("第二单元", QIcon::Normal), picture("名词句", QIcon::Normal));
    // The folding bar's gradient follows the skin's border colour, both at start and after
    // `skin.apply(2)` followed by `skinChanged`.
    EXPECT_EQ(frame->foldingBar()->gradientStart(), skin.borderColor());
    skin.apply(2);
    frame->skinChanged();
    EXPECT_EQ(frame->foldingBar()->gradientStart(), skin.borderColor());
}

// An empty tree has no rows, and pressing collapse on it still leaves the viewer empty.
TEST_F(DocumentFrameTest, AnEmptyTreeStartsWithNothing) {
    content.database("Grammar");
    make<GrammarDocumentFrame>();
    EXPECT_EQ(tree->model()->rowCount(), 0);
    frame->findChild<QToolButton*>("sSpeedButton1")->click();
    EXPECT_TRUE(shown().isEmpty());
}

}  // namespace
}  // namespace yx::test
