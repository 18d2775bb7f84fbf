// Pictures of the word game for looking at the layout, under <build>/shots: a deal half joined with a word
// picked and waiting, and the same at a larger size.

#include <QDir>

#include "GameFrameFixture.h"

namespace yx::test {
namespace {

class GameShotTest : public GameFrameTest {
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
    config.write(settings::Game01::RandomOrder, true);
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

}  // namespace
}  // namespace yx::test
