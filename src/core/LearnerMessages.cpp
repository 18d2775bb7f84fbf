/*
 * Builds the Chinese texts the learner reads, each by filling a fixed template with QString::arg.
 * Paths go through native() first, so they show with the platform's separators. isChineseText is
 * how handleError tells these texts apart from the program's own English descriptions.
 */
#include "core/LearnerMessages.h"

#include <QDir>

namespace yx::learnerMessages {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

}  // namespace

QString clipNotPlayable(const QString& soundCode) {
    return QStringLiteral("声音 %1 无法播放：它不是可以播放的声音文件。").arg(soundCode);
}

// With two arguments, arg fills %1 and %2 in one pass, so a "%2" inside the path is not replaced
// by the reason.
QString cannotCreateFile(const QString& path, const QString& reason) {
    return QStringLiteral("无法建立文件 %1：%2").arg(native(path), reason);
}

QString cannotOpenFile(const QString& path, const QString& reason) {
    return QStringLiteral("无法打开文件 %1：%2").arg(native(path), reason);
}

QString cannotWriteFile(const QString& path, const QString& reason) {
    return QStringLiteral("无法写入文件 %1：%2").arg(native(path), reason);
}

QString cannotOpenDatabase(const QString& path, const QString& reason) {
    return QStringLiteral("无法打开数据库 %1：%2").arg(native(path), reason);
}

QString databaseFailed(const QString& path, const QString& reason) {
    return QStringLiteral("数据库 %1 无法使用：%2").arg(native(path), reason);
}

QString deviceNotAccessible(const QString& device) {
    return QStringLiteral("无法使用所选的录音设备“%1”：它已被占用或已断开。").arg(device);
}

QString unknownSystemError(int error) {
    return QStringLiteral("未知的系统错误（代码 %1）").arg(error);
}

QString actionFailed(const QString& detail) {
    return QStringLiteral("操作未能完成，程序出错。\n详细信息：%1").arg(detail);
}

QString helpCannotOpen(const QString& path) {
    return QStringLiteral("无法打开帮助：系统中没有可以打开 %1 的程序。").arg(native(path));
}

// Only the CJK Unified Ideographs block counts. A text holding only Chinese punctuation such as
// "：" gives false, and so does an empty text.
bool isChineseText(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF)
            return true;
    }
    return false;
}

}  // namespace yx::learnerMessages
