// score-pairs: reads lines "MODEL TAKE" (paths of WAV or MP3 files, without spaces) from standard input and
// prints, for each, "SCORE DISTANCE WARP HINTS": the score and hints as yuexue-score gives them, the mean
// cepstral distance and the take's frequency warp, analysing every file once however often it is named. For
// measuring the score over many pairs of clips at once (bench/score-sense).

#include <QCoreApplication>
#include <QHash>
#include <QTextStream>

#include "audio/analysis/VoiceComparison.h"
#include "core/Error.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    QTextStream out(stdout);
    QHash<QString, yx::VoiceFeatures> analysed;
    const auto features = [&analysed](const QString& path) -> const yx::VoiceFeatures& {
        auto it = analysed.find(path);
        if (it == analysed.end())
            it = analysed.insert(path, yx::analyseVoice(yx::decodeFile(path)));
        return *it;
    };
    try {
        QString line;
        while (in.readLineInto(&line)) {
            const QStringList paths = line.split(u' ', Qt::SkipEmptyParts);
            if (paths.size() != 2) {
                QTextStream(stderr) << "score-pairs: not a line \"MODEL TAKE\": " << line << "\n";
                return 2;
            }
            const yx::VoiceComparison result = yx::compareVoices(features(paths[0]), features(paths[1]));
            out << result.score << ' ' << result.soundDistance << ' ' << result.speakerWarp << ' '
                << result.hintTexts().join(QStringLiteral("；")) << '\n';
            out.flush();
        }
        return 0;
    } catch (const yx::Error& e) {
        QTextStream(stderr) << "score-pairs: " << e.message() << "\n";
        return 1;
    }
}
