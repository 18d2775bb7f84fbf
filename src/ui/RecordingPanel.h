#pragma once
// The recording panel that the follow-reading page, the kana chart and the voice repeat frame share: the
// input device list, the channel list, the volume slider (top = full volume; the recorder's volume is
// 100 − position), the record/stop toggle, the play-back button "试 听", the button "对比听" (key F6) that
// plays model, take and model again once the page has said how its model plays, and, where the frame has
// one, the live spectrum.
//
// The caption of the record button is the panel's state: "录 音" idle, "停 止" recording. The panel keeps
// references to the shared recorder, the clock and the message boxes, which outlive it.

#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>

#include "audio/SoundRecorder.h"
#include "core/Clock.h"
#include "core/Prompts.h"

class QComboBox;
class QGridLayout;
class QPushButton;
class QSlider;

namespace yx {

class CompareListening;
class LevelBarsPanel;
class SoundPlay;

// Where a stop of the recorder is asked from.
enum class StopOrigin { RecordButton, PlayBackButton };
// The recorder operation that ends what it is doing.
enum class StopOperation { None, StopRecording, StopAll, StopTakePlayback };

// The stop rule: the operation that ends the recorder's activity of `status`, asked from `origin`.
StopOperation stopOperationFor(RecorderStatus status, StopOrigin origin);
// Reads the recorder's status and calls the operation of the stop rule.
void applyStopRule(SoundRecorder& recorder, StopOrigin origin);

struct RecordingPanelOptions {
    QString recordButtonName;    // objectName of the record button
    QString playBackButtonName;  // objectName of the play-back button
    bool bindChanges = true;     // the lists and the slider talk to the recorder when changed
    bool releaseTakeAtSetUp = true;
    QSize spectrumSize;  // empty: the panel has no spectrum display
};

class RecordingPanel : public QWidget {
    Q_OBJECT
public:
    static QString recordCaption() { return QStringLiteral("录 音"); }
    static QString stopCaption() { return QStringLiteral("停 止"); }
    static QString compareCaption() { return QStringLiteral("对比听"); }

    RecordingPanel(SoundRecorder& recorder, Clock& clock, Prompts& prompts, RecordingPanelOptions options,
                   QWidget* parent = nullptr);

    // Colours of the spectrum display: the main window's, the skin's border and shadow colours.
    void setSpectrumColors(const QColor& main, const QColor& border, const QColor& shadow);

    // The panel's part of the frame's set-up: fills the lists, selects the first device and its current
    // channel, sets the slider, starts the spectrum display and releases the recorder's last take.
    void setUp();
    // Fills the channel list for the selected device and makes its current channel the recorder's.
    void fillChannels();
    // A device chosen in the list: the recorder switches to it, or the list goes back to the device the
    // recorder kept, with a message.
    void deviceChosen();
    // A channel chosen in the list: it becomes the device's current channel and the slider shows its volume.
    void channelChosen();
    // The slider moved: the channel's volume follows.
    void volumeMoved();
    // The record button: starts a recording when idle, stops it when recording.
    void recordClicked();
    // The play-back button: ends a running recording first, then plays the take.
    void playBackClicked();
    // "对比听" becomes usable: its model is the sound that `playModel` plays on player `modelPlayer`.
    void enableCompareListening(SoundPlay& sound, int modelPlayer, std::function<void()> playModel);
    // "对比听": ends a running recording first, then plays model, take and model.
    void compareClicked();
    // The model changed: a running "对比听" goes no further.
    void stopCompareListening();

    // The item or the frame goes while the learner may be recording: a running recording ends by the stop
    // sequence, then the take is dropped and the recorder is idle.
    void abandonTake();

    bool isRecording() const;
    // The last input device the recorder accepted.
    int acceptedDevice() const { return acceptedDevice_; }

    QComboBox* deviceList() const { return deviceList_; }
    QComboBox* channelList() const { return channelList_; }
    QSlider* volumeSlider() const { return volumeSlider_; }
    QPushButton* recordButton() const { return recordButton_; }
    QPushButton* playBackButton() const { return playBackButton_; }
    QPushButton* compareButton() const { return compareButton_; }
    // The sequence of "对比听"; none until enableCompareListening.
    const CompareListening* compareListening() const { return compareListening_; }
    LevelBarsPanel* spectrum() const { return spectrum_; }

signals:
    // At each press of the record button, before the last take is released.
    void recordPressed();
    // In the stop sequence, right after the recorder has been stopped.
    void recordingStopped();
    // A new take has begun: the recorder has been started from the record button.
    void recordingStarted();

private:
    QGridLayout* buildControls();
    void stopSequence(StopOrigin origin);
    void setSliderFromRecorder(int device, int channel);
    // Lists the recorder's input devices with `current` selected, and its channels.
    void fillDevices(int current);

    SoundRecorder& recorder_;
    Prompts& prompts_;
    RecordingPanelOptions options_;
    int acceptedDevice_ = 0;
    QComboBox* deviceList_ = nullptr;
    QComboBox* channelList_ = nullptr;
    QSlider* volumeSlider_ = nullptr;
    QPushButton* recordButton_ = nullptr;
    QPushButton* playBackButton_ = nullptr;
    QPushButton* compareButton_ = nullptr;  // "CompareListenButton"
    CompareListening* compareListening_ = nullptr;
    LevelBarsPanel* spectrum_ = nullptr;
};

}  // namespace yx
