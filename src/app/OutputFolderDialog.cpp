/*
 * Sets up OutputFolderDialog from the .ui form and keeps pointers to the folder tree and the OK
 * button. showFor calls openOn, centres the dialog and focuses the tree. The selectedPathChanged
 * connection and openOn both keep OK enabled only while the selection is non-empty. chooseSelected
 * emits folderChosen and then accepts.
 */
#include "app/OutputFolderDialog.h"

#include <QPushButton>

#include "core/OutputFolder.h"
#include "core/Prompts.h"
#include "ui/FolderTree.h"
#include "ui/Placement.h"
#include "ui/Skin.h"
#include "ui_OutputFolderDialog.h"

namespace yx {

OutputFolderDialog::OutputFolderDialog(Prompts& prompts, QWidget* parent)
    : QDialog(parent), prompts_(prompts) {
    // The widgets of OutputFolderDialog.ui, found by their object names.
    Ui::OutputFolderDialog().setupUi(this);
    // The Ui object is a temporary that is gone after this statement, but setupUi parented the
    // widgets to the dialog, so they are reached here through findChild by object name.
    folderTree_ = findChild<FolderTree*>(QStringLiteral("sShellTreeView1"));
    okButton_ = findChild<QPushButton*>(QStringLiteral("sBitBtn1"));
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    folderTree_->setFont(Skin::chineseFont(14));
    okButton_->setEnabled(false);
    connect(folderTree_, &FolderTree::selectedPathChanged, this,
            [this](const QString& path) { okButton_->setEnabled(!path.isEmpty()); });
    connect(okButton_, &QPushButton::clicked, this, &OutputFolderDialog::chooseSelected);
    // Cancel and new-folder are only connected, so no pointer to them is kept.
    connect(findChild<QPushButton*>(QStringLiteral("sBitBtn2")), &QPushButton::clicked, this,
            &OutputFolderDialog::reject);
    connect(findChild<QPushButton*>(QStringLiteral("sBitBtn3")), &QPushButton::clicked, this,
            &OutputFolderDialog::createFolder);
}

void OutputFolderDialog::showFor(const QString& folder, QWidget* centreOn) {
    openOn(folder);
    showCentredOver(this, centreOn);
    folderTree_->setFocus();
}

void OutputFolderDialog::openOn(const QString& folder) {
    // A folder that cannot be made leaves the tree where it was; nothing is reported.
    const QString path = expandHomeFolder(folder);
    // Only an absolute path is tried, and the tree moves only when createMissingLastLevel reports
    // that the folder exists or was made.
    if (path.startsWith(QLatin1Char('/')) && FolderTree::createMissingLastLevel(path))
        folderTree_->setCurrentPath(path);
    okButton_->setEnabled(!folderTree_->selectedPath().isEmpty());
}

void OutputFolderDialog::chooseSelected() {
    const QString path = folderTree_->selectedPath();
    // An empty selection leaves the dialog open and emits nothing.
    if (path.isEmpty())
        return;
    emit folderChosen(path);
    accept();
}

void OutputFolderDialog::createFolder() {
    const QString error = folderTree_->createNewFolder();
    // A non-empty result from createNewFolder is the failure text, shown as an error.
    if (!error.isEmpty())
        prompts_.error(error);
}

}  // namespace yx
