#include "app/Mp3ExportWindow.h"

#include <QPushButton>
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
#include "ui_MP3OutForm.h"

namespace yx {

Mp3ExportWindow::Mp3ExportWindow(FrameServices& services, QWidget* parent)
    : QDialog(parent),
      ui_(std::make_unique<Ui::Mp3ExportWindow>()),
      services_(services),
      job_(services.store, services.app.clock, this),
      effects_(services.sound, services.app.folder) {
    ui_->setupUi(this);
    setFont(Skin::chineseFont(16));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    ui_->sShellTreeView1->setFont(Skin::chineseFont(14));
    ui_->sBitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));

    connect(ui_->sBitBtn1, &QPushButton::clicked, this, &Mp3ExportWindow::startOrStop);
    connect(ui_->sBitBtn2, &QPushButton::clicked, this, &Mp3ExportWindow::reject);
    connect(ui_->sSpeedButton1, &QPushButton::clicked, this, &Mp3ExportWindow::createFolder);
    connect(ui_->sComboBox1, &QComboBox::currentIndexChanged, this, &Mp3ExportWindow::resetGauge);
    connect(ui_->sComboBox2, &QComboBox::currentIndexChanged, this, &Mp3ExportWindow::resetGauge);
    connect(ui_->sDecimalSpinEdit1, &QSpinBox::valueChanged, this, &Mp3ExportWindow::storePlays);
    connect(ui_->sDecimalSpinEdit2, &QSpinBox::valueChanged, this, &Mp3ExportWindow::storePause);
    connect(&job_, &ExportJob::progress, this, &Mp3ExportWindow::showProgress);
    connect(&job_, &ExportJob::finished, this, &Mp3ExportWindow::onFinished);
    connect(&job_, &ExportJob::failed, this, &Mp3ExportWindow::onFailed);
    showState();
}

Mp3ExportWindow::~Mp3ExportWindow() = default;

FolderTree* Mp3ExportWindow::sShellTreeView1() const {
    return ui_->sShellTreeView1;
}

void Mp3ExportWindow::showOver(QWidget* workArea) {
    FormShow();
    showCentredOver(this, workArea);
    activateWindow();
}

void Mp3ExportWindow::FormShow() {
    const ConfigIni& config = services_.app.config;
    // A folder that cannot be made leaves the tree where it was; the learner picks another.
    const QString folder = readMp3OutputFolder(config);
    if (FolderTree::createMissingLastLevel(folder))
        ui_->sShellTreeView1->setCurrentPath(folder);
    {
        const QSignalBlocker playsBlocker(ui_->sDecimalSpinEdit1);
        const QSignalBlocker pauseBlocker(ui_->sDecimalSpinEdit2);
        ui_->sDecimalSpinEdit1->setValue(clampPlays(config.read(settings::MP3Out::SpeakTimes)));
        ui_->sDecimalSpinEdit2->setValue(clampPauseSeconds(config.read(settings::MP3Out::JGTime)));
    }
    QStringList lessons;
    try {
        lessons = services_.store.allLessonNames();
    } catch (const Error&) {
        services_.app.prompts.error(QString::fromUtf8(exportText::kCannotRead));
    }
    {
        const QSignalBlocker blocker(ui_->sComboBox1);
        ui_->sComboBox1->clear();
        ui_->sComboBox1->addItems(lessons);
        ui_->sComboBox1->setCurrentIndex(lessons.isEmpty() ? -1 : 0);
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
    const QString folder = ui_->sShellTreeView1->selectedPath();
    if (!isExportFolder(folder)) {
        services_.app.prompts.error(QString::fromUtf8(exportText::kChooseFolder));
        ui_->sShellTreeView1->setFocus();
        return;
    }
    if (ui_->sComboBox1->currentIndex() < 0)
        return;
    ExportRequest request;
    request.lesson = ui_->sComboBox1->currentText();
    request.listPosition = ui_->sComboBox1->currentIndex() + 1;
    request.kind = ui_->sComboBox2->currentIndex() == 1 ? ExportKind::Texts : ExportKind::Words;
    request.plays = ui_->sDecimalSpinEdit1->value();
    request.pauseSeconds = ui_->sDecimalSpinEdit2->value();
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
    const QString error = ui_->sShellTreeView1->createNewFolder();
    if (!error.isEmpty())
        services_.app.prompts.error(error);
}

void Mp3ExportWindow::storePlays(int plays) {
    resetGauge();
    services_.app.config.write(settings::MP3Out::SpeakTimes, plays);
}

void Mp3ExportWindow::storePause(int seconds) {
    resetGauge();
    services_.app.config.write(settings::MP3Out::JGTime, seconds);
}

void Mp3ExportWindow::showProgress(int done, int total) {
    ui_->ProgressConvert->setMaximum(qMax(total, 1));
    ui_->ProgressConvert->setValue(done);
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
    ui_->sPanel3->setEnabled(!exporting);
    ui_->sPanel5->setEnabled(!exporting);
    ui_->sBitBtn1->setText(exporting ? QStringLiteral("停 止") : QStringLiteral("开 始"));
    ui_->sBitBtn1->setIcon(style()->standardIcon(exporting ? QStyle::SP_MediaStop : QStyle::SP_MediaPlay));
    // While a stop is on its way out the button waits; a new export starts only from rest.
    ui_->sBitBtn1->setEnabled(job_.state() != ExportJob::State::Stopping);
}

void Mp3ExportWindow::resetGauge() {
    ui_->ProgressConvert->setMaximum(100);
    ui_->ProgressConvert->setValue(0);
}

}  // namespace yx
