// yuexue-score MODEL TAKE: compares a recorded take with a model clip (WAV or MP3) and prints the score
// 0–100 and the hints, for teachers and for checking the scorer on many clips. With --detail it also
// prints the parts of the score. --reading KANA gives the model's kana reading, so that the pitch hint
// names morae; --accent TYPE[/MORAE] its pitch accent (one phrase of MORAE morae, by default the whole
// reading), without which the model's fall is read from its own pitch curve.

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include "audio/analysis/AccentMorae.h"
#include "audio/analysis/VoiceComparison.h"
#include "core/Error.h"

namespace {

// Removes "NAME VALUE" from `args` and returns VALUE (empty when absent).
QString takeOption(QStringList& args, const QString& name) {
    const qsizetype at = args.indexOf(name);
    if (at < 0 || at + 1 >= args.size())
        return {};
    const QString value = args.takeAt(at + 1);
    args.removeAt(at);
    return value;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool detail = args.removeAll(QStringLiteral("--detail")) > 0;
    const QString reading = takeOption(args, QStringLiteral("--reading"));
    const QStringList accentParts = takeOption(args, QStringLiteral("--accent")).split(u'/');
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: yuexue-score [--detail] [--reading KANA [--accent TYPE[/MORAE]]] MODEL TAKE"
               "   (WAV or MP3 files)\n";
        return 2;
    }
    yx::WordAccent accent;
    if (!accentParts.front().isEmpty()) {
        const int readingMorae = static_cast<int>(yx::splitMorae(reading).size());
        accent.append(
            {accentParts.value(1, QString::number(readingMorae)).toInt(), accentParts.front().toInt()});
    }
    const yx::ModelMorae morae = yx::modelMoraeOf(reading, accent);
    try {
        const yx::VoiceComparison result =
            yx::compareVoices(yx::decodeFile(args[0]), yx::decodeFile(args[1]), morae);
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
                       .arg(result.soundDistance, 0, 'f', 3)
                << QStringLiteral("频率弯折 %1  下降拍 %2/%3\n")
                       .arg(result.speakerWarp, 0, 'f', 2)
                       .arg(result.modelFallMora)
                       .arg(result.takeFallMora);
        }
        return 0;
    } catch (const yx::Error& e) {
        err << "yuexue-score: " << e.message() << "\n";
        return 1;
    }
}
