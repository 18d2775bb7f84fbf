/*
 * Builds the recording panel and decides how each recorder status is stopped. The panel holds
 * device and channel lists, an inverted volume slider, record, play-back and compare buttons, and
 * an optional level display. The lists stay empty until setUp; fillDevices refills the devices and
 * calls fillChannels, which selects the recorder's default channel and calls channelChosen to move
 * the slider. Signal blockers keep these programmatic changes from reaching deviceChosen,
 * channelChosen and volumeMoved. Whether recording is under way is read from the record button's
 * caption, which recordClicked and stopSequence switch.
 */
#include "ui/RecordingPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "core/LearnerMessages.h"
#include "ui/CompareListening.h"
#include "ui/LevelBarsPanel.h"

namespace yx {

// The status is looked up in the table, and the column for the button that asked is returned; a
// status not in the table gives None, so nothing is stopped.
StopOperation stopOperationFor(RecorderStatus status, StopOrigin origin) {
    // The recorder's status codes and what ends each activity.
    struct Rule {
        int status;
        StopOperation fromRecordButton;
        StopOperation fromPlayBackButton;
    };
    static constexpr Rule kRules[] = {
        {1, StopOperation::StopRecording, StopOperation::StopRecording},
        // Code 3 is a CD ripping, which this recorder never does; its general stop would end it.
        {3, StopOperation::StopAll, StopOperation::StopAll},
        {4, StopOperation::StopRecording, StopOperation::StopAll},
        {5, StopOperation::StopTakePlayback, StopOperation::StopTakePlayback},
        {6, StopOperation::StopTakePlayback, StopOperation::StopTakePlayback},
        {7, StopOperation::StopRecording, StopOperation::StopRecording},
        {8, StopOperation::StopRecording, StopOperation::StopRecording},
        {9, StopOperation::StopRecording, StopOperation::StopRecording},
        {10, StopOperation::StopRecording, StopOperation::StopRecording},
    };
    for (const Rule& rule : kRules) {
        if (rule.status == static_cast<int>(status))
            return origin == StopOrigin::RecordButton ? rule.fromRecordButton : rule.fromPlayBackButton;
    }
    return StopOperation::None;
}

// Turns the looked-up operation into the one matching recorder call.
void applyStopRule(SoundRecorder& recorder, StopOrigin origin) {
    switch (stopOperationFor(recorder.status(), origin)) {
        case StopOperation::None:
            return;
        case StopOperation::StopRecording:
            recorder.stopRecording();
            return;
        case StopOperation::StopAll:
            recorder.stopAll();
            return;
        case StopOperation::StopTakePlayback:
            recorder.stopTakePlayback();
            return;
    }
}

RecordingPanel::RecordingPanel(SoundRecorder& recorder, Clock& clock, Prompts& prompts,
                               RecordingPanelOptions options, QWidget* parent)
    : QWidget(parent), recorder_(recorder), prompts_(prompts), options_(std::move(options)) {
    QGridLayout* grid = buildControls();
    // An empty spectrumSize means no level display; later uses check spectrum_ before touching it.
    if (!options_.spectrumSize.isEmpty()) {
        spectrum_ = new LevelBarsPanel(clock, recorder_, this);
        spectrum_->setObjectName(QStringLiteral("sPanel_SpectrumDisp"));
        spectrum_->setFixedSize(options_.spectrumSize);
        grid->addWidget(spectrum_, 3, 0, 1, 3);
    }
    connect(recordButton_, &QPushButton::clicked, this, &RecordingPanel::recordClicked);
    connect(playBackButton_, &QPushButton::clicked, this, &RecordingPanel::playBackClicked);
    connect(compareButton_, &QPushButton::clicked, this, &RecordingPanel::compareClicked);
    // With bindChanges off, picking a device, a channel or a volume here does not reach the
    // recorder through these slots.
    if (options_.bindChanges) {
        connect(deviceList_, &QComboBox::currentIndexChanged, this, &RecordingPanel::deviceChosen);
        connect(channelList_, &QComboBox::currentIndexChanged, this, &RecordingPanel::channelChosen);
        connect(volumeSlider_, &QSlider::valueChanged, this, &RecordingPanel::volumeMoved);
    }
    // A device plugged in or pulled out: the list follows, and the selection stays on the recorder's device.
    connect(&recorder_, &SoundRecorder::inputDevicesChanged, this,
            [this] { fillDevices(recorder_.currentInputDevice()); });
}

QGridLayout* RecordingPanel::buildControls() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    deviceList_ = new QComboBox(this);
    deviceList_->setObjectName(QStringLiteral("ComboInputDevices"));
    channelList_ = new QComboBox(this);
    channelList_->setObjectName(QStringLiteral("ComboInputChannels"));
    volumeSlider_ = new QSlider(Qt::Vertical, this);
    volumeSlider_->setObjectName(QStringLiteral("SliderVolume1"));
    volumeSlider_->setRange(0, 100);
    volumeSlider_->setTickPosition(QSlider::TicksBothSides);
    volumeSlider_->setTickInterval(10);
    volumeSlider_->setInvertedAppearance(true);  // position 0, full volume, at the top
    recordButton_ = new QPushButton(recordCaption(), this);
    recordButton_->setObjectName(options_.recordButtonName);
    playBackButton_ = new QPushButton(QStringLiteral("试 听"), this);
    playBackButton_->setObjectName(options_.playBackButtonName);
    compareButton_ = new QPushButton(compareCaption(), this);
    compareButton_->setObjectName(QStringLiteral("CompareListenButton"));
    compareButton_->setShortcut(QKeySequence(Qt::Key_F6));
    compareButton_->setToolTip(QStringLiteral("示范、录音、示范依次播放 (F6)"));
    // Stays disabled until enableCompareListening supplies a sequence.
    compareButton_->setEnabled(false);

    grid->addWidget(new QLabel(QStringLiteral("录音设备:"), this), 0, 0);
    grid->addWidget(deviceList_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("音源选择:"), this), 1, 0);
    grid->addWidget(channelList_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(recordButton_);
    buttons->addWidget(playBackButton_);
    buttons->addWidget(compareButton_);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("音 量"), this), 0, 2, Qt::AlignHCenter);
    grid->addWidget(volumeSlider_, 1, 2, 2, 1, Qt::AlignHCenter);
    return grid;
}

void RecordingPanel::setSpectrumColors(const QColor& main, const QColor& border, const QColor& shadow) {
    if (spectrum_)
        spectrum_->setColors(main, border, shadow);
}

bool RecordingPanel::isRecording() const {
    // True while the button shows the stop caption, which recordClicked sets when recording starts
    // and stopSequence replaces when it stops.
    return recordButton_->text() == stopCaption();
}

void RecordingPanel::setSliderFromRecorder(int device, int channel) {
    const QSignalBlocker block(volumeSlider_);
    // The slider is inverted: a recorder volume of 80 puts it at 20. The blocker keeps this change
    // from calling volumeMoved back.
    volumeSlider_->setValue(100 - recorder_.inputVolume(device, channel));
}

void RecordingPanel::fillDevices(int current) {
    {
        const QSignalBlocker block(deviceList_);
        deviceList_->clear();
        const int n = recorder_.inputDeviceCount();
        for (int i = 0; i < n; ++i)
            deviceList_->addItem(recorder_.inputDeviceName(i));
        // Kept as the device that deviceChosen returns to when a later switch fails.
        acceptedDevice_ = current;
        deviceList_->setCurrentIndex(current);
    }
    // Runs after the blocker's scope has ended, so the channels are refilled for whichever device
    // is now selected.
    fillChannels();
}

void RecordingPanel::setUp() {
    // Starts on the first device; the constructor fills nothing, so this must run before the lists
    // are used.
    fillDevices(0);
    setSliderFromRecorder(deviceList_->currentIndex(), channelList_->currentIndex());
    if (spectrum_)
        spectrum_->activate();
    if (options_.releaseTakeAtSetUp)
        recorder_.freeTake();
}

void RecordingPanel::fillChannels() {
    const int d = deviceList_->currentIndex();
    {
        const QSignalBlocker block(channelList_);
        channelList_->clear();
        const int n = recorder_.inputChannelCount(d);
        for (int i = 0; i < n; ++i)
            channelList_->addItem(recorder_.inputChannelName(d, i));
        // Selects the recorder's default channel for this device; channelChosen then writes it
        // back and reads its volume into the slider.
        channelList_->setCurrentIndex(recorder_.defaultInputChannel(d));
    }
    channelChosen();
}

void RecordingPanel::deviceChosen() {
    const int d = deviceList_->currentIndex();
    // A nonzero result is a failure: the learner is told, and the list returns to the last
    // accepted device without this slot running again.
    if (recorder_.changeInputDevice(d) != 0) {
        prompts_.error(learnerMessages::deviceNotAccessible(deviceList_->itemText(d)));
        const QSignalBlocker block(deviceList_);
        deviceList_->setCurrentIndex(acceptedDevice_);
        return;
    }
    acceptedDevice_ = d;
    fillChannels();
}

void RecordingPanel::channelChosen() {
    const int d = deviceList_->currentIndex();
    const int c = channelList_->currentIndex();
    if (recorder_.setDefaultInputChannel(d, c) != 0)
        return;  // the slider keeps its position
    setSliderFromRecorder(d, c);
}

void RecordingPanel::volumeMoved() {
    // The inverse of setSliderFromRecorder: slider position 0, at the top, sets volume 100.
    recorder_.setInputVolume(deviceList_->currentIndex(), channelList_->currentIndex(),
                             100 - volumeSlider_->value());
}

void RecordingPanel::stopSequence(StopOrigin origin) {
    applyStopRule(recorder_, origin);
    // Listeners hear of the stop before the caption changes back, so isRecording() still reports
    // true while the signal is handled.
    emit recordingStopped();
    recordButton_->setText(recordCaption());
}

void RecordingPanel::recordClicked() {
    stopCompareListening();
    emit recordPressed();
    recorder_.freeTake();
    if (!isRecording()) {
        recorder_.discardTake();
        // Whatever the recorder is still doing is stopped under the record-button rule before the
        // new recording starts.
        applyStopRule(recorder_, StopOrigin::RecordButton);
        recorder_.setMode(0);
        // The recording format (44 100 Hz, 2 channels, 16 bit, in memory) is the recorder's only one.
        recorder_.startRecording(deviceList_->currentIndex(), channelList_->currentIndex(), QString());
        recordButton_->setText(stopCaption());
        emit recordingStarted();
    } else {
        stopSequence(StopOrigin::RecordButton);
    }
}

void RecordingPanel::abandonTake() {
    stopCompareListening();
    if (isRecording())
        stopSequence(StopOrigin::RecordButton);
    // A recording under way is stopped first, so the take is abandoned only after recording has
    // ended.
    recorder_.abandonTake();
}

void RecordingPanel::playBackClicked() {
    stopCompareListening();
    if (isRecording())
        stopSequence(StopOrigin::PlayBackButton);
    if (spectrum_)
        spectrum_->activate();
    recorder_.playBackTake();
}

void RecordingPanel::enableCompareListening(SoundPlay& sound, int modelPlayer,
                                            std::function<void()> playModel) {
    // Replacing the sequence deletes the previous one; the new one is parented to the panel.
    delete compareListening_;
    compareListening_ = new CompareListening(sound, recorder_, modelPlayer, std::move(playModel), this);
    compareButton_->setEnabled(true);
}

void RecordingPanel::compareClicked() {
    if (!compareListening_)
        return;
    // A recording under way is ended under the play-back rule, as for play-back, before the
    // sequence starts.
    if (isRecording())
        stopSequence(StopOrigin::PlayBackButton);
    if (spectrum_)
        spectrum_->activate();
    compareListening_->start();
}

void RecordingPanel::stopCompareListening() {
    // Record, play-back and abandonTake call this first, so a running sequence never overlaps
    // them.
    if (compareListening_)
        compareListening_->cancel();
}

}  // namespace yx
