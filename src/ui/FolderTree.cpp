#include "ui/FolderTree.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>

namespace yx {

FolderTree::FolderTree(QWidget* parent) : QTreeView(parent), model_(new QFileSystemModel(this)) {
    model_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    model_->setReadOnly(false);  // renaming in place
    model_->setRootPath(QStringLiteral("/"));
    setModel(model_);
    for (int column = 1; column < model_->columnCount(); ++column)
        hideColumn(column);
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setAnimated(false);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { emit selectedPathChanged(selectedPath()); });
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
    setCurrentIndex(index);
    scrollTo(index);
    return true;
}

QString FolderTree::newFolderPath(const QString& parent) {
    const QDir folder(parent);
    for (int n = 1;; ++n) {
        const QString path = folder.filePath(QString::fromUtf8(kNewFolderName) + QString::number(n));
        const QFileInfo entry(path);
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
    const QModelIndex created = model_->mkdir(parent, QFileInfo(path).fileName());
    if (!created.isValid())
        return QStringLiteral("文件夹 %1 不能创建！").arg(path);
    expand(parent);
    setCurrentIndex(created);
    scrollTo(created);
    setFocus();
    edit(created);
    return {};
}

bool FolderTree::createMissingLastLevel(const QString& path) {
    const QFileInfo folder(path);
    if (folder.isDir())
        return true;
    return QFileInfo(folder.absolutePath()).isDir() && QDir().mkdir(path);
}

}  // namespace yx
