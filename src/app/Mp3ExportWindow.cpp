#include "app/Mp3ExportWindow.h"

#include <QComboBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>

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

    connect(startButton_, &QPushButton::clicked, this, &Mp3ExportWindow::startOrStop);
    connect(closeButton, &QPushButton::clicked, this, &Mp3ExportWindow::reject);
    connect(findChild<QPushButton*>(QStringLiteral("sSpeedButton1")), &QPushButton::clicked, this,
            &Mp3ExportWindow::createFolder);
    connect(lessonList_, &QComboBox::currentIndexChanged, this, &Mp3ExportWindow::resetGauge);
    connect(contentList_, &QComboBox::currentIndexChanged, this, &Mp3ExportWindow::resetGauge);
    connect(playsSpin_, &QSpinBox::valueChanged, this, &Mp3ExportWindow::storePlays);
    connect(pauseSpin_, &QSpinBox::valueChanged, this, &Mp3ExportWindow::storePause);
    connect(&job_, &ExportJob::progress, this, &Mp3ExportWindow::showProgress);
    connect(&job_, &ExportJob::finished, this, &Mp3ExportWindow::onFinished);
    connect(&job_, &ExportJob::failed, this, &Mp3ExportWindow::onFailed);
    showState();
}

void Mp3ExportWindow::showOver(QWidget* workArea) {
    loadFields();
    showCentredOver(this, workArea);
    activateWindow();
}

void Mp3ExportWindow::loadFields() {
    const ConfigIni& config = services_.app.config;
    // A folder that cannot be made leaves the tree where it was; the learner picks another.
    const QString folder = readMp3OutputFolder(config);
    if (FolderTree::createMissingLastLevel(folder))
        folderTree_->setCurrentPath(folder);
    {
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
    if (job_.state() == ExportJob::State::Exporting)
        stopExport();
    else
        startExport();
}

void Mp3ExportWindow::startExport() {
    if (job_.isBusy())
        return;
    const QString folder = folderTree_->selectedPath();
    if (!isExportFolder(folder)) {
        services_.app.prompts.error(QString::fromUtf8(exportText::kChooseFolder));
        folderTree_->setFocus();
        return;
    }
    if (lessonList_->currentIndex() < 0)
        return;
    ExportRequest request;
    request.lesson = lessonList_->currentText();
    request.listPosition = lessonList_->currentIndex() + 1;
    request.kind = contentList_->currentIndex() == 1 ? ExportKind::Texts : ExportKind::Words;
    request.plays = playsSpin_->value();
    request.pauseSeconds = pauseSpin_->value();
    request.folder = folder;
    resetGauge();
    if (job_.start(request))
        request_ = request;
    showState();
}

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

void Mp3ExportWindow::showProgress(int done, int total) {
    progressBar_->setMaximum(qMax(total, 1));
    progressBar_->setValue(done);
}

void Mp3ExportWindow::onFinished(const ExportResult& result) {
    showState();
    // After the window was closed, the end of the stopped export passes silently.
    if (!isVisible())
        return;
    if (!result.file.isEmpty())
        effects_.play(QString::fromLatin1(EffectSound::kRight));
    Prompts& prompts = services_.app.prompts;
    if (result.clips == 0) {
        prompts.information(noClipsMessage(request_));
    } else if (result.skipped > 0) {
        prompts.error(skippedClipsMessage(result.skipped));
    }
}

void Mp3ExportWindow::onFailed(const ExportFailure& failure) {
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
    progressBar_->setMaximum(100);
    progressBar_->setValue(0);
}

}  // namespace yx
