// Pictures of the MP3 export window for looking at the layout, under <build>/shots: at rest and while an
// export runs, over a small course of the test's own.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include "AppEnvironment.h"
#include "app/Mp3ExportWindow.h"
#include "audio/AudioFile.h"
#include "content/Schema.h"
#include "core/Settings.h"

namespace yx::test {
namespace {

// Builds a course of twelve lessons with thirty words each, so the window has a long lesson list
// and an export that lasts long enough to be caught midway. The skin is installed first, so the
// shots carry the program's look.
class Mp3ExportWindowShot : public ::testing::Test, public AppEnvironment {
protected:
    Mp3ExportWindowShot() {
        skin.install(uiApplication());
        content.unit(QStringLiteral("第一单元"));
        // Encoded once and reused for all 360 word clips.
        const QByteArray clip = encodeMp3(makeTone(440, 300));
        for (int lesson = 1; lesson <= 12; ++lesson) {
            const QString name = QStringLiteral("晨风教程初级第%1课").arg(lesson);
            content.lesson(name, QStringLiteral("第一单元"));
            for (int i = 1; i <= 30; ++i) {
                // For lesson 3, word 7, both numbers are padded to two digits, giving "QELTD0307".
                const QString code = QStringLiteral("QELTD%1%2")
                                         .arg(lesson, 2, 10, QLatin1Char('0'))
                                         .arg(i, 2, 10, QLatin1Char('0'));
                content.word(name, QString(), QStringLiteral("あ"), QStringLiteral("a"), QStringLiteral("名"),
                             QStringLiteral("一"), code);
                content.clip(schema::kJapaneseWordSound01, "Word01", code, clip);
            }
        }
        config.write(settings::Mp3Export::OutPath, folder.file(QStringLiteral("晨风教程初级MP3")));
    }

    void save(QWidget& w, const char* name) {
        const QString dir = QStringLiteral(YX_SHOTS_DIR);
        ASSERT_TRUE(QDir().mkpath(dir));
        // Lets pending layout and paint events run, so the grab shows the current state.
        QApplication::processEvents();
        EXPECT_TRUE(w.grab().save(dir + QLatin1Char('/') + QLatin1String(name)));
    }
};

TEST_F(Mp3ExportWindowShot, AtRestAndExporting) {
    Mp3ExportWindow window(services);
    window.showOver(nullptr);
    save(window, "mp3out-rest.png");
    // Index 2 is the third lesson.
    window.findChild<QComboBox*>(QStringLiteral("sComboBox1"))->setCurrentIndex(2);
    window.findChild<QPushButton*>(QStringLiteral("sBitBtn1"))->click();
    // Each pass moves the manual clock by 1 and runs the event loop for 1 ms. The loop is capped
    // at 200 passes. The second shot is taken on the fourth pass, and only if the job is still
    // busy by then.
    for (int i = 0; i < 200 && window.job().isBusy(); ++i) {
        clock.advance(1);
        QTest::qWait(1);
        if (i == 3)
            save(window, "mp3out-exporting.png");
    }
    // In the window test, this button hides the window and leaves the job stopping, so the export
    // does not run on past the test.
    window.findChild<QPushButton*>(QStringLiteral("sBitBtn2"))->click();
}

}  // namespace
}  // namespace yx::test
