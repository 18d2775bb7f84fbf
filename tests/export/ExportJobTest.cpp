#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>

#include "ExportFixture.h"
#include "export/ExportFile.h"
#include "export/Mp3Stream.h"

namespace yx {
namespace {

using test::Decoded;
using test::ExportFixture;

class ExportJobTest : public ExportFixture {};

qint64 msToFrames(double ms) {
    return static_cast<qint64>(ms * 44.1);
}

// The length of the ID3v2 tag at the start of `bytes` (header, frames, padding), or 0 when there is none.
qsizetype id3v2Length(const QByteArray& bytes) {
    if (bytes.size() < 10 || !bytes.startsWith("ID3"))
        return 0;
    qsizetype size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (static_cast<uchar>(bytes[i]) & 0x7F);
    const bool footer = (static_cast<uchar>(bytes[5]) & 0x10) != 0;
    return 10 + size + (footer ? 10 : 0);
}

// The file decodes without complaint in both judges, is 44 100 Hz joint stereo 128 kbit/s CBR, and both see
// `expected` frames (the stated length of the LAME tag), which must be within 30 ms per segment and in fact
// within a few samples.
void expectCleanFile(const QString& file, qint64 expected, int segments) {
    SCOPED_TRACE(file.toStdString());
    ASSERT_TRUE(QFileInfo::exists(file));
    EXPECT_EQ(ExportFile::temporaryFiles(file), QStringList());
    const QString probed = test::probe(file);
    EXPECT_TRUE(probed.contains(QStringLiteral("codec_name=mp3"))) << probed.toStdString();
    EXPECT_TRUE(probed.contains(QStringLiteral("sample_rate=44100"))) << probed.toStdString();
    EXPECT_TRUE(probed.contains(QStringLiteral("channels=2"))) << probed.toStdString();
    EXPECT_TRUE(probed.contains(QStringLiteral("bit_rate=128000"))) << probed.toStdString();
    EXPECT_TRUE(test::mpg123Format(file).contains(QStringLiteral("cbr128 44100 j-s")));
    // The tag frame states the file as it is.
    QFile mp3File(file);
    ASSERT_TRUE(mp3File.open(QIODevice::ReadOnly));
    // The ID3v2 tag comes first; the LAME tag frame and the audio follow it.
    const QByteArray whole = mp3File.readAll();
    const qsizetype tagLength = id3v2Length(whole);
    ASSERT_GT(tagLength, 0);
    const QByteArray bytes = whole.mid(tagLength);
    const std::vector<qint64> frames = mp3::frameOffsets(bytes);
    ASSERT_GT(frames.size(), 1u);
    const QByteArray tagFrame = bytes.left(frames[1]);
    const mp3::TagFields tag = mp3::readTag(tagFrame);
    EXPECT_EQ(tag.audioFrames, static_cast<qint64>(frames.size()) - 1);
    EXPECT_EQ(tag.fileBytes, bytes.size());
    EXPECT_EQ(tag.musicLength, bytes.size());
    EXPECT_EQ(tag.musicCrc, mp3::crc16(bytes.constData() + frames[1], bytes.size() - frames[1]));
    EXPECT_EQ(tag.tagCrc, mp3::crc16(tagFrame.constData(), 190));
    EXPECT_EQ(tag.encoderDelay, 576);
    for (const Decoded& decoded : {test::decodeWithMpg123(file), test::decodeWithFfmpeg(file)}) {
        EXPECT_EQ(decoded.errors, QString());
        EXPECT_LE(std::abs(decoded.frames() - expected), msToFrames(30) * segments);
        EXPECT_LE(std::abs(decoded.frames() - expected), 2) << decoded.frames() << " vs " << expected;
    }
}

// ------------------------------------------------------------------------------------------------------------

struct LengthCase {
    int lesson;
    ExportKind kind;
    int plays;
    int pause;
};

class ExportLengthTest : public ExportFixture, public ::testing::WithParamInterface<LengthCase> {};

// Lesson 1: three words and two texts (one of each kind); lesson 3: two words and one text.
TEST_P(ExportLengthTest, DecodedLengthIsClipsAndPauses) {
    const LengthCase& c = GetParam();
    word(1, QStringLiteral("QELTD010101"), test::toneMp3(400, 44100, 2, 440));
    word(1, QStringLiteral("QELTD010102"), test::toneMp3(250, 44100, 2, 550));
    word(1, QStringLiteral("QELTD010103"), test::toneMp3(730, 44100, 2, 660));
    word(3, QStringLiteral("QELTD030101"), test::toneMp3(520, 44100, 2, 770));
    word(3, QStringLiteral("QELTD030102"), test::toneMp3(310, 44100, 2, 880));
    text(1, QStringLiteral("基本课文"), QStringLiteral("QELTK010101"), test::toneMp3(900, 44100, 2, 500));
    text(1, QStringLiteral("应用课文"), QStringLiteral("QELTK010201"), test::toneMp3(650, 44100, 2, 600));
    text(3, QStringLiteral("基本课文"), QStringLiteral("QELTK030101"), test::toneMp3(480, 44100, 2, 700));
    const std::map<std::pair<int, ExportKind>, std::vector<int>> clips = {
        {{1, ExportKind::Words}, {400, 250, 730}},
        {{3, ExportKind::Words}, {520, 310}},
        {{1, ExportKind::Texts}, {900, 650}},
        {{3, ExportKind::Texts}, {480}}};

    const test::Outcome outcome = run(request(c.lesson, c.plays, c.pause, c.kind));
    ASSERT_TRUE(outcome.result);
    const ExportResult& result = *outcome.result;
    const std::vector<int>& ms = clips.at({c.lesson, c.kind});
    EXPECT_EQ(result.clips, static_cast<int>(ms.size()));
    EXPECT_EQ(result.done, result.clips);
    EXPECT_EQ(result.skipped, 0);
    EXPECT_FALSE(result.stopped);
    EXPECT_EQ(result.file, QDir(out).filePath(exportFileName(c.lesson, c.kind)));
    EXPECT_EQ(outcome.progress.back(), result.clips);
    const qint64 expected = expectedFrames(ms, c.plays, c.pause);
    EXPECT_EQ(result.lengthMs, expected * 1000 / 44100);
    expectCleanFile(result.file, expected, static_cast<int>(ms.size()) * c.plays * 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportLengthTest,
                         ::testing::Values(LengthCase{3, ExportKind::Words, 2, 3},
                                           LengthCase{1, ExportKind::Words, 1, 1},
                                           LengthCase{1, ExportKind::Words, 10, 5},
                                           LengthCase{1, ExportKind::Texts, 3, 2},
                                           LengthCase{3, ExportKind::Texts, 1, 4}));

// Each play lies where the clips and pauses before it put it, give or take 15 ms; the pauses decode to
// exact zeros and there is no pause after the last play.
TEST_F(ExportJobTest, PlaysSitInPlaceAndPausesAreExactSilence) {
    const std::vector<int> ms = {400, 250, 730};
    for (int i = 0; i < 3; ++i)
        word(2, QStringLiteral("QELTD0201%1").arg(i),
             test::toneMp3(ms[static_cast<size_t>(i)], 44100, 2, 500));
    const test::Outcome outcome = run(request(2, 2, 1));
    ASSERT_TRUE(outcome.result);
    const Decoded decoded = test::decodeWithMpg123(outcome.result->file);
    ASSERT_EQ(decoded.frames(), expectedFrames(ms, 2, 1));

    qint64 at = 0;
    const auto peak = [&](qint64 from, qint64 to) {
        int peak = 0;
        for (qint64 i = from * 2; i < to * 2; ++i)
            peak = std::max(peak, std::abs(int{decoded.pcm[static_cast<size_t>(i)]}));
        return peak;
    };
    const qint64 slack = msToFrames(15);
    for (int clip = 0; clip < 3; ++clip) {
        for (int play = 0; play < 2; ++play) {
            const qint64 length = msToFrames(ms[static_cast<size_t>(clip)]);
            EXPECT_GT(peak(at + slack, at + length - slack), 8000) << "clip " << clip << " play " << play;
            at += length;
            if (clip == 2 && play == 1)
                break;
            // The frames of the clip's own piece reach up to 52 ms past its end (a late landing and the
            // encoder's padding) and carry the codec's tail of the cut-off tone; the pause's own frames
            // decode to exact zeros.
            EXPECT_EQ(peak(at + msToFrames(60), at + 44100 - msToFrames(30)), 0) << "pause after " << clip;
            at += 44100;
        }
    }
    EXPECT_EQ(at, decoded.frames());
}

TEST_F(ExportJobTest, MonoClipAt22050AmongStereoClips) {
    word(4, QStringLiteral("QELTD040101"), test::toneMp3(400, 44100, 2));
    word(4, QStringLiteral("QELTD040102"), test::toneMp3(600, 22050, 1, 1000));
    word(4, QStringLiteral("QELTD040103"), test::toneMp3(300, 48000, 2));
    const test::Outcome outcome = run(request(4, 2, 1));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->skipped, 0);
    // The converter may give or take a few samples at the clip's end.
    const qint64 expected = expectedFrames({400, 600, 300}, 2, 1);
    const Decoded decoded = test::decodeWithMpg123(outcome.result->file);
    EXPECT_LE(std::abs(decoded.frames() - expected), 8);
    EXPECT_EQ(decoded.errors, QString());
    // The mono clip is heard on both sides.
    const qint64 middle = msToFrames(400 + 1000 + 400 + 1000 + 300);
    EXPECT_GT(std::abs(int{decoded.pcm[static_cast<size_t>(middle * 2)]}) +
                  std::abs(int{decoded.pcm[static_cast<size_t>(middle * 2 + 2)]}),
              0);
    EXPECT_EQ(decoded.pcm[static_cast<size_t>(middle * 2)], decoded.pcm[static_cast<size_t>(middle * 2 + 1)]);
    EXPECT_TRUE(test::probe(outcome.result->file).contains(QStringLiteral("channels=2")));
}

// ------------------------------------------------------------------------------------------------------------

struct BadClipCase {
    const char* name;
    QByteArray clip;  // null: no clip row
    bool atEnd;
};

class ExportBadClipTest : public ExportFixture, public ::testing::WithParamInterface<BadClipCase> {};

TEST_P(ExportBadClipTest, BadClipIsSkippedAndCounted) {
    const BadClipCase& c = GetParam();
    word(5, QStringLiteral("QELTD050101"), test::toneMp3(400));
    if (!c.atEnd)
        word(5, QStringLiteral("QELTD050102"), c.clip);
    word(5, QStringLiteral("QELTD050103"), test::toneMp3(300));
    if (c.atEnd)
        word(5, QStringLiteral("QELTD050102"), c.clip);

    const test::Outcome outcome = run(request(5, 2, 1));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->clips, 3);
    EXPECT_EQ(outcome.result->done, 3);
    EXPECT_EQ(outcome.result->skipped, 1);
    // No pause is left behind for the skipped clip, not even at the end.
    expectCleanFile(outcome.result->file, expectedFrames({400, 300}, 2, 1), 8);
    EXPECT_TRUE(skippedClipsMessage(outcome.result->skipped).startsWith(QStringLiteral("保存MP3文件出错！")));
    EXPECT_TRUE(skippedClipsMessage(outcome.result->skipped).contains(QStringLiteral(" 1 ")));
}

INSTANTIATE_TEST_SUITE_P(Cases, ExportBadClipTest,
                         ::testing::Values(BadClipCase{"NoRowInTheMiddle", QByteArray(), false},
                                           BadClipCase{"NoRowAtTheEnd", QByteArray(), true},
                                           BadClipCase{"EmptyInTheMiddle", QByteArray(""), false},
                                           BadClipCase{"EmptyAtTheEnd", QByteArray(""), true},
                                           BadClipCase{"GarbageInTheMiddle",
                                                       QByteArray("this is no sound at all, just text"),
                                                       false},
                                           BadClipCase{"GarbageAtTheEnd", QByteArray(4096, '\x55'), true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The ID3v2 tag names the lesson as title, the course as album and the list position as track, for words and
// texts alike; a stopped export's shorter file carries it too.
TEST_F(ExportJobTest, TheFileIsTaggedWithLessonCourseAndTrack) {
    words(4, 3, 300);
    text(4, QStringLiteral("基本课文"), QStringLiteral("QELTK040101"), test::toneMp3(300));
    struct Case {
        ExportKind kind;
        int listPosition;
        bool stopMidway;
    };
    for (const Case& c : {Case{ExportKind::Words, 4, false}, Case{ExportKind::Texts, 12, false},
                          Case{ExportKind::Words, 7, true}}) {
        ExportRequest r = request(4, 2, 1, c.kind);
        r.listPosition = c.listPosition;
        store.emplace(content.folder());
        ExportJob job(*store, clock);
        const test::Outcome outcome = run(job, r, [&](int done) {
            if (c.stopMidway && done == 1)
                job.stop();
        });
        ASSERT_TRUE(outcome.result);
        ASSERT_FALSE(outcome.result->file.isEmpty());
        EXPECT_EQ(outcome.result->stopped, c.stopMidway);
        const ExportTags tags = test::readId3v2Tags(outcome.result->file);
        EXPECT_EQ(tags.title, lessonName(4));
        EXPECT_EQ(tags.album, QStringLiteral("悦学—晨风教程「初级」"));
        EXPECT_EQ(tags.track, c.listPosition);
        EXPECT_EQ(tags.genre, QStringLiteral("Speech"));
        EXPECT_EQ(test::decodeWithMpg123(outcome.result->file).errors, QString());
    }
}

TEST_F(ExportJobTest, AllClipsBadMakesNoFileAndKeepsTheEarlierOne) {
    word(6, QStringLiteral("QELTD060101"), QByteArray("junk"));
    word(6, QStringLiteral("QELTD060102"), QByteArray());
    const QString path = QDir(out).filePath(exportFileName(6, ExportKind::Words));
    dir.write(QStringLiteral("out/") + exportFileName(6, ExportKind::Words), "earlier");
    const test::Outcome outcome = run(request(6, 1, 1));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->skipped, 2);
    EXPECT_EQ(outcome.result->file, QString());
    EXPECT_EQ(dir.read(QStringLiteral("out/") + exportFileName(6, ExportKind::Words)), "earlier");
    EXPECT_EQ(ExportFile::temporaryFiles(path), QStringList());
}

TEST_F(ExportJobTest, LessonWithoutClipsMakesNoFileAndSaysSo) {
    words(1, 2, 200);
    const test::Outcome outcome = run(request(7, 2, 1));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(outcome.result->clips, 0);
    EXPECT_EQ(outcome.result->file, QString());
    EXPECT_TRUE(QDir(out).isEmpty());
    EXPECT_TRUE(noClipsMessage(request(7, 2, 1)).contains(lessonName(7)));
}

// ------------------------------------------------------------------------------------------------------------

TEST_F(ExportJobTest, StopMidwayLeavesAShorterFileThatDecodes) {
    words(8, 12, 300);
    store.emplace(content.folder());
    ExportJob job(*store, clock);
    bool stopped = false;
    const test::Outcome outcome = run(job, request(8, 2, 1), [&](int done) {
        if (done >= 3 && !stopped) {
            job.stop();
            stopped = true;
            EXPECT_EQ(job.state(), ExportJob::State::Stopping);
            // No second export while this one is stopping.
            EXPECT_FALSE(job.start(request(8, 1, 1)));
        }
    });
    ASSERT_TRUE(outcome.result);
    const ExportResult& result = *outcome.result;
    EXPECT_TRUE(result.stopped);
    EXPECT_GE(result.done, 3);
    EXPECT_LT(result.done, 12);
    ASSERT_FALSE(result.file.isEmpty());
    // The file ends with a whole play: done clips, or one clip short of it when the stop came between plays.
    const Decoded decoded = test::decodeWithMpg123(result.file);
    EXPECT_EQ(decoded.errors, QString());
    EXPECT_LT(decoded.frames(), expectedFrames(std::vector<int>(12, 300), 2, 1));
    const qint64 plays = (decoded.frames() + 44100) / (msToFrames(300) + 44100);
    EXPECT_EQ(decoded.frames(), plays * msToFrames(300) + (plays - 1) * 44100);
    EXPECT_GE(plays, 2 * 3);
    expectCleanFile(result.file, decoded.frames(), static_cast<int>(plays) * 2);

    // The same job exports again at once, untouched by the stopped export's leftovers.
    const test::Outcome again = run(job, request(8, 1, 2));
    ASSERT_TRUE(again.result);
    EXPECT_FALSE(again.result->stopped);
    expectCleanFile(again.result->file, expectedFrames(std::vector<int>(12, 300), 1, 2), 24);
}

TEST_F(ExportJobTest, EarlyStopLeavesNoFileAndKeepsTheEarlierOne) {
    words(9, 5, 300);
    const QString name = QStringLiteral("out/") + exportFileName(9, ExportKind::Words);
    dir.write(name, "earlier export");
    store.emplace(content.folder());
    ExportJob job(*store, clock);
    const test::Outcome outcome = run(job, request(9, 2, 1), [&](int done) {
        if (done == 0)
            job.stop();  // before the clock has moved: no clip has been read
    });
    ASSERT_TRUE(outcome.result);
    EXPECT_TRUE(outcome.result->stopped);
    EXPECT_EQ(outcome.result->file, QString());
    EXPECT_EQ(dir.read(name), "earlier export");
    EXPECT_EQ(ExportFile::temporaryFiles(dir.file(name)), QStringList());
}

TEST_F(ExportJobTest, FinishedExportReplacesTheEarlierFile) {
    words(9, 2, 300);
    const QString name = QStringLiteral("out/") + exportFileName(9, ExportKind::Words);
    dir.write(name, "earlier export");
    const test::Outcome outcome = run(request(9, 1, 1));
    ASSERT_TRUE(outcome.result);
    expectCleanFile(dir.file(name), expectedFrames({300, 300}, 1, 1), 4);
}

// A write that fails midway (here the file size limit, as a full disk would) ends the export with an error,
// removes the ".part" and leaves the earlier file as it was.
TEST_F(ExportJobTest, FailedWriteKeepsTheEarlierFileAndLeavesNoPart) {
    words(10, 20, 500);
    const QString name = QStringLiteral("out/") + exportFileName(10, ExportKind::Words);
    const QByteArray earlier(200000, 'e');
    dir.write(name, earlier);
    store.emplace(content.folder());
    store->allLessonNames();  // opens the databases before the limit applies

    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved;
    limit.rlim_cur = 150000;  // the first clip's three plays and pauses fit
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    const test::Outcome outcome = run(request(10, 3, 2));
    setrlimit(RLIMIT_FSIZE, &saved);

    ASSERT_TRUE(outcome.failure);
    EXPECT_FALSE(outcome.result);
    EXPECT_EQ(outcome.failure->message, QString::fromUtf8(exportText::kCannotWrite));
    EXPECT_FALSE(outcome.failure->detail.isEmpty());
    // The file and the system's reason reach the terminal and the window.
    EXPECT_EQ(outcome.failure->file, dir.file(name));
    EXPECT_EQ(outcome.failure->systemError, EFBIG);
    EXPECT_TRUE(outcome.failure->detail.contains(dir.file(name))) << outcome.failure->detail.toStdString();
    EXPECT_TRUE(outcome.failure->detail.contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_EQ(exportFailureText(*outcome.failure),
              QStringLiteral("MP3文件写入失败，导出已停止！\n%1\n原因：文件太大").arg(dir.file(name)));
    EXPECT_EQ(dir.read(name), earlier);
    EXPECT_EQ(ExportFile::temporaryFiles(dir.file(name)), QStringList());
    EXPECT_FALSE(outcome.progress.empty());  // it failed midway, after clips had been written
}

// The window names the file and a Chinese reason: the system's when there is one, else the failure's own;
// the English detail is for the terminal and the log only.
TEST(ExportFailureText, NamesTheFileAndAChineseReasonWithoutTheEnglishDetail) {
    struct Case {
        ExportFailure failure;
        QString shown;
    };
    const QString path = QStringLiteral("/media/phone/第01课_单词.mp3");
    const Case cases[] = {
        {{QString::fromUtf8(exportText::kCannotCreate), QStringLiteral("Cannot create x: Permission denied"),
          path, EACCES, QString::fromUtf8(exportText::kFileFailed)},
         QStringLiteral("MP3文件建立失败！\n%1\n原因：没有权限").arg(path)},
        {{QString::fromUtf8(exportText::kCannotWrite), QStringLiteral("Cannot write x: Success"), path, 0,
          QString::fromUtf8(exportText::kFileFailed)},
         QStringLiteral("MP3文件写入失败，导出已停止！\n%1\n原因：文件读写出错").arg(path)},
        {{QString::fromUtf8(exportText::kCannotWrite),
          QStringLiteral("silence not encoded"),
          {},
          0,
          QString::fromUtf8(exportText::kEncodingFailed)},
         QStringLiteral("MP3文件写入失败，导出已停止！\n原因：MP3编码失败")},
    };
    for (const Case& c : cases) {
        const QString shown = exportFailureText(c.failure);
        EXPECT_EQ(shown, c.shown);
        EXPECT_FALSE(shown.contains(c.failure.detail)) << shown.toStdString();
    }
}

// A stop between the plays of a clip leaves those plays in the file, but the clip is not counted as done.
TEST_F(ExportJobTest, AStoppedExportCountsOnlyClipsWithAllTheirPlays) {
    // The second clip is encoded before the long first one, so that the writer goes on to it at once and
    // spends its time between its long plays, where the stop lands.
    word(8, QStringLiteral("QELTD080101"), test::toneMp3(60000));
    word(8, QStringLiteral("QELTD080102"), test::toneMp3(30000));
    word(8, QStringLiteral("QELTD080103"), test::toneMp3(30000));
    store.emplace(content.folder());
    ExportJob job(*store, clock);
    const test::Outcome outcome = run(job, request(8, 10, 5), [&](int done) {
        if (done == 1)
            job.stop();
    });
    ASSERT_TRUE(outcome.result);
    ASSERT_TRUE(outcome.result->stopped);
    ASSERT_FALSE(outcome.result->file.isEmpty());
    // Ten plays of the first clip, then whole plays of the second.
    const qint64 secondPlays = std::llround((outcome.result->lengthMs - 10 * 65000 + 5000) / 35000.0);
    ASSERT_GE(secondPlays, 0);
    EXPECT_EQ(outcome.result->done, secondPlays == 10 ? 2 : 1) << secondPlays << " plays of the second clip";
    EXPECT_EQ(outcome.progress.back(), outcome.result->done);
}

// The file is written under a name of its own and renamed into place: a link planted where a shared
// temporary name would be, or at the output name itself, never leads the export to another file.
TEST_F(ExportJobTest, LinksInTheOutputFolderAreNeverFollowed) {
    words(1, 2, 200);
    const QString victim = dir.write(QStringLiteral("victim.txt"), "not to be touched");
    const QString path = QDir(out).filePath(exportFileName(1, ExportKind::Words));
    ASSERT_TRUE(QFile::link(victim, path + QStringLiteral(".part")));
    ASSERT_TRUE(QFile::link(victim, path));
    const test::Outcome outcome = run(request(1, 1, 1));
    ASSERT_TRUE(outcome.result);
    EXPECT_EQ(dir.read(QStringLiteral("victim.txt")), "not to be touched");
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    expectCleanFile(path, expectedFrames({200, 200}, 1, 1), 4);
}

TEST_F(ExportJobTest, OutputThatCannotBeCreatedFails) {
    words(1, 2, 200);
    ExportRequest r = request(1, 1, 1);
    r.folder = dir.file(QStringLiteral("no such folder"));
    const test::Outcome outcome = run(r);
    ASSERT_TRUE(outcome.failure);
    EXPECT_EQ(outcome.failure->message, QString::fromUtf8(exportText::kCannotCreate));
    EXPECT_FALSE(QFileInfo::exists(r.folder));
}

TEST_F(ExportJobTest, RootFolderAndEmptyFolderAreRefused) {
    words(1, 2, 200);
    for (const QString& folder : {QStringLiteral("/"), QString(), QStringLiteral("  ")}) {
        ExportRequest r = request(1, 1, 1);
        r.folder = folder;
        const test::Outcome outcome = run(r);
        ASSERT_TRUE(outcome.failure) << folder.toStdString();
        EXPECT_EQ(outcome.failure->message, QString::fromUtf8(exportText::kChooseFolder));
    }
}

// ------------------------------------------------------------------------------------------------------------

TEST_F(ExportJobTest, TwoExportsInARowHoldOnlyTheirOwnClips) {
    words(1, 4, 300);
    words(2, 2, 700);
    store.emplace(content.folder());
    ExportJob job(*store, clock);
    const test::Outcome first = run(job, request(1, 2, 1));
    const test::Outcome second = run(job, request(2, 2, 1));
    ASSERT_TRUE(first.result);
    ASSERT_TRUE(second.result);
    EXPECT_EQ(second.result->clips, 2);
    EXPECT_EQ(second.progress, (std::vector<int>{1, 2}));
    expectCleanFile(first.result->file, expectedFrames({300, 300, 300, 300}, 2, 1), 16);
    expectCleanFile(second.result->file, expectedFrames({700, 700}, 2, 1), 8);
}

TEST_F(ExportJobTest, PlaysAndPauseAreKeptInRange) {
    words(1, 1, 200);
    word(1, QStringLiteral("QELTD010199"), test::toneMp3(250));
    const test::Outcome many = run(request(1, 25, 9));
    ASSERT_TRUE(many.result);
    expectCleanFile(many.result->file, expectedFrames({200, 250}, 10, 5), 40);
    const test::Outcome none = run(request(1, 0, 0));
    ASSERT_TRUE(none.result);
    expectCleanFile(none.result->file, expectedFrames({200, 250}, 1, 1), 4);
}

TEST(ExportNameTest, NamedByListPosition) {
    EXPECT_EQ(exportFileName(10, ExportKind::Words), QStringLiteral("第10课_单词.mp3"));
    EXPECT_EQ(exportFileName(9, ExportKind::Words), QStringLiteral("第09课_单词.mp3"));
    EXPECT_EQ(exportFileName(1, ExportKind::Texts), QStringLiteral("第01课_课文.mp3"));
    EXPECT_EQ(exportFileName(24, ExportKind::Texts), QStringLiteral("第24课_课文.mp3"));
    EXPECT_EQ(clampPlays(0), 1);
    EXPECT_EQ(clampPlays(11), 10);
    EXPECT_EQ(clampPauseSeconds(0), 1);
    EXPECT_EQ(clampPauseSeconds(6), 5);
}

}  // namespace
}  // namespace yx
