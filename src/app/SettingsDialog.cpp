/*
 * Builds and runs SettingsDialog. The constructor takes the widgets of the .ui form by object
 * name, puts a play icon on the preview button and a folder action inside the output field, and
 * creates the child OutputFolderDialog, whose folderChosen writes straight into that field. accept
 * checks the folder and writes the settings, then runs the optional reset with its review
 * question, and applies the accent switch again. previewTempo sets previewPlaying_ and the clip
 * player's soundDone clears it. done reads the flag to decide whether to stop playback.
 */
#include "app/SettingsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QToolButton>

#include "app/OutputFolderDialog.h"
#include "audio/SoundPlay.h"
#include "core/ConfigIni.h"
#include "core/Deltree.h"
#include "core/OutputFolder.h"
#include "frames/common/FrameServices.h"
#include "frames/common/SettingControls.h"
#include "ui/KanaAccentLabel.h"
#include "ui/Placement.h"
#include "ui/Skin.h"
#include "ui_SettingsDialog.h"

namespace yx {

SettingsDialog::SettingsDialog(FrameServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    // The widgets of SettingsDialog.ui, found by their object names.
    Ui::SettingsDialog().setupUi(this);
    tempoSlider_ = findChild<QSlider*>(QStringLiteral("sTrackBar1"));
    folderEdit_ = findChild<QLineEdit*>(QStringLiteral("sComboEdit1"));
    answerSoundsBox_ = findChild<QCheckBox*>(QStringLiteral("sCheckBox1"));
    resetBox_ = findChild<QCheckBox*>(QStringLiteral("sCheckBox2"));
    accentBox_ = findChild<QCheckBox*>(QStringLiteral("ShowAccentBox"));
    // The folder dialog is a child of this dialog, so it is destroyed with it.
    folderDialog_ = new OutputFolderDialog(services.app.prompts, this);
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);

    auto* previewButton = findChild<QToolButton*>(QStringLiteral("sSpeedButton1"));
    previewButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    QAction* folderButton =
        folderEdit_->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon), QLineEdit::TrailingPosition);
    folderButton->setObjectName(QStringLiteral("sComboEdit1Button"));
    folderButton->setToolTip(QStringLiteral("选择文件夹"));

    connect(previewButton, &QToolButton::clicked, this, &SettingsDialog::previewTempo);
    connect(folderButton, &QAction::triggered, this, &SettingsDialog::chooseFolder);
    connect(tempoSlider_, &QSlider::sliderMoved, this, &SettingsDialog::showTempoTip);
    connect(findChild<QPushButton*>(QStringLiteral("sBitBtn1")), &QPushButton::clicked, this,
            &SettingsDialog::accept);
    connect(findChild<QPushButton*>(QStringLiteral("sBitBtn2")), &QPushButton::clicked, this,
            &SettingsDialog::reject);
    connect(folderDialog_, &OutputFolderDialog::folderChosen, folderEdit_, &QLineEdit::setText);
    // Only an end on the clip player clears the flag; ends on other players leave it as it is.
    connect(&services_.sound, &SoundPlay::soundDone, this, [this](int player) {
        if (player == SoundPlay::ClipPlayer)
            previewPlaying_ = false;
    });
}

void SettingsDialog::showOver(QWidget* workArea) {
    loadFields();
    showCentredOver(this, workArea);
    activateWindow();
}

void SettingsDialog::loadFields() {
    const ConfigIni& config = services_.app.config;
    tempoSlider_->setValue(config.read(settings::System::Tempo));
    folderEdit_->setText(readMp3OutputFolder(config));
    answerSoundsBox_->setChecked(config.read(settings::System::SoundHints));
    accentBox_->setChecked(config.read(settings::System::ShowAccent));
    resetBox_->setChecked(false);
}

void SettingsDialog::previewTempo() {
    services_.playSound(QString::fromLatin1(kPreviewSoundCode), tempoSlider_->value(), false);
    // The flag comes from whether the clip player is playing after the call, so a call that
    // started nothing leaves done with nothing to stop.
    previewPlaying_ = services_.sound.isPlaying(SoundPlay::ClipPlayer);
}

void SettingsDialog::chooseFolder() {
    // The folder dialog is centred on the parent's top-level window, or on this dialog when it has
    // no parent.
    folderDialog_->showFor(folderEdit_->text(), parentWidget() ? parentWidget()->window() : this);
}

void SettingsDialog::showTempoTip(int position) {
    showPositionTip(tempoSlider_, position);
}

void SettingsDialog::accept() {
    QString problem;
    // storableOutputFolder returns the value to store and fills `problem` when the text cannot be
    // stored. Any problem writes nothing and keeps the dialog open with the focus back in the
    // field.
    const QString folder = storableOutputFolder(folderEdit_->text(), &problem);
    if (!problem.isEmpty()) {
        services_.app.prompts.warning(problem);
        folderEdit_->setFocus();
        return;
    }
    ConfigIni& config = services_.app.config;
    config.write(settings::System::Tempo, tempoSlider_->value());
    config.write(settings::Mp3Export::OutPath, folder);
    config.write(settings::System::SoundHints, answerSoundsBox_->isChecked());
    config.write(settings::System::ShowAccent, accentBox_->isChecked());
    // resetSettings runs after the four writes above, so it acts on a configuration that already
    // holds them.
    if (resetBox_->isChecked()) {
        resetSettings(config);
        askToKeepReviews();
    }
    // The switch is read back from the configuration rather than from the box, so the marks follow
    // whatever a reset has left there.
    KanaAccentLabel::setMarksShown(config.read(settings::System::ShowAccent));
    QDialog::accept();
}

void SettingsDialog::askToKeepReviews() {
    ReviewStore* store = services_.review ? services_.review->store() : nullptr;
    // Without a review store, or with no cards in it, there is nothing to keep and no question is
    // asked.
    if (!store || store->cardCount() == 0)
        return;
    const bool keep = services_.app.prompts.question(
        QStringLiteral("设置已恢复为默认值。\n是否保留复习记录（各课单词和假名的复习进度与历史）？\n"
                       "选择“否”将清除全部复习记录。"));
    // A true answer from question keeps the history. Otherwise the history is cleared and
    // storeChanged tells the review side.
    if (!keep) {
        store->clearHistory();
        services_.review->storeChanged();
    }
}

void SettingsDialog::done(int result) {
    // The preview stops with the dialog; a clip of automatic playback is the frame's, and stopping it would
    // leave its playback waiting for an end that never comes.
    if (previewPlaying_ && !services_.state.autoPlaying)
        services_.stopClipPlayer();
    // The flag is cleared on every close, so a later showing starts without a preview.
    previewPlaying_ = false;
    folderDialog_->hide();
    // Temp is emptied on every close, whether the dialog was accepted or rejected.
    Deltree(services_.app.folder.path(QStringLiteral("Temp")));
    QDialog::done(result);
}

}  // namespace yx
