// A picture of the word learning frame with a lesson loaded, for looking at the layout:
// <build>/shots/word-frame-browse.png and word-frame-playing.png.

#include "WordFrameFixture.h"

#include <QDir>

namespace yx::test {
namespace {

TEST_F(WordFrameTest, Screenshot) {
    skin.install(uiApplication());
    TWordFrame01& f = open();
    click("sBitBtn5");
    const QString shots = QStringLiteral(YX_SHOTS_DIR);
    ASSERT_TRUE(QDir().mkpath(shots));
    const QImage browse = f.grab().toImage();
    EXPECT_EQ(browse.size(), f.size());
    EXPECT_TRUE(browse.save(shots + QStringLiteral("/word-frame-browse.png")));
    click("sBitBtn1");
    EXPECT_TRUE(f.grab().save(shots + QStringLiteral("/word-frame-playing.png")));
}

}  // namespace
}  // namespace yx::test
