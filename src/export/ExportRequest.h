#pragma once
// What an MP3 export is asked to do and what it reports: the lesson and kind of clips, plays and pause
// (kept within 1–10 plays and 1–5 seconds), the output folder and file name, the result, and the messages
// the export window and the command-line tool show.

#include <QList>
#include <QMetaType>
#include <QString>

namespace yx {

enum class ExportKind { Words, Texts };

inline constexpr int kMinPlays = 1;
inline constexpr int kMaxPlays = 10;
inline constexpr int kMinPauseSeconds = 1;
inline constexpr int kMaxPauseSeconds = 5;

// The course the exported files belong to: the album of their tags.
inline constexpr const char* kCourseTitle = "悦学—晨风教程「初级」";

int clampPlays(int plays);
int clampPauseSeconds(int seconds);

struct ExportRequest {
    QString lesson;        // the lesson's name as stored ("晨风教程初级第3课")
    int listPosition = 1;  // the lesson's place in the lesson list, from 1; it numbers the file
    ExportKind kind = ExportKind::Words;
    int plays = 1;         // plays of every clip
    int pauseSeconds = 1;  // silence after every play but the very last
    QString folder;        // output folder
    QString album = QString::fromUtf8(kCourseTitle);
};

// The content kind's text: "单词" or "课文".
QString kindText(ExportKind kind);
// "第03课_单词.mp3": the list position with at least two digits and the kind's text.
QString exportFileName(int listPosition, ExportKind kind);
// The full output path of a request.
QString exportFilePath(const ExportRequest& request);
// True for a folder an export may write into: not empty and not the root folder.
bool isExportFolder(const QString& folder);

// A clip left out of an export, and why.
struct SkippedClip {
    QString code;
    QString reason;  // "no clip of that code", "empty", or what the decoder said
};

struct ExportResult {
    QString file;     // the written file, or empty when none was made
    int clips = 0;    // clips of the lesson and kind
    int done = 0;     // clips dealt with: all their plays written, or skipped
    int skipped = 0;  // clips missing, empty or not decodable
    QList<SkippedClip> skippedClips;
    bool stopped = false;  // ended by stop()
    qint64 lengthMs = 0;   // decoded length of the file
};

struct ExportFailure {
    QString message;      // for the learner ("MP3文件建立失败！")
    QString detail;       // what failed, with the file and the system's reason, for the terminal and the log
    QString file;         // the file that could not be made, when there is one
    int systemError = 0;  // the errno value of the failure, when there is one
    QString reason;       // for the learner when there is no system error ("MP3编码失败")
};

// What the window says of a failure: the message, the file and the reason ("原因：磁盘空间不足"), the
// system's when there is one, otherwise the failure's own; the English detail stays out.
QString exportFailureText(const ExportFailure& failure);

namespace exportText {
inline constexpr const char* kChooseFolder = "请选择一个文件夹来存放MP3文件！";
inline constexpr const char* kCannotCreate = "MP3文件建立失败！";
inline constexpr const char* kCannotWrite = "MP3文件写入失败，导出已停止！";
inline constexpr const char* kCannotRead = "读取课程内容失败！";
inline constexpr const char* kEncodingFailed = "MP3编码失败";
inline constexpr const char* kFileFailed = "文件读写出错";
inline constexpr const char* kAllLessons = "全部课程";
inline constexpr const char* kWordsAndTexts = "单词和课文";
}  // namespace exportText

// "保存MP3文件出错！" naming how many clips were skipped.
QString skippedClipsMessage(int skipped);
// Said when a lesson has no clips of the chosen kind, so no file was made.
QString noClipsMessage(const ExportRequest& request);
// Said when exports have ended: the file made, or how many files and their folder and names, and the clips
// left out.
QString exportFinishedMessage(const QStringList& files, int skipped);
// Asked before exports that would replace `existing` files.
QString overwriteQuestion(const QStringList& existing);

}  // namespace yx

Q_DECLARE_METATYPE(yx::ExportResult)
Q_DECLARE_METATYPE(yx::ExportFailure)
