#include "app/SettingsDialog.h"

#include <QAction>
#include <QPushButton>
#include <QStyle>

#include "app/OutputFolderDialog.h"
#include "audio/SoundPlay.h"
#include "core/ConfigIni.h"
#include "core/Deltree.h"
#include "core/OutputFolder.h"
#include "frames/common/FrameServices.h"
#include "frames/common/SettingControls.h"
#include "ui/Placement.h"
#include "ui/Skin.h"
#include "ui_SettingsDialog.h"

namespace yx {

SettingsDialog::SettingsDialog(FrameServices& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::SettingsDialog>()), services_(services) {
    ui_->setupUi(this);
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    outDirForm_ = new OutputFolderDialog(services.app.prompts, this);

    ui_->sSpeedButton1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    QAction* folderButton = ui_->sComboEdit1->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                        QLineEdit::TrailingPosition);
    folderButton->setObjectName(QStringLiteral("sComboEdit1Button"));
    folderButton->setToolTip(QStringLiteral("选择文件夹"));

    connect(ui_->sSpeedButton1, &QToolButton::clicked, this, &SettingsDialog::previewTempo);
    connect(folderButton, &QAction::triggered, this, &SettingsDialog::chooseFolder);
    connect(ui_->sTrackBar1, &QSlider::sliderMoved, this, &SettingsDialog::showTempoTip);
    connect(ui_->sBitBtn1, &QPushButton::clicked, this, &SettingsDialog::accept);
    connect(ui_->sBitBtn2, &QPushButton::clicked, this, &SettingsDialog::reject);
    connect(outDirForm_, &OutputFolderDialog::folderChosen, ui_->sComboEdit1, &QLineEdit::setText);
    connect(&services_.sound, &SoundPlay::soundDone, this, [this](int player) {
        if (player == SoundPlay::ClipPlayer)
            previewPlaying_ = false;
    });
}

SettingsDialog::~SettingsDialog() = default;

void SettingsDialog::showOver(QWidget* workArea) {
    FormShow();
    showCentredOver(this, workArea);
    activateWindow();
}

void SettingsDialog::FormShow() {
    const ConfigIni& config = services_.app.config;
    ui_->sTrackBar1->setValue(config.read(settings::System::Tempo));
    ui_->sComboEdit1->setText(readMp3OutputFolder(config));
    ui_->sCheckBox1->setChecked(config.read(settings::System::Sound_TS));
    ui_->sCheckBox2->setChecked(false);
}

void SettingsDialog::previewTempo() {
    services_.playSound(QString::fromLatin1(kPreviewSoundCode), ui_->sTrackBar1->value(), false);
    previewPlaying_ = services_.sound.isPlaying(SoundPlay::ClipPlayer);
}

void SettingsDialog::chooseFolder() {
    outDirForm_->showFor(ui_->sComboEdit1->text(), parentWidget() ? parentWidget()->window() : this);
}

void SettingsDialog::showTempoTip(int position) {
    showPositionTip(ui_->sTrackBar1, position);
}

void SettingsDialog::accept() {
    QString problem;
    const QString folder = storableOutputFolder(ui_->sComboEdit1->text(), &problem);
    if (!problem.isEmpty()) {
        services_.app.prompts.warning(problem);
        ui_->sComboEdit1->setFocus();
        return;
    }
    ConfigIni& config = services_.app.config;
    config.write(settings::System::Tempo, ui_->sTrackBar1->value());
    config.write(settings::MP3Out::OutPath, folder);
    config.write(settings::System::Sound_TS, ui_->sCheckBox1->isChecked());
    if (ui_->sCheckBox2->isChecked())
        resetSettings(config);
    QDialog::accept();
}

void SettingsDialog::done(int result) {
    // The preview stops with the dialog; a clip of automatic playback is the frame's, and stopping it would
    // leave its playback waiting for an end that never comes.
    if (previewPlaying_ && !services_.state.autoPlaying)
        services_.stopClipPlayer();
    previewPlaying_ = false;
    outDirForm_->hide();
    Deltree(services_.app.folder.path(QStringLiteral("Temp")));
    QDialog::done(result);
}

}  // namespace yx
