#pragma once
// Mp3ExportWindow ("MP3制作"): exports all word clips or all text clips of one lesson into one MP3 file in
// the folder chosen in the folder tree, each clip played a chosen number of times with a pause after every
// play but the very last. The window drives an ExportJob: the gauge follows its progress,
// "开 始" becomes "停 止" while it runs, and "ok.wav" sounds when a file was made. Stop and close act at
// once; no export starts while one is still stopping. Each showing rebuilds the lesson list and reads the
// plays, the pause and the output folder from [MP3Out]. Shown application-modal, without an event loop of
// its own.

#include <QDialog>

#include "export/ExportJob.h"
#include "frames/common/EffectSound.h"

class QComboBox;
class QProgressBar;
class QPushButton;
class QSpinBox;

namespace yx {

class FolderTree;
struct FrameServices;

class Mp3ExportWindow : public QDialog {
    Q_OBJECT
public:
    explicit Mp3ExportWindow(FrameServices& services, QWidget* parent = nullptr);

    // Reloads the lists and values and shows the window centred over `workArea` (the main window's work
    // area).
    void showOver(QWidget* workArea);
    void done(int result) override;

    ExportJob& job() { return job_; }
    FolderTree* folderTree() const { return folderTree_; }

private:
    // The output folder, the plays and the pause as stored in [MP3Out]; the lessons of the content.
    void loadFields();
    void startOrStop();
    void startExport();
    void stopExport();
    void createFolder();
    void storePlays(int plays);
    void storePause(int seconds);
    void showProgress(int done, int total);
    void onFinished(const ExportResult& result);
    void onFailed(const ExportFailure& failure);
    // Panels, start button and its caption as the job's state asks.
    void showState();
    void resetGauge();

    FrameServices& services_;
    FolderTree* folderTree_ = nullptr;
    QComboBox* lessonList_ = nullptr;
    QComboBox* contentList_ = nullptr;  // words or texts
    QSpinBox* playsSpin_ = nullptr;
    QSpinBox* pauseSpin_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* startButton_ = nullptr;  // "开 始" / "停 止"
    QWidget* folderPanel_ = nullptr;
    QWidget* choicesPanel_ = nullptr;
    ExportJob job_;
    ExportRequest request_;  // the export running or last run
    EffectSound effects_;
};

}  // namespace yx
