// The pictures' icons: at every size a widget may ask for, and in the normal, disabled and selected looks,
// an icon gives the pixels of an icon holding the picture drawn at all its icon sizes (24, 26, 38, 48, 96);
// and it draws a size once.

#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QPainter>

#include "UiTestApp.h"
#include "ui/Pictures.h"

namespace yx::test {
namespace {

// The icon with every size drawn up front.
QIcon allSizesIcon(Picture picture) {
    // QIcon::addPixmap files each pixmap under its own size, so the reference holds exactly these
    // five drawn sizes.
    QIcon icon;
    for (int size : {24, 26, 38, 48, 96})
        icon.addPixmap(drawPicture(picture, size));
    return icon;
}

class PictureIconTest : public ::testing::Test {
protected:
    PictureIconTest() { uiApplication(); }
};

// The sizes include ones between and beyond the drawn five (16, 30, 40, 64, 128), so the on-demand
// icon must pick and scale sizes exactly as QIcon does for the reference, in every mode.
TEST_F(PictureIconTest, EverySizeAndLookMatchesTheIconWithAllSizesDrawn) {
    const Picture pictures[] = {Picture::WordLearn, Picture::MiniWord, Picture::KanaChart, Picture::Help};
    const int sizes[] = {16, 24, 26, 30, 38, 40, 48, 64, 96, 128};
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Selected, QIcon::Active};
    for (Picture picture : pictures) {
        const QIcon drawnOnDemand = pictureIcon(picture);
        const QIcon reference = allSizesIcon(picture);
        for (int size : sizes) {
            // actualSize is compared first, so a size mismatch is reported apart from a pixel
            // mismatch.
            EXPECT_EQ(drawnOnDemand.actualSize(QSize(size, size)), reference.actualSize(QSize(size, size)))
                << static_cast<int>(picture) << " at " << size;
            for (QIcon::Mode mode : modes) {
                const QImage got = drawnOnDemand.pixmap(QSize(size, size), mode).toImage();
                const QImage expected = reference.pixmap(QSize(size, size), mode).toImage();
                EXPECT_EQ(got.size(), expected.size())
                    << static_cast<int>(picture) << " at " << size << " mode " << mode;
                // Both images are converted to one format so that the comparison is by pixels, not
                // by internal storage format.
                EXPECT_EQ(got.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                          expected.convertToFormat(QImage::Format_ARGB32_Premultiplied))
                    << static_cast<int>(picture) << " at " << size << " mode " << mode;
            }
        }
    }
}

TEST_F(PictureIconTest, PaintedIconMatchesTheIconWithAllSizesDrawn) {
    for (int size : {26, 38, 96}) {
        // Leaves a 2-pixel white margin on each side, so the painted rectangle QRect(2, 2, size,
        // size) sits inside; `expected` copies the size and format before either is filled.
        QImage got(size + 4, size + 4, QImage::Format_ARGB32_Premultiplied);
        QImage expected = got;
        got.fill(Qt::white);
        expected.fill(Qt::white);
        {
            // The scope ends the QPainter, which finishes the drawing before the images are
            // compared.
            QPainter painter(&got);
            pictureIcon(Picture::WordLearn).paint(&painter, QRect(2, 2, size, size));
        }
        {
            QPainter painter(&expected);
            allSizesIcon(Picture::WordLearn).paint(&painter, QRect(2, 2, size, size));
        }
        EXPECT_EQ(got, expected) << size;
    }
}

TEST_F(PictureIconTest, ASizeIsDrawnOnce) {
    const QIcon icon = pictureIcon(Picture::VoiceRepeat);
    // The same cacheKey from two requests shows the 38-pixel pixmap was kept, not drawn again.
    EXPECT_EQ(icon.pixmap(QSize(38, 38)).cacheKey(), icon.pixmap(QSize(38, 38)).cacheKey());
    // Only the five drawn sizes are listed, in ascending order.
    EXPECT_EQ(icon.availableSizes(),
              (QList<QSize>{QSize(24, 24), QSize(26, 26), QSize(38, 38), QSize(48, 48), QSize(96, 96)}));
}

}  // namespace
}  // namespace yx::test
