// yuexue-score MODEL TAKE: compares a recorded take with a model clip (WAV or MP3) and prints the score
// 0–100 and the hints, for teachers and for checking the scorer on many clips. With --detail it also
// prints the parts of the score.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "audio/analysis/VoiceComparison.h"
#include "core/Error.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool detail = args.removeAll(QStringLiteral("--detail")) > 0;
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: yuexue-score [--detail] MODEL TAKE   (WAV or MP3 files)\n";
        return 2;
    }
    try {
        const yx::VoiceComparison result =
            yx::compareVoices(yx::decodeFile(args[0]), yx::decodeFile(args[1]));
        if (!result.compared) {
            err << "yuexue-score: no voice in the model " << args[0] << "\n";
            return 1;
        }
        out << "得分：" << result.score << "\n";
        out << "提示：" << result.hintTexts().join(QStringLiteral("；")) << "\n";
        if (detail) {
            out << QStringLiteral("声音 %1  音高 %2  节奏 %3  语速比 %4  移调 %5  距离 %6\n")
                       .arg(result.soundSimilarity, 0, 'f', 2)
                       .arg(result.pitchSimilarity, 0, 'f', 2)
                       .arg(result.timingSimilarity, 0, 'f', 2)
                       .arg(result.tempoRatio, 0, 'f', 2)
                       .arg(result.takeTransposeSemitones, 0, 'f', 1)
                       .arg(result.soundDistance, 0, 'f', 3);
        }
        return 0;
    } catch (const yx::Error& e) {
        err << "yuexue-score: " << e.message() << "\n";
        return 1;
    }
}
