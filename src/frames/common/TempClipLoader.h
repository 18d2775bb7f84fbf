#pragma once
// TempClipLoader: loads a clip held as bytes (a kana clip of the content database) into one player of the
// shared player by way of a file under the program's Temp folder ("Temp/Sound.wav" for the kana chart,
// "Temp/LXSound.wav" for the kana drills). When the file cannot be written or the player cannot load it,
// the clip is loaded from memory instead, without a message.

#include <QByteArray>
#include <QString>

#include "core/ProgramFolder.h"

namespace yx {

class SoundPlay;

class TempClipLoader {
public:
    // `relativePath` names the clip file under `folder`, e.g. "Temp/LXSound.wav".
    TempClipLoader(SoundPlay& player, ProgramFolder folder, QString relativePath);

    // Replaces the clip file by `clip` and loads it into `playerNumber`, or loads `clip` from memory when
    // the file fails. Returns whether the player holds the clip; on false (an empty clip, bytes that are
    // not a sound) the player is left empty. Plays nothing.
    bool load(int playerNumber, const QByteArray& clip);
    // Deletes the clip file when it exists.
    void removeFile() const;
    // The clip file's full path (its folders found without regard to case).
    QString filePath() const;

private:
    bool writeFile(const QString& path, const QByteArray& clip) const;

    SoundPlay& player_;
    ProgramFolder folder_;
    QString relativePath_;
};

}  // namespace yx
