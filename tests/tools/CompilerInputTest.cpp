// What the compiler refuses to take from a source: files outside the source folder (by an absolute path,
// "..", or a link leading out), pictures that do not decode or are too large, NUL bytes; and text handed to
// a speech engine is never taken for one of its options.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <cstdlib>

#include "CompilerFixture.h"
#include "Pictures.h"
#include "Speech.h"

namespace yx::test {
namespace {

using content::SourceError;

// Adds to the compiler fixture a check that a build stops at a given file and line, and a maker of
// plain PNG bytes for the picture cases.
class CompilerInputTest : public CompilerFixture {
protected:
    // Builds and expects the build to fail at `file`:`line` with a message containing `message`.
    void expectRefused(const QString& file, int line, const QString& message) {
        // Only a SourceError is caught here; any other exception leaves this function and fails
        // the test through gtest's own handling.
        try {
            build();
            // ADD_FAILURE, not FAIL, so the function returns normally and a caller looping over
            // cases goes on to the next one.
            ADD_FAILURE() << "the build succeeded";
        } catch (const SourceError& e) {
            // The prefix is the source folder joined with the relative file, as in
            // "<source>/pictures.txt:2: ". Because the message must start with it, a refusal
            // reported at another line fails even when the reason text matches.
            const QString where = QStringLiteral("%1:%2: ").arg(QDir(source()).filePath(file)).arg(line);
            EXPECT_TRUE(e.message().startsWith(where)) << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(message)) << e.message().toStdString();
        }
    }

    // Encodes a solid image of the given size as PNG bytes in memory, so tests can make pictures
    // that do decode at sizes chosen around the limit.
    static QByteArray png(int width, int height) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }
};

// The two links are made once before the loop. They sit inside the source folder but lead out of
// it, so a check on the written path alone would let them through.
TEST_F(CompilerInputTest, FilesOutsideTheSourceFolderAreRefused) {
    folder_.write("outside.wav", folder_.read("source/course/u1/l01/rec/eeto.wav"));
    folder_.write("outside.png", png(48, 48));
    ASSERT_TRUE(QFile::link(folder_.file("outside.wav"), folder_.file("source/course/u1/l01/rec/link.wav")));
    ASSERT_TRUE(QFile::link(folder_.file("outside.png"), folder_.file("source/link.png")));
    const QString words = QStringLiteral("course/u1/l01/words.txt");
    struct Case {
        QString file;
        int line;
        QString text;
    };
    // Recording paths resolve from the folder of words.txt: from source/course/u1/l01,
    // "../../../../outside.wav" climbs through u1, course and source to the folder that holds
    // outside.wav. Picture paths resolve from the source folder, so there one ".." is enough.
    const Case cases[] = {
        {words, 5, QStringLiteral(" | ええと | eeto | 感 |  | ../../../../outside.wav")},
        {words, 5, QStringLiteral(" | ええと | eeto | 感 |  | ") + folder_.file("outside.wav")},
        {words, 5, QStringLiteral(" | ええと | eeto | 感 |  | rec/link.wav")},
        {QStringLiteral("pictures.txt"), 2, QStringLiteral("../outside.png")},
        {QStringLiteral("pictures.txt"), 2, folder_.file("outside.png")},
        {QStringLiteral("pictures.txt"), 2, QStringLiteral("link.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        // Each case starts from the original file, and the file is put back afterwards, so a later
        // case never sees an earlier case's line.
        const QByteArray before = folder_.read("source/" + c.file);
        replaceLine(c.file, c.line, c.text);
        expectRefused(c.file, c.line, QStringLiteral("outside the source folder"));
        folder_.write("source/" + c.file, before);
    }
}

TEST_F(CompilerInputTest, PicturesAreDecodedAndKeptSmall) {
    // The bytes start with the PNG signature, so only an actual decode can tell them from a
    // picture.
    folder_.write("source/garbage.png", QByteArray("\x89PNG\r\n\x1a\n this is no picture", 28));
    // One pixel wider than the limit, so the width alone goes over it while the height stays
    // small.
    folder_.write("source/huge.png", png(content::kMaxPictureSide + 1, 8));
    folder_.write("source/fine.png", png(64, 64));
    replaceLine("pictures.txt", 2, QStringLiteral("garbage.png"));
    expectRefused("pictures.txt", 2, QStringLiteral("cannot be decoded"));
    replaceLine("pictures.txt", 2, QStringLiteral("huge.png"));
    expectRefused("pictures.txt", 2, QStringLiteral("larger than"));
    // The same line must build once it names a good picture, which shows the earlier refusals came
    // from the pictures and not from the line itself.
    replaceLine("pictures.txt", 2, QStringLiteral("fine.png"));
    EXPECT_NO_THROW(build());
}

TEST_F(CompilerInputTest, ANulByteIsRefusedWithItsLine) {
    QByteArray words = folder_.read("source/course/u1/l01/words.txt");
    words.replace("わたし", QByteArray("わた\0し", 10));
    folder_.write("source/course/u1/l01/words.txt", words);
    expectRefused("course/u1/l01/words.txt", 3, QStringLiteral("NUL"));
}

// espeak-ng replaced by a script that notes its arguments and answers with a recording.
TEST_F(CompilerInputTest, TextForTheSpeechEngineIsNeverAnOption) {
    // The folder is put in front of PATH so that the clip maker's espeak-ng run finds this script.
    const QString bin = folder_.file("bin");
    // The script writes each argument on its own line to $YX_ARGUMENTS. When it meets -w, it
    // copies the recording to the next argument, so the maker gets a real WAV back.
    folder_.write("bin/espeak-ng",
                  "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$YX_ARGUMENTS\"\n"
                  "while [ $# -gt 0 ]; do [ \"$1\" = -w ] && cp \"$YX_RECORDING\" \"$2\"; shift; done\n");
    QFile::setPermissions(folder_.file("bin/espeak-ng"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(bin) + ':' + path);
    qputenv("YX_ARGUMENTS", QFile::encodeName(folder_.file("arguments")));
    qputenv("YX_RECORDING", QFile::encodeName(folder_.file("source/course/u1/l01/rec/eeto.wav")));
    content::ClipOptions options;
    options.engine = content::SpeechEngine::ESpeak;
    content::ClipMaker maker(options);
    content::ClipJob job{
        {folder_.file("source/kana/kana.txt"), 2}, QStringLiteral("001"), {}, content::ClipFormat::Wav};
    // The text starts with a dash and would read as an option if it came before "--".
    job.source.speech = QStringLiteral("-f/etc/hostname");
    const std::vector<QByteArray> clips = maker.make({job});
    // PATH is restored before any ASSERT, because a failing ASSERT returns early and would leave
    // the script on PATH for later tests.
    qputenv("PATH", path);
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_FALSE(clips[0].isEmpty());
    // SkipEmptyParts drops the empty piece after the script's final newline.
    const QStringList arguments =
        QString::fromUtf8(folder_.read("arguments")).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(arguments.size(), 2);
    // The last two arguments must be "--" and then the text unchanged, so the engine takes the
    // text as text and not as an option.
    EXPECT_EQ(arguments.mid(arguments.size() - 2), (QStringList{"--", "-f/etc/hostname"}));
}

}  // namespace
}  // namespace yx::test
