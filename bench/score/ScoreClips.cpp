// score-clips PROGRAM_DIR OUT_DIR: writes a few clips of the compiled course for the score's sense check:
// the plain kana as kana-<roman>.wav (the kana table keeps WAV) and the first words of the first lesson as
// word-<n>.mp3.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include "content/ContentStore.h"
#include "core/Error.h"

namespace {

void save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw yx::Error(QStringLiteral("Cannot write %1").arg(path));
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 3) {
        QTextStream(stderr) << "usage: score-clips PROGRAM_DIR OUT_DIR WORD_COUNT\n";
        return 2;
    }
    try {
        yx::ContentStore store{yx::ProgramFolder(args[0])};
        const QDir out(args[1]);
        for (const yx::KanaRecord& kana : store.kana(QStringLiteral("QingYing")))
            save(out.filePath(QStringLiteral("kana-%1.wav").arg(kana.roman)), kana.sound);
        int n = 0;
        const QString firstLesson = store.lessonNames(store.unitTitles().value(0)).value(0);
        for (const yx::WordRecord& word : store.words(firstLesson)) {
            if (n == args[2].toInt())
                break;
            if (const auto clip = store.clipSound(word.soundCode); clip && !clip->isEmpty())
                save(out.filePath(QStringLiteral("word-%1.mp3").arg(++n)), *clip);
        }
        return 0;
    } catch (const yx::Error& e) {
        QTextStream(stderr) << "score-clips: " << e.message() << "\n";
        return 1;
    }
}
