// What the compiler makes by itself: RTF escaping, the effect sounds and the drawn pictures.

#include <QImage>
#include <QSet>

#include <map>

#include <gtest/gtest.h>

#include "Pictures.h"
#include "Rtf.h"
#include "Sounds.h"

namespace yx::test {
namespace {

using namespace yx::content;

TEST(RtfEscape, EscapesControlCharactersAndWritesUnicodeAsSigned16Bit) {
    const std::vector<std::pair<QString, QByteArray>> cases = {
        {"plain", "plain"},
        {"a{b}c\\", "a\\{b\\}c\\\\"},
        {"あ", "\\u12354?"},
        {QString(QChar(0x9F8D)), "\\u-24691?"},  // above 32767: written as a negative number
        {"", ""},
    };
    for (const auto& [text, rtf] : cases) {
        EXPECT_EQ(rtfEscape(text), rtf) << text.toStdString();
    }
}

TEST(RtfDocument, MarksBoldAndKeepsBracesBalanced) {
    // The "**…**" span becomes a {\b …} group. 例 is U+4F8B = 20363, and the full-width colon
    // U+FF1A = 65306 becomes 65306 − 65536 = −230.
    const QByteArray doc = rtfDocument("题", {"**例：**わたし"});
    EXPECT_TRUE(doc.startsWith("{\\rtf1"));
    EXPECT_TRUE(doc.contains("{\\b \\u20363?\\u-230?}"));
    // Escaped braces are literal text, so they are subtracted before group opens are compared with
    // group closes.
    EXPECT_EQ(doc.count('{') - doc.count("\\{"), doc.count('}') - doc.count("\\}"));
}

// A picture paragraph is the picture's own bytes in a \pict group that states its size in pixels and twips,
// centred, with its caption below; the paragraphs around it stay text.
TEST(RtfDocument, WritesAPictureParagraphWithItsSizeAndCaption) {
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200");
    std::map<int, DocumentPicture> pictures;
    // The picture is keyed to paragraph 1, so "口形" becomes its caption, written after the \pict
    // group.
    pictures[1] = {png, "png", QSize(120, 40)};
    const QByteArray doc = rtfDocument("题", {"前", "口形", "后"}, pictures);
    // The goal sizes are in twips at 15 per pixel: 120 px becomes 1800 and 40 px becomes 600.
    const qsizetype pict = doc.indexOf("{\\pict\\pngblip\\picw120\\pich40\\picwgoal1800\\pichgoal600\n");
    ASSERT_GE(pict, 0) << doc.constData();
    // The hex data runs from the line after the header to the group's closing brace, and it must
    // decode back to the same bytes.
    const qsizetype dataStart = doc.indexOf('\n', pict) + 1;
    const QByteArray data = doc.mid(dataStart, doc.indexOf('}', dataStart) - dataStart);
    EXPECT_EQ(QByteArray::fromHex(data), png);
    EXPECT_LT(doc.indexOf("\\u21069?"), pict);                                            // 前
    // The caption is its own centred paragraph (\qc) in half-point size 20, using colour-table
    // entry 3.
    EXPECT_GT(doc.indexOf("\\pard\\qc\\sa200\\f0\\fs20\\cf3 \\u21475?\\u24418?"), pict);  // 口形
    EXPECT_GT(doc.indexOf("\\u21518?"), pict);                                            // 后
    // The \pard that opens the picture's own paragraph must carry \qc, so the picture is centred
    // like its caption.
    EXPECT_TRUE(doc.mid(doc.lastIndexOf("\\pard", pict), pict).contains("\\qc"));
    // rtfPicture on its own: a 3×2 px picture gets goals of 45×30 twips, and the format "jpeg"
    // gives \jpegblip.
    const QByteArray jpeg = rtfPicture({QByteArray("\xff\xd8"), "jpeg", QSize(3, 2)});
    EXPECT_TRUE(jpeg.startsWith("{\\pict\\jpegblip\\picw3\\pich2\\picwgoal45\\pichgoal30\n"))
        << jpeg.constData();
    EXPECT_EQ(doc.count('{') - doc.count("\\{"), doc.count('}') - doc.count("\\}"));
}

// Each effect must last more than 200 ms and less than 2 s, peak above 0.1 but no higher than 1.0,
// and encode to WAV bytes that differ from every other effect's.
TEST(EffectSounds, AreShortDistinctAndNotSilent) {
    const std::vector<EffectSound> effects = effectSounds();
    QStringList names;
    QSet<QByteArray> distinct;
    for (const EffectSound& e : effects) {
        names << e.fileName;
        EXPECT_GT(e.pcm.durationMs(), 200) << e.fileName.toStdString();
        EXPECT_LT(e.pcm.durationMs(), 2000) << e.fileName.toStdString();
        float peak = 0;
        for (const float s : e.pcm.samples) {
            peak = std::max(peak, std::abs(s));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);  // no clipping
        // Distinctness is judged on the encoded WAV, so two effects with equal samples would
        // collapse into one set entry.
        distinct.insert(encodeWav(e.pcm));
    }
    // Both the order and the exact letter case of the file names are fixed.
    EXPECT_EQ(names, QStringList({"ok.wav", "no.wav", "Fail.wav", "pass.wav", "WRONG.wav", "Win.wav"}));
    EXPECT_EQ(distinct.size(), 6);
}

// Every name from drawingNames() must decode as a PNG of kPictureSize × kPictureSize with an alpha
// channel, and no two may have equal bytes.
TEST(Pictures, EveryDrawingIsADistinctPngOfTheIconSize) {
    QSet<QByteArray> distinct;
    for (const QString& name : drawingNames()) {
        const QByteArray png = drawPicture(name);
        QImage image;
        ASSERT_TRUE(image.loadFromData(png, "PNG")) << name.toStdString();
        EXPECT_EQ(image.size(), QSize(kPictureSize, kPictureSize));
        EXPECT_TRUE(image.hasAlphaChannel());
        distinct.insert(png);
    }
    EXPECT_EQ(distinct.size(), drawingNames().size());
    // A name that is not a drawing, here "dragon", yields empty bytes rather than a picture.
    EXPECT_TRUE(drawPicture("dragon").isEmpty());
}

}  // namespace
}  // namespace yx::test
