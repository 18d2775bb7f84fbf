/*
 * Holds the free helpers of an export request: clamping plays and pause to their ranges, building
 * the file name and path, checking a folder, and composing the Chinese texts shown for failures,
 * finished exports and overwrite questions. Every message that names several files goes through
 * listedNames, which caps how many names appear.
 */
#include "export/ExportRequest.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "core/SystemError.h"

namespace yx {

int clampPlays(int plays) {
    return std::clamp(plays, kMinPlays, kMaxPlays);
}

int clampPauseSeconds(int seconds) {
    return std::clamp(seconds, kMinPauseSeconds, kMaxPauseSeconds);
}

QString kindText(ExportKind kind) {
    return kind == ExportKind::Words ? QStringLiteral("单词") : QStringLiteral("课文");
}

QString exportFileName(int listPosition, ExportKind kind) {
    // Width 2 with '0' fill only pads, so position 3 gives "第03课_单词.mp3" and position 123 gives
    // "第123课_单词.mp3".
    return QStringLiteral("第%1课_%2.mp3").arg(listPosition, 2, 10, QLatin1Char('0')).arg(kindText(kind));
}

QString exportFilePath(const ExportRequest& request) {
    return QDir(request.folder).filePath(exportFileName(request.listPosition, request.kind));
}

bool isExportFolder(const QString& folder) {
    // A folder of only spaces counts as empty, and isRoot rejects a path such as "/" or a drive
    // root.
    return !folder.trimmed().isEmpty() && !QDir(folder).isRoot();
}

QString exportFailureText(const ExportFailure& failure) {
    QString text = failure.message;
    if (!failure.file.isEmpty())
        text += u'\n' + QDir::toNativeSeparators(failure.file);
    // A system error wins over the failure's own reason, so at most one "原因" line is added.
    if (failure.systemError != 0)
        text += QStringLiteral("\n原因：") + systemErrorText(failure.systemError);
    else if (!failure.reason.isEmpty())
        text += QStringLiteral("\n原因：") + failure.reason;
    return text;
}

QString skippedClipsMessage(int skipped) {
    return QStringLiteral("保存MP3文件出错！有 %1 个声音未能取出或解码，已跳过。").arg(skipped);
}

QString noClipsMessage(const ExportRequest& request) {
    return QStringLiteral("%1没有%2声音，未生成MP3文件。").arg(request.lesson, kindText(request.kind));
}

namespace {

// Names listed in a message before the rest are summed up as "……".
constexpr qsizetype kListedNames = 8;

QString listedNames(const QStringList& files) {
    QStringList names;
    for (const QString& file : files.mid(0, kListedNames))
        names << QFileInfo(file).fileName();
    // With 10 files, the first 8 names are listed, followed by one "……" line.
    if (files.size() > kListedNames)
        names << QStringLiteral("……");
    return names.join(u'\n');
}

}  // namespace

QString exportFinishedMessage(const QStringList& files, int skipped) {
    QString text;
    // A single file is shown with its full path; for several, the folder shown is that of the
    // first file.
    if (files.size() == 1) {
        text = QStringLiteral("MP3文件制作完成！\n") + QDir::toNativeSeparators(files.front());
    } else {
        text =
            QStringLiteral("MP3文件制作完成，共 %1 个文件，存放在：\n%2\n%3")
                .arg(files.size())
                .arg(QDir::toNativeSeparators(QFileInfo(files.front()).absolutePath()), listedNames(files));
    }
    if (skipped > 0)
        text += u'\n' + skippedClipsMessage(skipped);
    return text;
}

QString overwriteQuestion(const QStringList& existing) {
    if (existing.size() == 1) {
        return QStringLiteral("文件 %1 已存在，要覆盖吗？").arg(QDir::toNativeSeparators(existing.front()));
    }
    return QStringLiteral("以下 %1 个文件已存在，要覆盖吗？\n%2")
        .arg(existing.size())
        .arg(listedNames(existing));
}

}  // namespace yx
