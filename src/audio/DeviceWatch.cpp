/*
 * Keeps a snapshot of output and input device ids, the default first, and recomputes both whenever
 * QMediaDevices signals a change or the poll timer fires. check() emits outputsChanged or
 * inputsChanged only for a list that differs from the last snapshot, so repeated signals and timer
 * ticks with no real change emit nothing.
 */
#include "audio/DeviceWatch.h"

#include <QAudioDevice>
#include <QMediaDevices>

namespace yx {

namespace {

// The ids of `devices` after the id of the default device, so a change of default shows as a change.
QByteArrayList snapshot(const QAudioDevice& defaultDevice, const QList<QAudioDevice>& devices) {
    QByteArrayList ids{defaultDevice.id()};
    for (const QAudioDevice& d : devices)
        ids << d.id();
    return ids;
}

QByteArrayList outputIds() {
    return snapshot(QMediaDevices::defaultAudioOutput(), QMediaDevices::audioOutputs());
}

QByteArrayList inputIds() {
    return snapshot(QMediaDevices::defaultAudioInput(), QMediaDevices::audioInputs());
}

}  // namespace

DeviceWatch::DeviceWatch(QObject* parent)
    : QObject(parent), devices_(new QMediaDevices(this)), outputs_(outputIds()), inputs_(inputIds()) {
    connect(devices_, &QMediaDevices::audioOutputsChanged, this, &DeviceWatch::check);
    connect(devices_, &QMediaDevices::audioInputsChanged, this, &DeviceWatch::check);
    connect(&poll_, &QTimer::timeout, this, &DeviceWatch::check);
    poll_.start(kPollMs);
}

DeviceWatch::~DeviceWatch() = default;

void DeviceWatch::check() {
    QByteArrayList outputs = outputIds();
    QByteArrayList inputs = inputIds();
    // Both snapshots are stored before emitting, so a slot that triggers another check sees no
    // difference and emits nothing.
    const bool outputsMoved = outputs != outputs_;
    const bool inputsMoved = inputs != inputs_;
    outputs_ = std::move(outputs);
    inputs_ = std::move(inputs);
    if (outputsMoved)
        emit outputsChanged();
    if (inputsMoved)
        emit inputsChanged();
}

}  // namespace yx
