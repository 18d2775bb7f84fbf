/*
 * Runs TOutDirForm, a folder-picking dialog built from the generated Ui::TOutDirForm form: a
 * folder tree, an OK button, a cancel button and a new-folder button. showFor points the tree
 * through FormShow, centres the dialog over the given widget and gives the tree the focus. OK
 * emits folderChosen with the selected path and then accepts. OK is enabled exactly while the
 * tree's selected path is non-empty: the selectedPathChanged connection keeps it so, and FormShow
 * checks it again on each showing.
 */
#include "app/OutDirForm.h"

#include <QPushButton>

#include "core/OutputFolder.h"
#include "core/Prompts.h"
#include "ui/FolderTree.h"
#include "ui/Placement.h"
#include "ui/Skin.h"
#include "ui_OutDirForm.h"

namespace yx {

TOutDirForm::TOutDirForm(Prompts& prompts, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TOutDirForm>()), prompts_(prompts) {
    ui_->setupUi(this);
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    ui_->sShellTreeView1->setFont(Skin::chineseFont(14));
    ui_->sBitBtn1->setEnabled(false);
    connect(ui_->sShellTreeView1, &FolderTree::selectedPathChanged, this,
            [this](const QString& path) { ui_->sBitBtn1->setEnabled(!path.isEmpty()); });
    connect(ui_->sBitBtn1, &QPushButton::clicked, this, &TOutDirForm::chooseSelected);
    connect(ui_->sBitBtn2, &QPushButton::clicked, this, &TOutDirForm::reject);
    connect(ui_->sBitBtn3, &QPushButton::clicked, this, &TOutDirForm::createFolder);
}

TOutDirForm::~TOutDirForm() = default;

FolderTree* TOutDirForm::sShellTreeView1() const {
    return ui_->sShellTreeView1;
}

void TOutDirForm::showFor(const QString& folder, QWidget* centreOn) {
    FormShow(folder);
    showCentredOver(this, centreOn);
    ui_->sShellTreeView1->setFocus();
}

void TOutDirForm::FormShow(const QString& folder) {
    // A folder that cannot be made leaves the tree where it was; nothing is reported.
    const QString path = expandHomeFolder(folder);
    // Only a path that is absolute once "~" is expanded is tried, and the tree moves only after
    // its last level exists or could be made.
    if (path.startsWith(QLatin1Char('/')) && FolderTree::createMissingLastLevel(path))
        ui_->sShellTreeView1->setCurrentPath(path);
    // The button is set from the tree's selection whether or not the tree moved.
    ui_->sBitBtn1->setEnabled(!ui_->sShellTreeView1->selectedPath().isEmpty());
}

void TOutDirForm::chooseSelected() {
    const QString path = ui_->sShellTreeView1->selectedPath();
    // Without a selection nothing is emitted and the dialog stays open.
    if (path.isEmpty())
        return;
    emit folderChosen(path);
    accept();
}

void TOutDirForm::createFolder() {
    // An empty string from createNewFolder means success; any other text is shown as an error.
    const QString error = ui_->sShellTreeView1->createNewFolder();
    if (!error.isEmpty())
        prompts_.error(error);
}

}  // namespace yx
