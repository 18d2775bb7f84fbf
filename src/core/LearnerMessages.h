#pragma once
// The messages the learner reads, in Chinese, in one place: what failed, the file or thing it concerns and
// the reason. The program's windows and services take their message texts from here; logs may keep their own
// English.

#include <QString>

namespace yx::learnerMessages {

// A clip whose bytes are no sound the player can decode.
QString clipNotPlayable(const QString& soundCode);
// A file that could not be made, opened, read or written, with the reason ("没有权限", …).
QString cannotCreateFile(const QString& path, const QString& reason);
QString cannotOpenFile(const QString& path, const QString& reason);
QString cannotWriteFile(const QString& path, const QString& reason);
// A database of the course or of the learner's records that could not be opened or read, with the reason
// ("文件不存在", "缺少数据表 Word", …).
QString cannotOpenDatabase(const QString& path, const QString& reason);
QString databaseFailed(const QString& path, const QString& reason);
// A recording device that refused to open.
QString deviceNotAccessible(const QString& device);
// A system error without a Chinese name of its own, by its number.
QString unknownSystemError(int error);
// An action ended by a fault that has no Chinese description of its own: a Chinese lead before the
// program's own words (`detail`, which also goes to the log), so the file it names is still seen.
QString actionFailed(const QString& detail);
// Said when no program on this desktop can open the help pages.
QString helpCannotOpen(const QString& path);

// True when `text` holds a Chinese character, as every message here does.
bool isChineseText(const QString& text);

}  // namespace yx::learnerMessages
