#pragma once
// SettingsDialog ("系统设置"): the program-wide preferences — the default reading tempo with a preview of
// "QELTK010204", the folder that receives exported MP3 files (chosen in OutputFolderDialog), the answer-sound
// switch, the switch of the accent marks on kana lines ("显示声调"), and "恢复默认设置", the reset of every
// preference and all learning progress, which runs after OK's own writes. Each showing reloads the fields
// from the configuration file. OK refuses, with a message and the dialog left open, an output folder that
// would not read back as typed.
//
// Every close (OK, Cancel, the title bar, Escape) empties Temp and stops the clip player when what it plays
// is the dialog's own preview; a clip of a frame's automatic playback plays on. The dialog is
// application-modal without an event loop of its own.

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSlider;

namespace yx {

class OutputFolderDialog;
struct FrameServices;

class SettingsDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kPreviewSoundCode = "QELTK010204";

    explicit SettingsDialog(FrameServices& services, QWidget* parent = nullptr);

    // Reloads the fields and shows the dialog centred over `workArea` (the main window's work area).
    void showOver(QWidget* workArea);
    OutputFolderDialog& folderDialog() const { return *folderDialog_; }

    void accept() override;
    void done(int result) override;

private:
    // After a reset: asks whether to keep the review history (Yes, the default, keeps it; No clears it).
    void askToKeepReviews();
    // The fields as stored in the configuration file; the reset box unticked.
    void loadFields();
    void previewTempo();
    void chooseFolder();
    void showTempoTip(int position);

    FrameServices& services_;
    QSlider* tempoSlider_ = nullptr;
    QLineEdit* folderEdit_ = nullptr;
    QCheckBox* answerSoundsBox_ = nullptr;
    QCheckBox* resetBox_ = nullptr;
    QCheckBox* accentBox_ = nullptr;  // "显示声调"
    OutputFolderDialog* folderDialog_ = nullptr;
    // The preview started in this showing is still playing (no end of the clip player since).
    bool previewPlaying_ = false;
};

}  // namespace yx
