#include <gtest/gtest.h>

#include <thread>

#include "core/CodePage.h"

namespace yx {
namespace {

struct Decoding {
    const char* codePage;
    QByteArray bytes;
    QString text;
};

// Conversions one after another on one thread, which keeps its converters between them: what one leaves
// behind (a cut sequence, a byte skipped, the other code page) must not reach the next.
TEST(CodePage, ConversionsInARowEachStartAfresh) {
    const std::vector<Decoding> inOrder = {
        {kJapaneseCodePage, QByteArray("\x82\xa0\x82\xa2"), QStringLiteral("あい")},
        {kJapaneseCodePage, QByteArray("\x82"), QString()},  // a lead byte alone is skipped
        {kJapaneseCodePage, QByteArray("\x82\xa0"), QStringLiteral("あ")},
        {kChineseCodePage, QByteArray("\xc4\xe3\xba\xc3"), QStringLiteral("你好")},
        {kChineseCodePage, QByteArray("\xc4\xe3\xff\xba\xc3"), QStringLiteral("你好")},
        {kJapaneseCodePage, QByteArray("gakusei \x8a\x77\x90\xb6"), QStringLiteral("gakusei 学生")},
        {kChineseCodePage, QByteArray(), QString()},
    };
    for (const Decoding& d : inOrder) {
        EXPECT_EQ(decodeCodePage(d.bytes, d.codePage), d.text) << d.codePage << " " << d.bytes.toHex().data();
        if (!d.text.isEmpty()) {
            EXPECT_EQ(decodeCodePage(encodeCodePage(d.text, d.codePage), d.codePage), d.text);
        }
    }
    EXPECT_EQ(encodeCodePage(QStringLiteral("学生"), kJapaneseCodePage), QByteArray("\x8a\x77\x90\xb6"));
    EXPECT_EQ(encodeCodePage(QStringLiteral("你好"), kChineseCodePage), QByteArray("\xc4\xe3\xba\xc3"));
}

// Texts converted together come out as each converted alone, null and empty ones included: a lead byte cut
// off at a text's end does not swallow the zero byte after it, nor reach the next text.
TEST(CodePage, TextsInOneConversionAreEachAsAlone) {
    const std::vector<std::pair<const char*, std::vector<QByteArray>>> cases = {
        {kJapaneseCodePage,
         {QByteArray("\x82\xa0\x82\xa2"), QByteArray(), QByteArray("\x82"), QByteArray("\x82\xa0"),
          QByteArray("gakusei \x8a\x77\x90\xb6"), QByteArray("\xa0\x82"), QByteArray("\xff")}},
        {kChineseCodePage,
         {QByteArray("\xc4\xe3\xff\xba\xc3"), QByteArray("\xc4"), QByteArray(), QByteArray("\xc4\xe3"),
          QByteArray("\x80")}},
    };
    for (const auto& [codePage, texts] : cases) {
        QByteArray joined;
        for (const QByteArray& text : texts)
            joined += text + '\0';
        const std::vector<QString> together = decodeCodePageTexts(joined, codePage);
        ASSERT_EQ(together.size(), texts.size()) << codePage;
        for (size_t i = 0; i < texts.size(); ++i) {
            const QString alone = decodeCodePage(texts[i], codePage);
            EXPECT_EQ(together[i], alone) << codePage << " " << texts[i].toHex().data();
            EXPECT_EQ(together[i].isNull(), alone.isNull()) << codePage << " " << texts[i].toHex().data();
        }
    }
}

// Every thread converts with converters of its own.
TEST(CodePage, OtherThreadsConvertAlike) {
    QString japanese;
    QString chinese;
    std::thread other([&] {
        japanese = decodeCodePage(QByteArray("\x82\xa0\x82\xa2"), kJapaneseCodePage);
        chinese = decodeCodePage(QByteArray("\xc4\xe3\xba\xc3"), kChineseCodePage);
    });
    const QString here = decodeCodePage(QByteArray("\x82\xa0\x82\xa2"), kJapaneseCodePage);
    other.join();
    EXPECT_EQ(here, QStringLiteral("あい"));
    EXPECT_EQ(japanese, QStringLiteral("あい"));
    EXPECT_EQ(chinese, QStringLiteral("你好"));
}

}  // namespace
}  // namespace yx
