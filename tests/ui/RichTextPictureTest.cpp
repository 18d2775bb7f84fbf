/*
 * Tests how loadRichText shows RTF pictures. The helpers build real PNG and JPEG bytes, wrap them
 * in \pict groups with size control words, and load them between two words into a QTextDocument.
 * picturesOf then reads each image fragment's shown size and the image resource it names. Each
 * parameter case gives the expected size and says whether that resource is the stored picture or a
 * placeholder. Data that do not decode and unknown kinds leave neither a picture nor an object
 * replacement character. A last test loads twice and checks that only the second document's
 * picture remains.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <vector>

#include "UiTestApp.h"
#include "ui/RichText.h"

namespace yx {
namespace {

// A picture of `size` in `format` ("PNG", "JPEG"): red on the left half, blue on the right.
QByteArray pictureBytes(QSize size, const char* format) {
    // Red left half, blue right half; the test checks pixels near each edge with loose thresholds,
    // so JPEG's lossy colours still pass.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width() / 2; ++x)
            image.setPixelColor(x, y, Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A \pict group: `words` after \pict, then the data as hex digits in lines of 64.
QByteArray pictGroup(const QByteArray& words, const QByteArray& data) {
    // The newline ends the last control word so the first hex digits are not read as part of it;
    // RTF ignores the newlines between hex lines.
    QByteArray out = "{\\pict" + words + "\n";
    const QByteArray hex = data.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 64)
        out += hex.mid(i, 64) + "\n";
    return out + "}";
}

struct ShownPicture {
    QSize size;    // the size the document shows it at
    QImage image;  // the image resource it names
};

std::vector<ShownPicture> picturesOf(QTextDocument& doc) {
    std::vector<ShownPicture> pictures;
    // An image fragment of length n holds n object characters, so one entry is pushed per
    // character.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QTextImageFormat image = format.toImageFormat();
            for (int i = 0; i < it.fragment().length(); ++i) {
                pictures.push_back(
                    {QSize(qRound(image.width()), qRound(image.height())),
                     doc.resource(QTextDocument::ImageResource, QUrl(image.name())).value<QImage>()});
            }
        }
    }
    return pictures;
}

struct PictureCase {
    const char* name;
    QByteArray (*picture)();  // the RTF of the picture, between "before " and " after"
    QSize shown;              // the size it is shown at; invalid when no picture is shown
    bool decoded;             // the resource is the stored picture (red left, blue right), not a placeholder
};

// gtest uses this to print a failing parameter by its case name.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class RichTextPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(RichTextPicture, ShownAtItsStoredSizeInTheTextFlow) {
    test::uiApplication();
    const PictureCase& c = GetParam();
    QTextDocument doc;
    loadRichText(doc, "{\\rtf1\\ansi before " + c.picture() + " after}");
    const std::vector<ShownPicture> pictures = picturesOf(doc);
    if (!c.shown.isValid()) {
        // A dropped picture leaves the two spaces around it; a shown one leaves one object
        // replacement character between them.
        EXPECT_EQ(doc.toPlainText(), QStringLiteral("before  after"));
        EXPECT_TRUE(pictures.empty());
        return;
    }
    EXPECT_EQ(doc.toPlainText(),
              QStringLiteral("before ") + QChar::ObjectReplacementCharacter + QStringLiteral(" after"));
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].size, c.shown);
    ASSERT_FALSE(pictures[0].image.isNull());
    const QImage& image = pictures[0].image;
    if (c.decoded) {
        const QColor left = image.pixelColor(1, image.height() / 2);
        const QColor right = image.pixelColor(image.width() - 2, image.height() / 2);
        EXPECT_GT(left.red(), 200);
        EXPECT_LT(left.blue(), 60);
        EXPECT_GT(right.blue(), 200);
        EXPECT_LT(right.red(), 60);
    } else {
        // The placeholder fills the picture's place.
        EXPECT_EQ(image.size(), c.shown);
    }
}

// Made when a test runs, once the application (and with it the image plug-ins) is there.
QByteArray png() {
    return pictureBytes(QSize(40, 30), "PNG");
}
QByteArray jpeg() {
    return pictureBytes(QSize(24, 16), "JPEG");
}

// Goal sizes are in twips, 15 to a pixel here: picwgoal1200 and pichgoal900 give 80 × 60. Without
// a goal, picw and pich in pixels give 40 × 30.
INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextPicture,
    ::testing::Values(
        PictureCase{"PngAtItsOwnSize", [] { return pictGroup("\\pngblip\\picw40\\pich30", png()); },
                    QSize(40, 30), true},
        PictureCase{"PngAtTheGoalInTwips",
                    [] { return pictGroup("\\pngblip\\picw40\\pich30\\picwgoal1200\\pichgoal900", png()); },
                    QSize(80, 60), true},
        PictureCase{"GoalScaled",
                    [] {
                        // \picscalex50 and \picscaley200 are percentages of the goal: 80 × 50% =
                        // 40 and 60 × 200% = 120.
                        return pictGroup("\\pngblip\\picwgoal1200\\pichgoal900\\picscalex50\\picscaley200",
                                         png());
                    },
                    QSize(40, 120), true},
        PictureCase{"Jpeg", [] { return pictGroup("\\jpegblip\\picw24\\pich16", jpeg()); }, QSize(24, 16),
                    true},
        PictureCase{"PngAsBinaryData",
                    [] {
                        const QByteArray bytes = png();
                        // \bin takes a byte count and then raw bytes; the space ends the count,
                        // and exactly that many bytes follow.
                        return "{\\pict\\pngblip\\bin" + QByteArray::number(bytes.size()) + " " + bytes + "}";
                    },
                    QSize(40, 30), true},
        PictureCase{"WordProcessorShapeWithItsFallback",
                    [] {
                        // The \shppict PNG is shown at its own 40 × 30 and the \nonshppict
                        // metafile is passed over, so only one picture appears.
                        return "{\\*\\shppict" +
                               pictGroup("{\\*\\blipuid 0123456789abcdef}\\pngblip", png()) +
                               "}{\\nonshppict" +
                               pictGroup("\\wmetafile8\\picwgoal600\\pichgoal600",
                                         QByteArray::fromHex("0100090000")) +
                               "}";
                    },
                    QSize(40, 30), true},
        PictureCase{"WmfAsPlaceholderOfTheGoal",
                    [] {
                        // Metafile data are not decoded, so a placeholder of the goal size
                        // appears: 1440 × 720 twips is 96 × 48. In the EMF case, picw2540 and
                        // pich1270 in hundredths of a millimetre are 1 and 0.5 inch, again 96 ×
                        // 48.
                        return pictGroup("\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720",
                                         QByteArray::fromHex("0100090000"));
                    },
                    QSize(96, 48), false},
        PictureCase{
            "EmfSizedInHundredthsOfAMillimetre",
            [] { return pictGroup("\\emfblip\\picw2540\\pich1270", QByteArray::fromHex("01000000")); },
            QSize(96, 48), false},
        PictureCase{
            "DataThatDoNotDecodeArePassedOver",
            [] { return pictGroup("\\pngblip\\picw40\\pich30", QByteArray::fromHex("89504e470d0a")); },
            QSize(), false},
        PictureCase{"UnknownKindIsPassedOver", [] { return pictGroup("\\macpict\\picw40\\pich30", png()); },
                    QSize(), false}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

// Two documents read one after the other: the second shows its own picture, the first one's is gone.
TEST(RichTextPictures, EachDocumentShowsItsOwnPictures) {
    test::uiApplication();
    QTextDocument doc;
    // The second load must replace the first document's content and its picture resource, leaving
    // only the 24 × 16 JPEG.
    loadRichText(doc, "{\\rtf1 " + pictGroup("\\pngblip", png()) + "}");
    loadRichText(doc, "{\\rtf1 " + pictGroup("\\jpegblip", jpeg()) + "\\par x}");
    const std::vector<ShownPicture> pictures = picturesOf(doc);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].size, QSize(24, 16));
    EXPECT_EQ(pictures[0].image.size(), QSize(24, 16));
}

}  // namespace
}  // namespace yx
