#pragma once
// The folder that receives exported MP3 files ([MP3Out] OutPath): its default on this system, how a stored
// value reads, and which typed paths can be stored so that they read back exactly as typed. The settings
// dialog, the settings reset and the MP3 export all go through these functions.

#include <QString>

namespace yx {

class ConfigIni;

// The user's music folder (the home folder when there is none) joined with "晨风教程初级MP3", computed
// each time it is asked for.
QString defaultMp3OutputFolder();

// A path with a leading "~" ("~" alone or "~/…") turned into the home folder; any other path unchanged.
QString expandHomeFolder(const QString& path);

// The folder a stored value names: a leading "~" expanded; a value that is then not an absolute path (empty,
// relative, or a Windows path such as "C:\晨风教程初级MP3" from a carried-over file) gives the default.
QString outputFolderFromStored(const QString& stored);

// [MP3Out] OutPath as the folder it names.
QString readMp3OutputFolder(const ConfigIni& config);

// The typed output folder as it will be stored (the leading "~" expanded), or, in `problem`, why it cannot
// be: a line break, blanks or quotes at either end, not an absolute path, or longer than the configuration
// file reads back. On a problem the returned path is empty.
QString storableOutputFolder(const QString& typed, QString* problem);

}  // namespace yx
