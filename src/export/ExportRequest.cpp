#include "export/ExportRequest.h"

#include <QDir>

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
    return QStringLiteral("第%1课_%2.mp3").arg(listPosition, 2, 10, QLatin1Char('0')).arg(kindText(kind));
}

QString exportFilePath(const ExportRequest& request) {
    return QDir(request.folder).filePath(exportFileName(request.listPosition, request.kind));
}

bool isExportFolder(const QString& folder) {
    return !folder.trimmed().isEmpty() && !QDir(folder).isRoot();
}

QString exportFailureText(const ExportFailure& failure) {
    QString text = failure.message;
    if (!failure.file.isEmpty())
        text += u'\n' + QDir::toNativeSeparators(failure.file);
    if (failure.systemError != 0)
        text += QStringLiteral("\n原因：") + systemErrorText(failure.systemError);
    else if (!failure.detail.isEmpty())
        text += u'\n' + failure.detail;
    return text;
}

QString skippedClipsMessage(int skipped) {
    return QStringLiteral("保存MP3文件出错！有 %1 个声音未能取出或解码，已跳过。").arg(skipped);
}

QString noClipsMessage(const ExportRequest& request) {
    return QStringLiteral("%1没有%2声音，未生成MP3文件。").arg(request.lesson, kindText(request.kind));
}

}  // namespace yx
