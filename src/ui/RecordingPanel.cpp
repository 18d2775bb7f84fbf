#include "ui/RecordingPanel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "ui/LevelBarsPanel.h"

namespace yx {

StopOperation stopOperationFor(RecorderStatus status, StopOrigin origin) {
    // The recorder's status codes and what ends each activity.
    struct Rule {
        int status;
        StopOperation fromRecordButton;
        StopOperation fromPlayBackButton;
    };
    static constexpr Rule kRules[] = {
        {1, StopOperation::stopRecording, StopOperation::stopRecording},
        // Code 3 is a CD ripping, which this recorder never does; its general stop would end it.
        {3, StopOperation::Stop, StopOperation::Stop},
        {4, StopOperation::stopRecording, StopOperation::Stop},
        {5, StopOperation::stopTakePlayback, StopOperation::stopTakePlayback},
        {6, StopOperation::stopTakePlayback, StopOperation::stopTakePlayback},
        {7, StopOperation::stopRecording, StopOperation::stopRecording},
        {8, StopOperation::stopRecording, StopOperation::stopRecording},
        {9, StopOperation::stopRecording, StopOperation::stopRecording},
        {10, StopOperation::stopRecording, StopOperation::stopRecording},
    };
    for (const Rule& rule : kRules) {
        if (rule.status == static_cast<int>(status))
            return origin == StopOrigin::RecordButton ? rule.fromRecordButton : rule.fromPlayBackButton;
    }
    return StopOperation::None;
}

void applyStopRule(SoundRecorder& recorder, StopOrigin origin) {
    switch (stopOperationFor(recorder.Status(), origin)) {
        case StopOperation::None:
            return;
        case StopOperation::stopRecording:
            recorder.stopRecording();
            return;
        case StopOperation::Stop:
            recorder.Stop();
            return;
        case StopOperation::stopTakePlayback:
            recorder.stopTakePlayback();
            return;
    }
}

RecordingPanel::RecordingPanel(SoundRecorder& recorder, Clock& clock, Prompts& prompts,
                               RecordingPanelOptions options, QWidget* parent)
    : QWidget(parent), recorder_(recorder), prompts_(prompts), options_(std::move(options)) {
    QGridLayout* grid = buildControls();
    if (!options_.spectrumSize.isEmpty()) {
        spectrum_ = new LevelBarsPanel(clock, recorder_, this);
        spectrum_->setObjectName(QStringLiteral("sPanel_SpectrumDisp"));
        spectrum_->setFixedSize(options_.spectrumSize);
        grid->addWidget(spectrum_, 3, 0, 1, 3);
    }
    connect(record_, &QPushButton::clicked, this, &RecordingPanel::RecordButtonClick);
    connect(playBack_, &QPushButton::clicked, this, &RecordingPanel::PlayBackButtonClick);
    if (options_.bindChanges) {
        connect(devices_, &QComboBox::currentIndexChanged, this, &RecordingPanel::ComboInputDevicesChange);
        connect(channels_, &QComboBox::currentIndexChanged, this, &RecordingPanel::ComboInputChannelsChange);
        connect(slider_, &QSlider::valueChanged, this, &RecordingPanel::SliderVolume1Change);
    }
    // A device plugged in or pulled out: the list follows, and the selection stays on the recorder's device.
    connect(&recorder_, &SoundRecorder::inputDevicesChanged, this,
            [this] { fillDevices(recorder_.currentInputDevice()); });
}

QGridLayout* RecordingPanel::buildControls() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    devices_ = new QComboBox(this);
    devices_->setObjectName(QStringLiteral("ComboInputDevices"));
    channels_ = new QComboBox(this);
    channels_->setObjectName(QStringLiteral("ComboInputChannels"));
    slider_ = new QSlider(Qt::Vertical, this);
    slider_->setObjectName(QStringLiteral("SliderVolume1"));
    slider_->setRange(0, 100);
    slider_->setTickPosition(QSlider::TicksBothSides);
    slider_->setTickInterval(10);
    slider_->setInvertedAppearance(true);  // position 0, full volume, at the top
    record_ = new QPushButton(recordCaption(), this);
    record_->setObjectName(options_.recordButtonName);
    playBack_ = new QPushButton(QStringLiteral("试 听"), this);
    playBack_->setObjectName(options_.playBackButtonName);

    grid->addWidget(new QLabel(QStringLiteral("录音设备:"), this), 0, 0);
    grid->addWidget(devices_, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("音源选择:"), this), 1, 0);
    grid->addWidget(channels_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(record_);
    buttons->addWidget(playBack_);
    grid->addLayout(buttons, 2, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("音 量"), this), 0, 2, Qt::AlignHCenter);
    grid->addWidget(slider_, 1, 2, 2, 1, Qt::AlignHCenter);
    return grid;
}

void RecordingPanel::setSpectrumColors(const QColor& main, const QColor& border, const QColor& shadow) {
    if (spectrum_)
        spectrum_->setColors(main, border, shadow);
}

bool RecordingPanel::isRecording() const {
    return record_->text() == stopCaption();
}

void RecordingPanel::setSliderFromRecorder(int device, int channel) {
    const QSignalBlocker block(slider_);
    slider_->setValue(100 - recorder_.inputVolume(device, channel));
}

void RecordingPanel::fillDevices(int current) {
    {
        const QSignalBlocker block(devices_);
        devices_->clear();
        const int n = recorder_.inputDeviceCount();
        for (int i = 0; i < n; ++i)
            devices_->addItem(recorder_.inputDeviceName(i));
        m_nCurrDeviceIndex = current;
        devices_->setCurrentIndex(current);
    }
    UpdateInputCombos();
}

void RecordingPanel::InitializationPanel() {
    fillDevices(0);
    setSliderFromRecorder(devices_->currentIndex(), channels_->currentIndex());
    if (spectrum_)
        spectrum_->activate();
    if (options_.releaseTakeAtSetUp)
        recorder_.freeTake();
}

void RecordingPanel::UpdateInputCombos() {
    const int d = devices_->currentIndex();
    {
        const QSignalBlocker block(channels_);
        channels_->clear();
        const int n = recorder_.inputChannelCount(d);
        for (int i = 0; i < n; ++i)
            channels_->addItem(recorder_.inputChannelName(d, i));
        channels_->setCurrentIndex(recorder_.defaultInputChannel(d));
    }
    ComboInputChannelsChange();
}

void RecordingPanel::ComboInputDevicesChange() {
    const int d = devices_->currentIndex();
    if (recorder_.changeInputDevice(d) != 0) {
        prompts_.error(deviceRefusedText());
        const QSignalBlocker block(devices_);
        devices_->setCurrentIndex(m_nCurrDeviceIndex);
        return;
    }
    m_nCurrDeviceIndex = d;
    UpdateInputCombos();
}

void RecordingPanel::ComboInputChannelsChange() {
    const int d = devices_->currentIndex();
    const int c = channels_->currentIndex();
    if (recorder_.setDefaultInputChannel(d, c) != 0)
        return;  // the slider keeps its position
    setSliderFromRecorder(d, c);
}

void RecordingPanel::SliderVolume1Change() {
    recorder_.setInputVolume(devices_->currentIndex(), channels_->currentIndex(),
                                          100 - slider_->value());
}

void RecordingPanel::stopSequence(StopOrigin origin) {
    applyStopRule(recorder_, origin);
    emit recordingStopped();
    record_->setText(recordCaption());
}

void RecordingPanel::RecordButtonClick() {
    emit recordPressed();
    recorder_.freeTake();
    if (!isRecording()) {
        recorder_.discardTake();
        applyStopRule(recorder_, StopOrigin::RecordButton);
        recorder_.setMode(0);
        // The recording format (44 100 Hz, 2 channels, 16 bit, in memory) is the recorder's only one.
        recorder_.startRecording(devices_->currentIndex(), channels_->currentIndex(), QString());
        record_->setText(stopCaption());
    } else {
        stopSequence(StopOrigin::RecordButton);
    }
}

void RecordingPanel::abandonTake() {
    if (isRecording())
        stopSequence(StopOrigin::RecordButton);
    recorder_.abandonTake();
}

void RecordingPanel::PlayBackButtonClick() {
    if (isRecording())
        stopSequence(StopOrigin::PlayBackButton);
    if (spectrum_)
        spectrum_->activate();
    recorder_.playBackTake();
}

}  // namespace yx
