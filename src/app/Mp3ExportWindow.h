#pragma once
// Mp3ExportWindow ("MP3制作"): exports the word clips, the text clips or both of one lesson or of every
// lesson ("全部课程") into one MP3 file per lesson and kind in the folder chosen in the folder tree, each
// clip played a chosen number of times with a pause after every play but the very last. The window drives an
// ExportJob through the files one after another: the gauge follows their progress, "开 始" becomes "停 止"
// while they run, it asks before replacing files that exist, and at the end "ok.wav" sounds and a message
// names the files made, with "打开文件夹"; a failure names the file and the reason. Stop and close act at
// once; no export starts while one is still stopping. Each showing rebuilds the lesson list and reads the
// plays, the pause and the output folder from [MP3Out]. Shown application-modal, without an event loop of
// its own.

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>

#include "export/ExportJob.h"
#include "frames/common/EffectSound.h"

class QCheckBox;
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
    // What "打开文件夹" does with the folder of the files made (by default: opens it in the file manager).
    void setFolderOpener(std::function<void(const QString&)> opener) { openFolder_ = std::move(opener); }
    FolderTree* folderTree() const { return folderTree_; }

private:
    // The output folder, the plays and the pause as stored in [MP3Out]; the lessons of the content.
    void loadFields();
    void startOrStop();
    void startExport();
    // The exports that the choices ask for, in lesson order and words before texts.
    QList<ExportRequest> chosenExports(const QString& folder) const;
    // Starts the next export of the batch.
    void startNext();
    // The end of the batch: the sound, the finished message and the folder.
    void finishBatch(bool stopped);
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
    QComboBox* contentList_ = nullptr;  // words, texts, or both
    QCheckBox* allLessonsCheck_ = nullptr;
    QSpinBox* playsSpin_ = nullptr;
    QSpinBox* pauseSpin_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QPushButton* startButton_ = nullptr;  // "开 始" / "停 止"
    QWidget* folderPanel_ = nullptr;
    QWidget* choicesPanel_ = nullptr;
    ExportJob job_;
    ExportRequest request_;       // the export running or last run
    QList<ExportRequest> batch_;  // the exports started by one "开 始", in order
    qsizetype batchIndex_ = 0;    // the one running
    QStringList madeFiles_;       // files made so far in this batch
    int skippedClips_ = 0;
    std::function<void(const QString&)> openFolder_;
    EffectSound effects_;
};

}  // namespace yx
