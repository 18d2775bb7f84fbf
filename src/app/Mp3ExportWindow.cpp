/*
 * Lets the learner export lessons' words and/or texts as MP3 files, one ExportJob request at a
 * time. loadFields fills the folder, play count, pause and lesson list from the config and the
 * content store each time the window is shown. startExport turns the choices into a batch, with
 * one request per lesson and content kind, asks before overwriting and starts the first request.
 * Each finished signal records the file made and the clips skipped and starts the next request,
 * until the batch ends or is stopped; finishBatch then reports. showState keeps the panels and the
 * start button in line with the job's state, and changes to the spin boxes are written to the
 * config at once.
 */
#include "app/Mp3ExportWindow.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDesktopServices>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QUrl>

#include "content/ContentStore.h"
#include "core/ConfigIni.h"
#include "core/Error.h"
#include "core/OutputFolder.h"
#include "core/Prompts.h"
#include "core/Settings.h"
#include "frames/common/FrameServices.h"
#include "ui/FolderTree.h"
#include "ui/Placement.h"
#include "ui/Skin.h"
#include "ui_Mp3ExportWindow.h"

namespace yx {

// Each widget pointer comes from findChild by its object name in the form, and an object name
// missing from the form leaves that pointer null.
Mp3ExportWindow::Mp3ExportWindow(FrameServices& services, QWidget* parent)
    : QDialog(parent),
      services_(services),
      job_(services.store, services.app.clock, this),
      effects_(services.sound, services.app.folder) {
    // The widgets of Mp3ExportWindow.ui, found by their object names.
    Ui::Mp3ExportWindow().setupUi(this);
    folderTree_ = findChild<FolderTree*>(QStringLiteral("sShellTreeView1"));
    lessonList_ = findChild<QComboBox*>(QStringLiteral("sComboBox1"));
    contentList_ = findChild<QComboBox*>(QStringLiteral("sComboBox2"));
    allLessonsCheck_ = findChild<QCheckBox*>(QStringLiteral("allLessonsCheck"));
    playsSpin_ = findChild<QSpinBox*>(QStringLiteral("sDecimalSpinEdit1"));
    pauseSpin_ = findChild<QSpinBox*>(QStringLiteral("sDecimalSpinEdit2"));
    progressBar_ = findChild<QProgressBar*>(QStringLiteral("ProgressConvert"));
    startButton_ = findChild<QPushButton*>(QStringLiteral("sBitBtn1"));
    folderPanel_ = findChild<QWidget*>(QStringLiteral("sPanel3"));
    choicesPanel_ = findChild<QWidget*>(QStringLiteral("sPanel5"));
    auto* closeButton = findChild<QPushButton*>(QStringLiteral("sBitBtn2"));
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    folderTree_->setFont(Skin::chineseFont(14));
    closeButton->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // finishBatch calls this to open the folder of the first file made.
    openFolder_ = [](const QString& folder) { QDesktopServices::openUrl(QUrl::fromLocalFile(folder)); };

    connect(startButton_, &QPushButton::clicked, this, &Mp3ExportWindow::startOrStop);
    connect(closeButton, &QPushButton::clicked, this, &Mp3ExportWindow::reject);
    connect(findChild<QPushButton*>(QStringLiteral("sSpeedButton1")), &QPushButton::clicked, this,
            &Mp3ExportWindow::createFolder);
    // Any change of choices sets the gauge back to empty, so the progress of an earlier batch
    // never shows against new choices.
    connect(lessonList_, &QComboBox::currentIndexChanged, this, &Mp3ExportWindow::resetGauge);
    connect(contentList_, &QComboBox::currentIndexChanged, this, &Mp3ExportWindow::resetGauge);
    connect(allLessonsCheck_, &QCheckBox::toggled, this, [this](bool all) {
        lessonList_->setEnabled(!all);
        resetGauge();
    });
    connect(playsSpin_, &QSpinBox::valueChanged, this, &Mp3ExportWindow::storePlays);
    connect(pauseSpin_, &QSpinBox::valueChanged, this, &Mp3ExportWindow::storePause);
    connect(&job_, &ExportJob::progress, this, &Mp3ExportWindow::showProgress);
    connect(&job_, &ExportJob::finished, this, &Mp3ExportWindow::onFinished);
    connect(&job_, &ExportJob::failed, this, &Mp3ExportWindow::onFailed);
    showState();
}

// Fields are reloaded on every show, so config values and the lesson list reflect changes made
// since the last time.
void Mp3ExportWindow::showOver(QWidget* workArea) {
    loadFields();
    showCentredOver(this, workArea);
    activateWindow();
}

void Mp3ExportWindow::loadFields() {
    const ConfigIni& config = services_.app.config;
    // A folder that cannot be made leaves the tree where it was; the learner picks another.
    const QString folder = readMp3OutputFolder(config);
    // The tree moves to the stored folder only when createMissingLastLevel returns true.
    if (FolderTree::createMissingLastLevel(folder))
        folderTree_->setCurrentPath(folder);
    {
        // The blockers keep setValue from firing storePlays and storePause, which would write the
        // clamped values back and reset the gauge.
        const QSignalBlocker playsBlocker(playsSpin_);
        const QSignalBlocker pauseBlocker(pauseSpin_);
        playsSpin_->setValue(clampPlays(config.read(settings::Mp3Export::SpeakTimes)));
        pauseSpin_->setValue(clampPauseSeconds(config.read(settings::Mp3Export::PauseSeconds)));
    }
    QStringList lessons;
    try {
        lessons = services_.store.allLessonNames();
    } catch (const Error&) {
        services_.app.prompts.error(QString::fromUtf8(exportText::kCannotRead));
    }
    {
        const QSignalBlocker blocker(lessonList_);
        lessonList_->clear();
        lessonList_->addItems(lessons);
        lessonList_->setCurrentIndex(lessons.isEmpty() ? -1 : 0);
    }
    resetGauge();
    showState();
}

void Mp3ExportWindow::startOrStop() {
    // Stopping is asked for only while exporting. While the job is stopping the button is
    // disabled, and startExport still refuses any busy job.
    if (job_.state() == ExportJob::State::Exporting)
        stopExport();
    else
        startExport();
}

// The checks run in this order: job busy, valid folder, at least one request, then one question
// that lists every file already present. Declining that question starts nothing.
void Mp3ExportWindow::startExport() {
    if (job_.isBusy())
        return;
    const QString folder = folderTree_->selectedPath();
    if (!isExportFolder(folder)) {
        services_.app.prompts.error(QString::fromUtf8(exportText::kChooseFolder));
        folderTree_->setFocus();
        return;
    }
    const QList<ExportRequest> exports = chosenExports(folder);
    if (exports.isEmpty())
        return;
    QStringList existing;
    for (const ExportRequest& request : exports) {
        if (QFileInfo::exists(exportFilePath(request)))
            existing << exportFilePath(request);
    }
    if (!existing.isEmpty() && !services_.app.prompts.question(overwriteQuestion(existing)))
        return;
    batch_ = exports;
    batchIndex_ = 0;
    madeFiles_.clear();
    skippedClips_ = 0;
    resetGauge();
    startNext();
}

// Positions are 1-based list positions, read back with itemText(position - 1). Content index 0
// gives only words, index 1 only texts, and any other index both. For example, three lessons with
// all checked and index 2 give six requests: lesson 1 words, lesson 1 texts, lesson 2 words, and
// so on.
QList<ExportRequest> Mp3ExportWindow::chosenExports(const QString& folder) const {
    QList<int> positions;
    if (allLessonsCheck_->isChecked()) {
        for (int i = 1; i <= lessonList_->count(); ++i)
            positions << i;
    } else if (lessonList_->currentIndex() >= 0) {
        positions << lessonList_->currentIndex() + 1;
    }
    QList<ExportKind> kinds;
    if (contentList_->currentIndex() != 1)
        kinds << ExportKind::Words;
    if (contentList_->currentIndex() != 0)
        kinds << ExportKind::Texts;
    QList<ExportRequest> exports;
    for (const int position : positions) {
        for (const ExportKind kind : kinds) {
            ExportRequest request;
            request.lesson = lessonList_->itemText(position - 1);
            request.listPosition = position;
            request.kind = kind;
            request.plays = playsSpin_->value();
            request.pauseSeconds = pauseSpin_->value();
            request.folder = folder;
            exports << request;
        }
    }
    return exports;
}

// Requires batchIndex_ to be inside batch_. The request is kept in request_ because finishBatch
// falls back to it when the batch is empty.
void Mp3ExportWindow::startNext() {
    request_ = batch_[batchIndex_];
    job_.start(request_);
    showState();
}

// The job then reports Stopping, which disables the start button, until its finished signal
// arrives with stopped set.
void Mp3ExportWindow::stopExport() {
    job_.stop();
    showState();
}

void Mp3ExportWindow::done(int result) {
    // Closing stops a running export at once; its end arrives later and only brings the window to rest.
    if (job_.state() == ExportJob::State::Exporting)
        job_.stop();
    showState();
    QDialog::done(result);
}

void Mp3ExportWindow::createFolder() {
    const QString error = folderTree_->createNewFolder();
    if (!error.isEmpty())
        services_.app.prompts.error(error);
}

void Mp3ExportWindow::storePlays(int plays) {
    resetGauge();
    services_.app.config.write(settings::Mp3Export::SpeakTimes, plays);
}

void Mp3ExportWindow::storePause(int seconds) {
    resetGauge();
    services_.app.config.write(settings::Mp3Export::PauseSeconds, seconds);
}

// Each file gets `total` steps. For example, a batch of 4 files with total 50, at the third file
// (index 2) with 10 done, gives a maximum of 200 and a value of 110. qMax keeps a zero total or an
// empty batch from making a zero maximum.
void Mp3ExportWindow::showProgress(int done, int total) {
    // Every file of the batch takes an equal share of the gauge.
    const int files = static_cast<int>(qMax<qsizetype>(batch_.size(), 1));
    const int share = qMax(total, 1);
    progressBar_->setMaximum(share * files);
    progressBar_->setValue(static_cast<int>(batchIndex_) * share + done);
}

void Mp3ExportWindow::onFinished(const ExportResult& result) {
    // A file is counted even when its export was stopped, so a stopped batch can still play the
    // sound and is reported from madeFiles_.
    if (!result.file.isEmpty())
        madeFiles_ << result.file;
    skippedClips_ += result.skipped;
    // After the window was closed, the end of the stopped export passes silently.
    if (!isVisible()) {
        batch_.clear();
        showState();
        return;
    }
    // batchIndex_ advances only when the request was not stopped; a stop goes straight to
    // finishBatch with the remaining requests dropped.
    if (!result.stopped && ++batchIndex_ < batch_.size()) {
        startNext();
        return;
    }
    finishBatch(result.stopped);
}

void Mp3ExportWindow::finishBatch(bool stopped) {
    // The first request names the lesson in the no-clips message.
    const ExportRequest first = batch_.isEmpty() ? request_ : batch_.front();
    batch_.clear();
    showState();
    // The sound plays whenever at least one file was made, even when the batch was stopped; a
    // stopped batch shows no message.
    if (!madeFiles_.isEmpty())
        effects_.play(QString::fromLatin1(EffectSound::kRight));
    if (stopped)
        return;
    // Exports without clips send no progress; the batch is done all the same.
    progressBar_->setValue(progressBar_->maximum());
    Prompts& prompts = services_.app.prompts;
    // When no file was made, skipped clips are reported as an error and an empty result as
    // information.
    if (madeFiles_.isEmpty()) {
        if (skippedClips_ > 0)
            prompts.error(skippedClipsMessage(skippedClips_));
        else
            prompts.information(noClipsMessage(first));
        return;
    }
    const auto icon = skippedClips_ > 0 ? Prompts::Icon::Warning : Prompts::Icon::Information;
    // The folder opens only when offerFolder returns true, and it is the folder of the first file
    // made.
    if (prompts.offerFolder(icon, exportFinishedMessage(madeFiles_, skippedClips_)))
        openFolder_(QFileInfo(madeFiles_.front()).absolutePath());
}

void Mp3ExportWindow::onFailed(const ExportFailure& failure) {
    qWarning().noquote() << "MP3 export failed:" << failure.detail;
    // Clearing the batch drops the requests not yet run. No sound plays and no folder is offered.
    batch_.clear();
    showState();
    services_.app.prompts.error(exportFailureText(failure));
}

void Mp3ExportWindow::showState() {
    const bool exporting = job_.state() == ExportJob::State::Exporting;
    folderPanel_->setEnabled(!exporting);
    choicesPanel_->setEnabled(!exporting);
    startButton_->setText(exporting ? QStringLiteral("停 止") : QStringLiteral("开 始"));
    startButton_->setIcon(style()->standardIcon(exporting ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    // While a stop is on its way out the button waits; a new export starts only from rest.
    startButton_->setEnabled(job_.state() != ExportJob::State::Stopping);
}

void Mp3ExportWindow::resetGauge() {
    // The gauge goes back to 0 of 100 until the next progress signal sets its real range.
    progressBar_->setMaximum(100);
    progressBar_->setValue(0);
}

}  // namespace yx
