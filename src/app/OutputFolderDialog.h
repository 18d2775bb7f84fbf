#pragma once
// OutputFolderDialog ("输出位置"): the folder tree in which the learner picks or creates the folder that
// receives exported MP3 files. It opens on the folder of the settings dialog's output field (creating that
// folder's last level when it is missing) and hands the chosen folder back through folderChosen. OK can be
// pressed only while a folder is selected. Shown application-modal, without an event loop of its own.

#include <QDialog>
#include <memory>

namespace Ui {
class OutputFolderDialog;
}

namespace yx {

class FolderTree;
class Prompts;

class OutputFolderDialog : public QDialog {
    Q_OBJECT
public:
    OutputFolderDialog(Prompts& prompts, QWidget* parent = nullptr);
    ~OutputFolderDialog() override;

    // Shows the dialog on `folder` ("~" stands for the home folder), centred on `centreOn`.
    void showFor(const QString& folder, QWidget* centreOn);
    FolderTree* sShellTreeView1() const;

signals:
    void folderChosen(const QString& path);

private:
    void FormShow(const QString& folder);
    void chooseSelected();
    void createFolder();

    std::unique_ptr<Ui::OutputFolderDialog> ui_;
    Prompts& prompts_;
};

}  // namespace yx
