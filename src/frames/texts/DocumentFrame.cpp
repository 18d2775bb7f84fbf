/*
 * Builds and runs the document viewer: a side panel holding a button strip and a contents tree, a
 * folding bar, and a rich-text viewer. setUp must run after construction. It colours the folding
 * bar, fills the tree from the store's entry list for this frame's document set, selects the first
 * entry with a document, collapses or expands the tree by the start mode, and opens that entry.
 * Clicks, and Enter through the event filter, go to openEntry, which looks up a document by the
 * entry's title only at depth two or more. Links inside a document go through followLink.
 */
#include "frames/texts/DocumentFrame.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTextBrowser>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <cmath>
#include <functional>
#include <map>

#include "frames/common/FrameServices.h"
#include "ui/FoldingBar.h"
#include "ui/RichText.h"
#include "ui/Skin.h"

namespace yx {
namespace {

constexpr int kPictureSize = 16;
constexpr int kButtonSize = 22;

// The tree's pictures: 0 a closed book (top-level chapters), 1 the pointer of the selected entry, 2 the
// first entry's star; a green book for the sections below a chapter and a page for a document entry.
enum class TreePicture { Book, Selected, First, Section, Page };

// Draws one of the five pictures on a transparent 16×16 pixmap. Book and Section share one shape
// and differ only in colour. The half-pixel offsets put the 1-pixel pen lines on whole pixels.
QPixmap treePicture(TreePicture picture) {
    QPixmap pixmap(kPictureSize, kPictureSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
        case TreePicture::Book:
        case TreePicture::Section:
            p.setPen(QPen(picture == TreePicture::Book ? QColor(40, 70, 120) : QColor(40, 110, 60), 1));
            p.setBrush(picture == TreePicture::Book ? QColor(70, 120, 190) : QColor(80, 165, 100));
            p.drawRoundedRect(QRectF(2.5, 1.5, 11, 13), 1.5, 1.5);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(4.5, 3.5, 7, 2));
            break;
        case TreePicture::Selected: {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(220, 90, 40));
            QPainterPath arrow;
            arrow.moveTo(3, 2);
            arrow.lineTo(14, 8);
            arrow.lineTo(3, 14);
            arrow.closeSubpath();
            p.drawPath(arrow);
            break;
        }
        // The star takes ten points that alternate between radius 7 and radius 3, stepping π/5
        // from straight up. The first point is (8, 8.5 − 7) = (8, 1.5), and the second lies 36°
        // clockwise at radius 3.
        case TreePicture::First: {
            p.setPen(QPen(QColor(170, 110, 0), 1));
            p.setBrush(QColor(250, 190, 40));
            QPainterPath star;
            for (int i = 0; i < 10; ++i) {
                const double r = (i % 2 == 0) ? 7.0 : 3.0;
                const double a = -M_PI / 2 + i * M_PI / 5;
                const QPointF point(8 + r * std::cos(a), 8.5 + r * std::sin(a));
                i == 0 ? star.moveTo(point) : star.lineTo(point);
            }
            star.closeSubpath();
            p.drawPath(star);
            break;
        }
        case TreePicture::Page:
            p.setPen(QPen(QColor(110, 110, 110), 1));
            p.setBrush(Qt::white);
            p.drawRect(QRectF(3.5, 1.5, 9, 13));
            p.setPen(QPen(QColor(150, 150, 150), 1));
            // Draws three text lines on the page, at y = 5, 8 and 11.
            for (int y = 5; y <= 11; y += 3)
                p.drawLine(QPointF(5.5, y + 0.5), QPointF(10.5, y + 0.5));
            break;
    }
    return pixmap;
}

// An icon with `normal` and, when selected, `selected`.
QIcon treeIcon(TreePicture normal, TreePicture selected) {
    // The Selected mode makes the view paint the second picture while the entry is selected, so
    // every entry shows the pointer then.
    QIcon icon;
    icon.addPixmap(treePicture(normal), QIcon::Normal);
    icon.addPixmap(treePicture(selected), QIcon::Selected);
    return icon;
}

// True when `key` is `ancestor` or lies below it through `parents`.
bool descendsFrom(qint64 key, qint64 ancestor, const std::map<qint64, qint64>& parents) {
    // A parent chain without a loop reaches an entry with no parent within parents.size() steps.
    // If the walk survives one more step, the chain must be looping. Example: with parents {1→2,
    // 2→1}, descendsFrom(1, 3, parents) visits 1, 2, 1 and then stops, returning true.
    for (std::size_t steps = 0; steps <= parents.size(); ++steps) {
        if (key == ancestor)
            return true;
        const auto it = parents.find(key);
        if (it == parents.end())
            return false;
        key = it->second;
    }
    return true;  // a loop of parents
}

QToolButton* stripButton(QWidget* parent, const char* name, const QString& hint,
                         QStyle::StandardPixmap icon) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(kButtonSize, kButtonSize);
    button->setToolTip(hint);
    // Takes the icon from the parent's style, so the parent must not be null.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

}  // namespace

DocumentFrame::DocumentFrame(FrameServices& services, DocumentSet documents, TreeStart start, QWidget* parent)
    : LearningFrame(parent), services_(services), documents_(documents), start_(start) {
    setFont(Skin::chineseFont(16));
    // Only the widgets are built here. The tree stays empty until setUp calls loadTree.
    buildFrame();
}

DocumentFrame::~DocumentFrame() = default;

void DocumentFrame::buildFrame() {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    contentsPanel_ = new QWidget(this);
    contentsPanel_->setObjectName(QStringLiteral("pnlGroupBar"));
    // The panel and the folding bar together take kPanelWidth.
    contentsPanel_->setFixedWidth(kPanelWidth - FoldingBar::kWidth);
    auto* panelLayout = new QVBoxLayout(contentsPanel_);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    panelLayout->addWidget(buildButtonStrip());

    // The model is owned by the frame, not by the tree view.
    model_ = new QStandardItemModel(this);
    contentsTree_ = new QTreeView(contentsPanel_);
    contentsTree_->setObjectName(QStringLiteral("DocDirectoryTreeView1"));
    contentsTree_->setModel(model_);
    contentsTree_->setHeaderHidden(true);
    contentsTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    contentsTree_->setIndentation(19);
    // A delay of −1 turns off the expanding of entries while something is dragged over them.
    contentsTree_->setAutoExpandDelay(-1);
    contentsTree_->setExpandsOnDoubleClick(true);
    contentsTree_->setIconSize(QSize(kPictureSize, kPictureSize));
    contentsTree_->setFont(Skin::chineseFont(14));
    contentsTree_->setTextElideMode(Qt::ElideRight);
    // The filter lets Enter open the current entry. Clicks reach openEntry through the connection
    // below, and arrow keys only move the selection.
    contentsTree_->installEventFilter(this);
    connect(contentsTree_, &QTreeView::clicked, this, &DocumentFrame::openEntry);
    panelLayout->addWidget(contentsTree_, 1);
    layout->addWidget(contentsPanel_);

    foldingBar_ = new FoldingBar(this);
    foldingBar_->setObjectName(QStringLiteral("pnlGroupBarSizer"));
    // The hot spot toggles the panel, bringing it back after "隐藏" has hidden it.
    connect(foldingBar_, &FoldingBar::hotSpotClicked, this,
            [this] { contentsShown() ? hideContents() : showContents(); });
    layout->addWidget(foldingBar_);

    documentView_ = new QTextBrowser(this);
    documentView_->setObjectName(QStringLiteral("DBRichView1"));
    // With link opening off, a clicked link does not navigate the viewer. It is only passed to
    // followLink through anchorClicked.
    documentView_->setOpenLinks(false);
    documentView_->document()->setDefaultFont(Skin::chineseFont(16));
    connect(documentView_, &QTextBrowser::anchorClicked, this, &DocumentFrame::followLink);
    layout->addWidget(documentView_, 1);
}

QWidget* DocumentFrame::buildButtonStrip() {
    auto* strip = new QWidget(contentsPanel_);
    strip->setObjectName(QStringLiteral("sPanel5"));
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(2);
    auto* collapse = stripButton(strip, "sSpeedButton1", QStringLiteral("收起目录"), QStyle::SP_ArrowUp);
    auto* expand = stripButton(strip, "sSpeedButton3", QStringLiteral("展开目录"), QStyle::SP_ArrowDown);
    auto* hide = stripButton(strip, "sSpeedButton2", QStringLiteral("隐藏"), QStyle::SP_ArrowLeft);
    connect(collapse, &QToolButton::clicked, this, &DocumentFrame::collapseContents);
    connect(expand, &QToolButton::clicked, this, &DocumentFrame::expandContents);
    connect(hide, &QToolButton::clicked, this, &DocumentFrame::hideContents);
    row->addWidget(collapse);
    row->addWidget(expand);
    row->addStretch(1);
    row->addWidget(hide);
    return strip;
}

void DocumentFrame::setUp() {
    // Colours the folding bar before anything is shown.
    skinChanged();
    loadTree();
    // With no entries, nothing is selected or opened.
    if (model_->rowCount() == 0)
        return;
    const QModelIndex firstDocument = firstDocumentEntry();
    // Falls back to the first top-level entry when no title names a document. openEntry then
    // changes nothing in the viewer, because that entry is at level 0.
    contentsTree_->setCurrentIndex(firstDocument.isValid() ? firstDocument : model_->index(0, 0));
    // The current index must be set first, because collapseContents keeps only the way to it open.
    if (start_ == TreeStart::CollapsedToFirst)
        collapseContents();
    else
        expandContents();
    openEntry(contentsTree_->currentIndex());
}

QModelIndex DocumentFrame::firstDocumentEntry() const {
    // A depth-first walk in reading order. Each entry at level 2 or deeper costs one store lookup
    // by its title, until the first hit.
    std::function<QModelIndex(const QModelIndex&, int)> search = [&](const QModelIndex& parent,
                                                                     int level) -> QModelIndex {
        for (int row = 0; row < model_->rowCount(parent); ++row) {
            const QModelIndex index = model_->index(row, 0, parent);
            if (level >= 2 && services_.store.document(documents_, index.data(Qt::DisplayRole).toString()))
                return index;
            if (const QModelIndex below = search(index, level + 1); below.isValid())
                return below;
        }
        return {};
    };
    return search({}, 0);
}

void DocumentFrame::skinChanged() {
    const QColor border = services_.app.skin.borderColor();
    // QColor::lighter(135) raises the border's value by 35%, and darker(140) divides it by 1.4.
    foldingBar_->setColours(border, border.lighter(135), border.darker(140));
}

void DocumentFrame::loadTree() {
    // Clearing the model deletes the items of any earlier load.
    model_->clear();
    const std::vector<DocumentTreeEntry> entries = services_.store.documentTree(documents_);
    std::map<qint64, QStandardItem*> items;
    std::map<qint64, qint64> parents;
    std::vector<std::pair<qint64, QStandardItem*>> order;
    // The first pass creates one item per distinct key and records parents. A parent field of 0
    // means the entry has no parent. Every item goes into exactly one place in the second pass, so
    // the model ends up owning all of them.
    for (const DocumentTreeEntry& entry : entries) {
        if (items.contains(entry.key))
            continue;  // a repeated key names the entry already read
        auto* item = new QStandardItem(entry.list);
        item->setToolTip(entry.list);
        item->setEditable(false);
        items[entry.key] = item;
        order.emplace_back(entry.key, item);
        if (entry.parent != 0)
            parents[entry.key] = entry.parent;
    }
    // The second pass attaches items in the order the store listed them. A child can come before
    // its parent in the list and still land under it, and siblings keep their listed order.
    for (const auto& [key, item] : order) {
        const auto parent = parents.find(key);
        const auto parentItem = parent == parents.end() ? items.end() : items.find(parent->second);
        // An entry whose parent is missing, or would make a loop, stands at the top level.
        if (parentItem == items.end() || descendsFrom(parent->second, key, parents))
            model_->appendRow(item);
        else
            parentItem->second->appendRow(item);
    }
    applyPictures();
}

void DocumentFrame::applyPictures() {
    const QIcon chapter = treeIcon(TreePicture::Book, TreePicture::Selected);
    const QIcon section = treeIcon(TreePicture::Section, TreePicture::Selected);
    const QIcon document = treeIcon(TreePicture::Page, TreePicture::Selected);
    const QIcon first = treeIcon(TreePicture::First, TreePicture::First);
    std::function<void(QStandardItem*, int)> apply = [&](QStandardItem* item, int level) {
        // Level 0 gets the book, level 1 the green book, and every deeper level the page.
        item->setIcon(level == 0 ? chapter : level == 1 ? section : document);
        for (int row = 0; row < item->rowCount(); ++row)
            apply(item->child(row), level + 1);
    };
    for (int row = 0; row < model_->rowCount(); ++row)
        apply(model_->item(row), 0);
    // The first top-level entry's book is replaced by the star, in both modes, so it keeps the
    // star even when selected.
    if (model_->rowCount() > 0)
        model_->item(0)->setIcon(first);
}

int DocumentFrame::levelOf(const QModelIndex& index) {
    int level = 0;
    // Counts the valid ancestors. An entry under a top-level entry gets 1.
    for (QModelIndex i = index.parent(); i.isValid(); i = i.parent())
        ++level;
    return level;
}

void DocumentFrame::openEntry(const QModelIndex& index) {
    if (!index.isValid())
        return;
    if (levelOf(index) >= 2) {
        // The lookup uses the shown title, so two entries with the same title open the same
        // document.
        const std::optional<QByteArray> document =
            services_.store.document(documents_, index.data(Qt::DisplayRole).toString());
        if (document)
            showRichText(*documentView_, *document);
        else
            documentView_->clear();
    }
    // The viewer returns to its top even when the entry is a chapter and the text is unchanged.
    documentView_->verticalScrollBar()->setValue(0);
}

void DocumentFrame::collapseContents() {
    // Collapses the whole tree, then reopens the selected entry's ancestors from its parent
    // upward, so the entry stays visible. The entry itself is opened so that its children show.
    contentsTree_->collapseAll();
    const QModelIndex selected = contentsTree_->currentIndex();
    for (QModelIndex i = selected.parent(); i.isValid(); i = i.parent())
        contentsTree_->expand(i);
    if (selected.isValid()) {
        contentsTree_->expand(selected);
        contentsTree_->scrollTo(selected);
    }
    // Moves the focus to the tree so the arrow keys and Enter act on it at once.
    contentsTree_->setFocus();
}

void DocumentFrame::expandContents() {
    contentsTree_->expandAll();
    contentsTree_->setFocus();
}

void DocumentFrame::hideContents() {
    // The folding bar stays visible, which keeps its hot spot usable.
    contentsPanel_->hide();
}

void DocumentFrame::showContents() {
    contentsPanel_->show();
}

bool DocumentFrame::contentsShown() const {
    return !contentsPanel_->isHidden();
}

void DocumentFrame::followLink(const QUrl& url) {
    // Only anchors within the document are followed; a link elsewhere would replace the document.
    if (url.scheme().isEmpty() && url.path().isEmpty() && url.hasFragment())
        documentView_->scrollToAnchor(url.fragment());
}

bool DocumentFrame::eventFilter(QObject* watched, QEvent* event) {
    if (watched == contentsTree_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true stops the tree from handling Enter itself. Other keys, the arrows among
        // them, reach the tree unchanged.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            openEntry(contentsTree_->currentIndex());
            return true;
        }
    }
    return LearningFrame::eventFilter(watched, event);
}

GrammarDocumentFrame::GrammarDocumentFrame(FrameServices& services, QWidget* parent)
    : DocumentFrame(services, DocumentSet::VeloraCJ, TreeStart::CollapsedToFirst, parent) {}

PronunciationDocumentFrame::PronunciationDocumentFrame(FrameServices& services, QWidget* parent)
    : DocumentFrame(services, DocumentSet::Introduction, TreeStart::Expanded, parent) {}

}  // namespace yx
