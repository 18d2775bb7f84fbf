#pragma once
// The document viewers: a contents tree on a folding side panel and a rich-text viewer beside it. The grammar
// notes (GrammarDocumentFrame, "GrammarFrame") and the pronunciation introduction
// (PronunciationDocumentFrame, "VoiceFrame1") are the same frame over two document sets; they differ in their
// tables and in how the tree starts (the grammar notes collapsed but for the way to the first document, the
// introduction fully expanded).
//
// Entries of levels 0 and 1 are chapters; deeper entries name documents, which open on a click or on Enter
// (moving through the tree with the arrow keys opens nothing). A document is looked up by its title and
// shown from its top; a title without a document leaves the viewer empty. The frame opens on the first
// entry that has a document, selected and shown.

#include <QIcon>
#include <QString>

#include "content/ContentStore.h"
#include "frames/common/LearningFrame.h"

class QModelIndex;
class QStandardItem;
class QStandardItemModel;
class QTextBrowser;
class QToolButton;
class QTreeView;

namespace yx {

class FoldingBar;
struct FrameServices;

class DocumentFrame : public LearningFrame {
    Q_OBJECT
public:
    static constexpr int kPanelWidth = 230;

    enum class TreeStart { CollapsedToFirst, Expanded };

    DocumentFrame(FrameServices& services, DocumentSet documents, TreeStart start, QWidget* parent = nullptr);
    ~DocumentFrame() override;

    void setUp() override;
    void skinChanged() override;

    // The tree's entry at `index` is clicked: a document entry opens its document; every entry scrolls the
    // viewer to the top.
    void openEntry(const QModelIndex& index);
    // "收起目录": the whole tree collapsed, the selected entry's ancestors and the entry itself open.
    void collapseContents();
    // "展开目录": the whole tree expanded.
    void expandContents();
    // "隐藏": the side panel folds away; the hot spot of the folding bar brings it back.
    void hideContents();
    void showContents();
    bool contentsShown() const;

    // The depth of an entry: 0 for the top level.
    static int levelOf(const QModelIndex& index);

    // The contents tree, the viewer of the open document and the folding bar beside the side panel.
    QTreeView* contentsTree() const { return contentsTree_; }
    QTextBrowser* documentView() const { return documentView_; }
    FoldingBar* foldingBar() const { return foldingBar_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFrame();
    QWidget* buildButtonStrip();
    void loadTree();
    // The first entry, in reading order, whose title names a document; invalid when none does.
    QModelIndex firstDocumentEntry() const;
    void applyPictures();
    void followLink(const QUrl& url);

    FrameServices& services_;
    DocumentSet documents_;
    TreeStart start_;
    QStandardItemModel* model_ = nullptr;
    // The side panel: the button strip over the contents tree.
    QWidget* contentsPanel_ = nullptr;
    QTreeView* contentsTree_ = nullptr;
    FoldingBar* foldingBar_ = nullptr;
    QTextBrowser* documentView_ = nullptr;
};

// the grammar notes.
class GrammarDocumentFrame : public DocumentFrame {
    Q_OBJECT
public:
    explicit GrammarDocumentFrame(FrameServices& services, QWidget* parent = nullptr);
};

// The introduction to Japanese sounds.
class PronunciationDocumentFrame : public DocumentFrame {
    Q_OBJECT
public:
    explicit PronunciationDocumentFrame(FrameServices& services, QWidget* parent = nullptr);
};

}  // namespace yx
