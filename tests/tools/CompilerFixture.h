#pragma once
// A copy of the small test course in a temporary folder, with a generated recording, and a program folder
// to build it into with the fake speech engine.

#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "Compiler.h"
#include "TestFolder.h"
#include "audio/AudioFile.h"

namespace yx::test {

class CompilerFixture : public ::testing::Test {
protected:
    static constexpr int kRecordingMs = 700;

    void SetUp() override {
        copyTree(QStringLiteral(YX_SOURCE_ROOT "/tests/tools/fixtures/course"), source());
        const QByteArray wav = encodeWav(makeTone(440, kRecordingMs, 22050, 1));
        folder_.write("source/course/u1/l01/rec/eeto.wav", wav);
    }

    QString source() const { return folder_.file("source"); }
    QString program() const { return folder_.file("program"); }
    QString cache() const { return folder_.file("cache"); }

    // The options of a build with the fake speech engine and a cache of the test's own.
    content::BuildOptions options() const {
        content::BuildOptions options;
        options.sourceFolder = source();
        options.programFolder = program();
        options.clips.engine = content::SpeechEngine::Fake;
        options.clips.cacheFolder = cache();
        options.clips.parallel = 2;
        return options;
    }
    content::BuildReport build() { return content::buildContent(options()); }

    // Replaces line `line` (from 1) of the source file `relative` with `text`.
    void replaceLine(const QString& relative, int line, const QString& text) {
        QStringList lines = QString::fromUtf8(folder_.read("source/" + relative)).split(u'\n');
        ASSERT_LE(line, lines.size());
        lines[line - 1] = text;
        folder_.write("source/" + relative, lines.join(u'\n').toUtf8());
    }

    TestFolder folder_;

private:
    static void copyTree(const QString& from, const QString& to) {
        QDir().mkpath(to);
        const QDir dir(from);
        for (const QString& name : dir.entryList(QDir::Files)) {
            QFile::copy(dir.filePath(name), QDir(to).filePath(name));
        }
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            copyTree(dir.filePath(name), QDir(to).filePath(name));
        }
    }
};

}  // namespace yx::test
