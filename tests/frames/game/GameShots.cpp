// Pictures of the word game for looking at the layout, under <build>/shots: a deal half joined with a word
// picked and waiting, the words' accents marked, and the same at a larger size; with YX_DEMO_PROGRAM naming a
// program folder with the compiled demo course, the same over the first lesson of the demo course and its own
// pictures.

#include <QDir>

#include "content/ContentStore.h"

#include "WordMatchingFixture.h"

namespace yx::test {
namespace {

class GameShotTest : public WordMatchingTest {
protected:
    void save(QWidget& w, const char* name) {
        const QString dir = QStringLiteral(YX_SHOTS_DIR);
        ASSERT_TRUE(QDir().mkpath(dir));
        const QImage image = w.grab().toImage();
        EXPECT_EQ(image.size(), w.size());
        EXPECT_TRUE(image.save(dir + QLatin1Char('/') + QLatin1String(name)));
    }
};

TEST_F(GameShotTest, DealHalfJoined) {
    skin.install(uiApplication());
    addPictures(17);
    // The Tokyo accents of the sixteen words, in stored order, so that the cards carry their marks.
    const char* const accents[16] = {"2/2", "0/3", "2/2", "1/2", "1/2", "2/2", "1/2", "2/2",
                                     "0/2", "0/3", "1/1", "1/2", "2/2", "1/2", "0/2", "1/1"};
    const std::vector<GameWord> words = sixteenWords();
    for (size_t i = 0; i < words.size(); ++i)
        content.insert(schema::kJapaneseWordText,
                       QStringLiteral("INSERT INTO WordAccent(SoundCode, Accent) VALUES(?, ?)"),
                       {words[i].soundCode, QLatin1String(accents[i])});
    config.write(settings::WordGame::RandomOrder, true);
    open();
    for (int n : {1, 3, 6})
        joinWord(n);
    frame->pickCell(4);
    clock.advance(12000);
    save(*host, "game-half-joined.png");
    host->resize(1100, 760);
    frame->setGeometry(0, 0, 1100, 760);
    save(*host, "game-half-joined-large.png");
}

TEST_F(GameShotTest, DemoCourseHalfJoined) {
    const QString demo = qEnvironmentVariable("YX_DEMO_PROGRAM");
    if (demo.isEmpty())
        GTEST_SKIP() << "YX_DEMO_PROGRAM names no program folder";
    skin.install(uiApplication());
    ContentStore demoStore{ProgramFolder(demo)};
    FrameServices demoServices{.app = app,
                               .state = state,
                               .store = demoStore,
                               .memory = demoStore.memory(),
                               .sound = sound,
                               .recorder = recorder,
                               .playSound = services.playSound};
    const QString unit = demoStore.unitTitles().at(0);
    config.write(settings::WordGame::kLesson.unitName, unit);
    config.write(settings::WordGame::kLesson.lesson, demoStore.lessonNames(unit).at(0));
    host = std::make_unique<QWidget>();
    host->resize(808, 626);
    frame = new WordMatchingFrame(demoServices, host.get());
    frame->setGeometry(0, 0, 808, 626);
    host->show();
    frame->setUp();
    clock.advance(2);
    for (int n : {2, 5})
        joinWord(n);
    frame->pickCell(meaningCellOf(3));
    clock.advance(7000);
    save(*host, "game-demo-half-joined.png");
    frame->cleanUp();
    frame = nullptr;
    host.reset();
}

}  // namespace
}  // namespace yx::test
