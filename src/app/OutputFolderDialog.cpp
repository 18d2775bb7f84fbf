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
    : QDialog(parent), ui_(std::make_unique<Ui::OutputFolderDialog>()), prompts_(prompts) {
    ui_->setupUi(this);
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    ui_->sShellTreeView1->setFont(Skin::chineseFont(14));
    ui_->sBitBtn1->setEnabled(false);
    connect(ui_->sShellTreeView1, &FolderTree::selectedPathChanged, this,
            [this](const QString& path) { ui_->sBitBtn1->setEnabled(!path.isEmpty()); });
    connect(ui_->sBitBtn1, &QPushButton::clicked, this, &OutputFolderDialog::chooseSelected);
    connect(ui_->sBitBtn2, &QPushButton::clicked, this, &OutputFolderDialog::reject);
    connect(ui_->sBitBtn3, &QPushButton::clicked, this, &OutputFolderDialog::createFolder);
}

OutputFolderDialog::~OutputFolderDialog() = default;

FolderTree* OutputFolderDialog::sShellTreeView1() const {
    return ui_->sShellTreeView1;
}

void OutputFolderDialog::showFor(const QString& folder, QWidget* centreOn) {
    FormShow(folder);
    showCentredOver(this, centreOn);
    ui_->sShellTreeView1->setFocus();
}

void OutputFolderDialog::FormShow(const QString& folder) {
    // A folder that cannot be made leaves the tree where it was; nothing is reported.
    const QString path = expandHomeFolder(folder);
    if (path.startsWith(QLatin1Char('/')) && FolderTree::createMissingLastLevel(path))
        ui_->sShellTreeView1->setCurrentPath(path);
    ui_->sBitBtn1->setEnabled(!ui_->sShellTreeView1->selectedPath().isEmpty());
}

void OutputFolderDialog::chooseSelected() {
    const QString path = ui_->sShellTreeView1->selectedPath();
    if (path.isEmpty())
        return;
    emit folderChosen(path);
    accept();
}

void OutputFolderDialog::createFolder() {
    const QString error = ui_->sShellTreeView1->createNewFolder();
    if (!error.isEmpty())
        prompts_.error(error);
}

}  // namespace yx
