#pragma once
// FolderTree: a tree of the computer's folders for choosing where files go (the output folder of the
// settings, the MP3 export). It shows folders only, leaves hidden ones out, and starts at the root "/".
// It can point itself at a folder (opening the way down to it), create a new folder "新建文件夹N" inside the
// selected one and start renaming it in place, and create a folder's missing last level.
//
//   FolderTree tree(parent);
//   FolderTree::createMissingLastLevel(path);   // before pointing at a folder that may not exist yet
//   tree.setCurrentPath(path);
//   connect(&tree, &FolderTree::selectedPathChanged, …);   // e.g. enable OK only with a folder selected
//   if (auto error = tree.createNewFolder(); !error.isEmpty()) prompts.error(error);
//   tree.selectedPath();

#include <QString>
#include <QTreeView>

class QFileSystemModel;

namespace yx {

class FolderTree : public QTreeView {
    Q_OBJECT
public:
    // The name of the new folders, followed by the first free number.
    static constexpr const char* kNewFolderName = "新建文件夹";

    explicit FolderTree(QWidget* parent = nullptr);

    // The selected folder's full path; empty when none is selected.
    QString selectedPath() const;
    // Selects the folder at `path` (an absolute path), opening its parents, and scrolls it into view; as the
    // folders on the way down are read (the model reads them on a thread of its own), it is kept in view
    // until another folder is selected or a folder is opened or closed. False, with the tree left as it was,
    // when there is no such folder.
    bool setCurrentPath(const QString& path);

    // Creates "新建文件夹N" inside the selected folder, N the smallest number from 1 on for which no entry of
    // that name exists (a file or a link pointing nowhere counts as one), selects it and starts renaming it.
    // Returns the error text "文件夹 <path> 不能创建！" when it could not be made (the tree is then
    // unchanged), or an empty text.
    QString createNewFolder();
    // The path createNewFolder would create inside `parent`.
    static QString newFolderPath(const QString& parent);

    // Creates the folder at `path` when it is missing and its parent exists (only the last level). True when
    // the folder exists afterwards.
    static bool createMissingLastLevel(const QString& path);

    QFileSystemModel* fileSystem() const { return model_; }

signals:
    // The selection changed; `path` is empty when nothing is selected.
    void selectedPathChanged(const QString& path);

private:
    // The rows under `changed` came or moved: when it is on the way down to the folder setCurrentPath
    // selected (or is the root), that folder is scrolled into view again.
    void keepSetFolderInView(const QModelIndex& changed);

    QFileSystemModel* model_;
    QString setPath_;  // the folder setCurrentPath selected, while it stays selected
};

}  // namespace yx
