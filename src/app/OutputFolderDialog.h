#pragma once
// OutputFolderDialog ("输出位置"): the folder tree in which the learner picks or creates the folder that
// receives exported MP3 files. It opens on the folder of the settings dialog's output field (creating that
// folder's last level when it is missing) and hands the chosen folder back through folderChosen. OK can be
// pressed only while a folder is selected. Shown application-modal, without an event loop of its own.

#include <QDialog>

class QPushButton;

namespace yx {

class FolderTree;
class Prompts;

class OutputFolderDialog : public QDialog {
    Q_OBJECT
public:
    OutputFolderDialog(Prompts& prompts, QWidget* parent = nullptr);

    // Shows the dialog on `folder` ("~" stands for the home folder), centred on `centreOn`.
    void showFor(const QString& folder, QWidget* centreOn);
    FolderTree* folderTree() const { return folderTree_; }

signals:
    void folderChosen(const QString& path);

private:
    // Opens the tree on `folder`; OK follows the selection.
    void openOn(const QString& folder);
    void chooseSelected();
    void createFolder();

    Prompts& prompts_;
    FolderTree* folderTree_ = nullptr;
    QPushButton* okButton_ = nullptr;
};

}  // namespace yx
