// Saves pictures of the kana chart for looking at: the three boards with a model, a recorded waveform and
// the take's pitch comparison, the control page after another kana (the learner's waveform and comparison
// gone) and the rule page.
// Usage: voice_frame_shots <folder>.

#include <QDir>
#include <QPushButton>
#include <QTabWidget>

#include <cstdio>

#include "KanaChartFixture.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    yx::test::uiApplication();
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    yx::test::KanaChartFixture f;
    f.skin.install(yx::test::uiApplication());
    auto* boards = f.child<QTabWidget>("sPageControl2");
    auto* lower = f.child<QTabWidget>("sPageControl1");
    const char* const names[] = {"board-plain", "board-voiced", "board-contracted"};
    f.frame->show();
    // The learner's voice: a syllable-like swell repeated every 0.6 s.
    const yx::PcmBuffer voice =
        yx::decodeMemory(yx::test::KanaChartFixture::clip(600), QStringLiteral("voice"));
    f.input.setPattern(yx::toInt16(voice.samples));
    f.child<QAbstractButton>("sSpeedButton2")->click();
    f.clock.advance(0);
    f.child<QPushButton>("sBitBtn2")->click();
    f.clock.advance(900);
    f.child<QPushButton>("sBitBtn2")->click();
    f.clock.advance(0);
    f.clock.advance(0);
    for (int page = 0; page < 3; ++page) {
        boards->setCurrentIndex(page);
        f.frame->grab().save(out + QStringLiteral("/%1.png").arg(QLatin1String(names[page])));
    }
    boards->setCurrentIndex(0);
    f.child<QAbstractButton>("sSpeedButton1")->click();
    f.clock.advance(0);
    f.frame->grab().save(out + QStringLiteral("/control-page.png"));
    lower->setCurrentIndex(1);
    f.frame->grab().save(out + QStringLiteral("/rule-page.png"));
    return 0;
}
