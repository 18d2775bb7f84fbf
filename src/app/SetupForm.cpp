/*
 * Runs TSetupForm, a settings dialog built from the generated Ui::TSetupForm: a tempo slider with
 * a preview button, an output-folder field whose folder action opens the child TOutDirForm, an
 * answer-sound box and a reset box. Each showing reloads the fields through FormShow. accept
 * checks the folder, writes the tempo, the MP3 output path and Sound_TS, and then calls
 * resetSettings when the reset box is ticked. done stops playback only while the dialog's own
 * preview still plays and no automatic playback runs, hides TOutDirForm and empties Temp.
 */
#include "app/SetupForm.h"

#include <QAction>
#include <QPushButton>
#include <QStyle>

#include "app/OutDirForm.h"
#include "audio/SoundPlay.h"
#include "core/ConfigIni.h"
#include "core/Deltree.h"
#include "core/OutputFolder.h"
#include "frames/common/FrameServices.h"
#include "frames/common/SettingControls.h"
#include "ui/Placement.h"
#include "ui/Skin.h"
#include "ui_SetupForm.h"

namespace yx {

TSetupForm::TSetupForm(FrameServices& services, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::TSetupForm>()), services_(services) {
    ui_->setupUi(this);
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // As a child of this dialog, TOutDirForm is destroyed with it; its folderChosen fills the
    // output field directly.
    outDirForm_ = new TOutDirForm(services.app.prompts, this);

    ui_->sSpeedButton1->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    QAction* folderButton = ui_->sComboEdit1->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                                        QLineEdit::TrailingPosition);
    folderButton->setObjectName(QStringLiteral("sComboEdit1Button"));
    folderButton->setToolTip(QStringLiteral("选择文件夹"));

    connect(ui_->sSpeedButton1, &QToolButton::clicked, this, &TSetupForm::previewTempo);
    connect(folderButton, &QAction::triggered, this, &TSetupForm::chooseFolder);
    connect(ui_->sTrackBar1, &QSlider::sliderMoved, this, &TSetupForm::showTempoTip);
    connect(ui_->sBitBtn1, &QPushButton::clicked, this, &TSetupForm::accept);
    connect(ui_->sBitBtn2, &QPushButton::clicked, this, &TSetupForm::reject);
    connect(outDirForm_, &TOutDirForm::folderChosen, ui_->sComboEdit1, &QLineEdit::setText);
    // Only the end of a clip on the clip player clears previewPlaying_.
    connect(&services_.sound, &SoundPlay::soundDone, this, [this](int player) {
        if (player == SoundPlay::ClipPlayer)
            previewPlaying_ = false;
    });
}

TSetupForm::~TSetupForm() = default;

void TSetupForm::showOver(QWidget* workArea) {
    FormShow();
    showCentredOver(this, workArea);
    activateWindow();
}

void TSetupForm::FormShow() {
    const ConfigIni& config = services_.app.config;
    ui_->sTrackBar1->setValue(config.read(settings::System::Tempo));
    ui_->sComboEdit1->setText(readMp3OutputFolder(config));
    ui_->sCheckBox1->setChecked(config.read(settings::System::Sound_TS));
    // The reset box starts unticked at every showing, so a reset has to be asked for each time.
    ui_->sCheckBox2->setChecked(false);
}

void TSetupForm::previewTempo() {
    services_.PlaySound(QString::fromLatin1(kPreviewSoundCode), ui_->sTrackBar1->value(), false);
    // The flag is set only if the clip player is actually playing after the call.
    previewPlaying_ = services_.sound.isPlaying(SoundPlay::ClipPlayer);
}

void TSetupForm::chooseFolder() {
    // The folder form is centred on the parent's top-level window, or on this form when there is
    // no parent.
    outDirForm_->showFor(ui_->sComboEdit1->text(), parentWidget() ? parentWidget()->window() : this);
}

void TSetupForm::showTempoTip(int position) {
    showPositionTip(ui_->sTrackBar1, position);
}

void TSetupForm::accept() {
    QString problem;
    const QString folder = storableOutputFolder(ui_->sComboEdit1->text(), &problem);
    // When the folder cannot be stored, a warning is shown, the focus returns to the field and
    // nothing is written.
    if (!problem.isEmpty()) {
        services_.app.prompts.warning(problem);
        ui_->sComboEdit1->setFocus();
        return;
    }
    ConfigIni& config = services_.app.config;
    config.write(settings::System::Tempo, ui_->sTrackBar1->value());
    config.write(settings::MP3Out::OutPath, folder);
    config.write(settings::System::Sound_TS, ui_->sCheckBox1->isChecked());
    // resetSettings runs after the three writes, so it sees a configuration that already holds
    // them.
    if (ui_->sCheckBox2->isChecked())
        resetSettings(config);
    QDialog::accept();
}

void TSetupForm::done(int result) {
    // The preview stops with the dialog; a clip of automatic playback is the frame's, and stopping it would
    // leave its playback waiting for an end that never comes.
    if (previewPlaying_ && !services_.state.AutoPlaying)
        services_.stopClipPlayer();
    previewPlaying_ = false;
    outDirForm_->hide();
    // Temp is emptied on each close, whatever the result.
    Deltree(services_.app.folder.path(QStringLiteral("Temp")));
    QDialog::done(result);
}

}  // namespace yx
