/*
 * Shows the file system as a one-column tree of folders, without a header, over a QFileSystemModel
 * rooted at "/". setCurrentPath remembers the chosen folder in setPath_. The model fills in and
 * sorts rows on its own after the selection, so the rowsInserted and layoutChanged handlers call
 * keepSetFolderInView to centre it again. Any other selection, or an expand or collapse, clears
 * setPath_ and stops that.
 */
#include "ui/FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

namespace yx {

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this)) {
    // Without Files only folders are listed, and without Hidden hidden folders are left out.
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(false);  // renaming in place
    model_->setRootPath(QStringLiteral("/"));
    setModel(model_);
    // Only the name column stays; the model's other columns are hidden.
    for (int column = 1; column < model_->columnCount(); ++column)
        hideColumn(column);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAnimated(false);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        const QString path = selectedPath();
        // A selection that moves off the set folder stops the keeping in view.
        if (path != setPath_)
            setPath_.clear();
        emit selectedPathChanged(path);
    });
    // Once the learner opens or closes a folder, the view is theirs.
    connect(this, &QTreeView::expanded, this, [this] { setPath_.clear(); });
    connect(this, &QTreeView::collapsed, this, [this] { setPath_.clear(); });
    // Rows of the folders on the way down arrive, and are sorted, after the selection.
    connect(model_, &QFileSystemModel::rowsInserted, this,
            [this](const QModelIndex& parent) { keepSetFolderInView(parent); });
    connect(model_, &QFileSystemModel::layoutChanged, this,
            [this](const QList<QPersistentModelIndex>& parents) {
                if (parents.isEmpty())
                    keepSetFolderInView(QModelIndex());
                for (const QPersistentModelIndex& parent : parents)
                    keepSetFolderInView(parent);
            });
}

void FolderTree::keepSetFolderInView(const QModelIndex& changed) {
    if (setPath_.isEmpty())
        return;
    const QString folder = changed.isValid() ? model_->filePath(changed) : QString();
    // The change counts when its parent is the root, the set folder itself, or a folder above it.
    // For "/a/b", changes under "/a" centre it again, but the trailing slash keeps changes under
    // "/ab" from matching.
    if (folder.isEmpty() || folder == QStringLiteral("/") || setPath_ == folder ||
        setPath_.startsWith(folder + QLatin1Char('/')))
        scrollTo(currentIndex(), QAbstractItemView::PositionAtCenter);
}

QString FolderTree::selectedPath() const {
    const QModelIndex index = currentIndex();
    return index.isValid() ? model_->filePath(index) : QString();
}

bool FolderTree::setCurrentPath(const QString& path) {
    if (!QFileInfo(path).isDir())
        return false;
    const QModelIndex index = model_->index(QDir::cleanPath(path));
    if (!index.isValid())
        return false;
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        expand(parent);
    setPath_ = model_->filePath(index);
    // setPath_ is set before the selection moves, so the currentChanged handler finds the paths
    // equal and keeps it.
    setCurrentIndex(index);
    scrollTo(index, QAbstractItemView::PositionAtCenter);
    return true;
}

QString FolderTree::newFolderPath(const QString& parent) {
    const QDir folder(parent);
    for (int n = 1;; ++n) {
        // With "新建文件夹1" and "新建文件夹2" taken, the loop returns the path ending in "新建文件夹3".
        const QString path = folder.filePath(QString::fromUtf8(kNewFolderName) + QString::number(n));
        const QFileInfo entry(path);
        // exists() follows a link and is false for one pointing nowhere; isSymLink still counts
        // such an entry as taken.
        if (!entry.exists() && !entry.isSymLink())
            return path;
    }
}

QString FolderTree::createNewFolder() {
    const QModelIndex parent = currentIndex();
    const QString base = selectedPath();
    if (base.isEmpty())
        return {};
    const QString path = newFolderPath(base);
    // Creating through the model gives the new row an index at once, so it can be selected and
    // edited.
    const QModelIndex created = model_->mkdir(parent, QFileInfo(path).fileName());
    if (!created.isValid())
        return QStringLiteral("文件夹 %1 不能创建！").arg(path);
    expand(parent);
    setCurrentIndex(created);
    scrollTo(created);
    setFocus();
    // model_ is not read-only, so the name typed in this editor renames the folder on disk.
    edit(created);
    return {};
}

bool FolderTree::createMissingLastLevel(const QString& path) {
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    // QDir::mkdir creates one level only, so the parent must already be a folder.
    return QFileInfo(folder.absolutePath()).isDir() && QDir().mkdir(path);
}

}  // namespace yx
