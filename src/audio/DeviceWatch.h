#pragma once
// Notices when the machine's sound devices change: a device plugged in or pulled out, another default
// device. Qt 6.4's PulseAudio backend updates QMediaDevices' lists but does not always emit their change
// signals, so besides listening to them the watch compares the lists (ids and the default) every second on
// the event loop. Lives on the GUI thread.

#include <QByteArrayList>
#include <QObject>
#include <QTimer>

class QMediaDevices;

namespace yx {

class DeviceWatch : public QObject {
    Q_OBJECT
public:
    explicit DeviceWatch(QObject* parent = nullptr);
    ~DeviceWatch() override;

    static constexpr int kPollMs = 1000;

signals:
    void outputsChanged();
    void inputsChanged();

private:
    void check();

    QMediaDevices* devices_;
    QTimer poll_;
    QByteArrayList outputs_;  // ids, the default first
    QByteArrayList inputs_;
};

}  // namespace yx
