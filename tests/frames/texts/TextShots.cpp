// Pictures for looking at the layout, under <build>/shots: the text reading frame stopped and reading, and
// the full-screen display over the text reading frame and over the word learning frame.

#include <QDir>
#include <QTest>

#include "TextReadingFixture.h"
#include "frames/texts/FitLineLabel.h"
#include "frames/words/WordLearningFrame.h"

namespace yx::test {
namespace {

class TextShotTest : public TextReadingTest {
protected:
    // YX_SHOTS_DIR is a build-time definition. mkpath creates the folder if needed, and the
    // trailing slash lets a file name be appended.
    QString shots() const {
        const QString dir = QStringLiteral(YX_SHOTS_DIR);
        EXPECT_TRUE(QDir().mkpath(dir));
        return dir + QLatin1Char('/');
    }
    // grab() renders the widget offscreen. The size check catches an empty grab, and the .png
    // suffix picks the image format.
    void save(QWidget& w, const char* name) {
        const QImage image = w.grab().toImage();
        EXPECT_EQ(image.size(), w.size());
        EXPECT_TRUE(image.save(shots() + QLatin1String(name)));
    }
    // The display at a fixed size, as on a 1280 × 720 screen.
    void showFullScreen() {
        // Setting the geometry after showDisplay fixes the picture at 1280 × 720.
        fullScreen->showDisplay();
        fullScreen->setGeometry(0, 0, 1280, 720);
    }
};

TEST_F(TextShotTest, TextFrame) {
    skin.install(uiApplication());
    open();
    contentKindBox()->setCurrentIndex(TextReadingFrame::kAllContent);
    clock.advance(0);
    // One next click leaves the frame on row 2, so the first picture is stopped on a middle row
    // and the second is taken while reading.
    click("sBitBtn5");
    save(*host, "text-frame.png");
    click("sBitBtn1");
    save(*host, "text-frame-playing.png");
}

TEST_F(TextShotTest, FullScreenOverTheTextFrame) {
    skin.install(uiApplication());
    // A long fourth basic sentence is added before open() so that the load includes it.
    content.text(kLessonA + QStringLiteral(" 基本课文"),
                 "昨日は朝から雨が降っていたので、駅まで歩かずにバスに乗って学校へ行きました。",
                 "昨天从早上开始下雨，所以我没有走到车站，而是坐公共汽车去了学校。", "QELTK010104");
    open();
    openFullScreen();
    showFullScreen();
    save(*fullScreen, "full-screen-text.png");
    QTest::keyClick(fullScreen.get(), Qt::Key_Left);  // on the first: stays
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(fullScreen.get(), Qt::Key_Right);
    // The Left key on row 1 stays put and three Right keys reach row 4. A fitted size below 37 px
    // shows that the label shrank the long line.
    EXPECT_LT(static_cast<FitLineLabel*>(fullScreenLabel("LL_DispLabel"))->fittedFont().pixelSize(), 37);
    save(*fullScreen, "full-screen-text-long.png");
}

TEST_F(TextShotTest, FullScreenOverTheWordFrame) {
    skin.install(uiApplication());
    content.word(kLessonA, "学校", "がっこう", "gakkou", "名", "学校", "QELTD010101");
    content.word(kLessonA, QString(), "ありがとう", "arigatou", "", "谢谢", "QELTD010102");
    config.write(settings::WordLearning::kLesson.lesson, kLessonA);
    auto window = std::make_unique<QWidget>();
    window->resize(814, 600);
    // The word frame is a child of window, so window deletes it, but cleanUp is called at the end
    // because the fixture does not own it.
    auto* word = new WordLearningFrame(services, window.get());
    word->setGeometry(0, 0, 814, 600);
    window->show();
    word->setUp();
    clock.advance(WordLearningFrame::kLoadDelayMs);
    openFullScreen();
    showFullScreen();
    // "1/2" shows that the display follows the word frame's position over its two words.
    EXPECT_EQ(fullScreenLabel("LL_JLabel")->text(), QStringLiteral("1/2"));
    save(*fullScreen, "full-screen-word.png");
    word->cleanUp();
}

}  // namespace
}  // namespace yx::test
