/*
 * Checks the DES routines and the text helpers built on them. FoldKey sums a key string of any
 * length into an 8-byte DES key, and DesCipher enciphers and deciphers single blocks.
 * DecryptHexStr reads hex text, deciphers it block by block and stops at the first zero byte, and
 * EncryptToHexStr goes the other way. Known answer blocks and OpenSSL's DES in ECB mode serve as
 * references, and the ConvertCode tests check that text fields round trip through Shift_JIS or
 * GBK.
 */
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/provider.h>

#include <QRandomGenerator>

#include "content/ConvertCode.h"
#include "content/DesCrypt.h"

namespace yx {
namespace {

// The key string whose folding gives exactly the DES key `keyHex`: bytes k[1] … k[7], k[0].
QByteArray keyStringFor(const char* keyHex) {
    // For instance, key bytes 01 02 … 08 become the string 02 … 08 01, which FoldKey places back
    // on k[0] … k[7].
    const QByteArray key = QByteArray::fromHex(keyHex);
    return key.mid(1) + key.left(1);
}

struct KnownAnswer {
    const char* key;
    const char* plain;
    const char* cipher;
};

// Published DES known answers (FIPS 46 worked example and the NBS validation set).
const KnownAnswer kKnownAnswers[] = {
    {"133457799BBCDFF1", "0123456789ABCDEF", "85E813540F0AB405"},
    {"0E329232EA6D0D73", "8787878787878787", "0000000000000000"},
    {"0123456789ABCDEF", "4E6F772069732074", "3FA40E8A984D4815"},
    {"0101010101010101", "8000000000000000", "95F8A5E5DD31D900"},
    {"0101010101010101", "4000000000000000", "DD7F121CA5015619"},
    {"8001010101010101", "0000000000000000", "95A8D72813DAA94D"},
    {"4001010101010101", "0000000000000000", "0EEC1487DD8C26D5"},
    {"7CA110454A1A6E57", "01A1D6D039776742", "690F5B0D9A26939B"},
};

TEST(DesCrypt, KnownAnswersThroughFoldedKeyStrings) {
    for (const KnownAnswer& k : kKnownAnswers) {
        SCOPED_TRACE(k.key);
        const DesKey key = FoldKey(keyStringFor(k.key));
        // The folded string must give back the table's key exactly, so the cipher check below
        // tests the cipher alone.
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(key.data()), 8), QByteArray::fromHex(k.key));

        const DesCipher cipher(key);
        const QByteArray plain = QByteArray::fromHex(k.plain);
        QByteArray out(8, '\0');
        cipher.encryptBlock(reinterpret_cast<const std::uint8_t*>(plain.data()),
                            reinterpret_cast<std::uint8_t*>(out.data()));
        // The table's ciphertext is upper-case hex, so the output is upper-cased before comparing.
        EXPECT_EQ(out.toHex().toUpper(), QByteArray(k.cipher));

        // DecryptHexStr gives the plain block up to its first zero byte.
        const QByteArray expected = plain.left(plain.indexOf('\0') < 0 ? 8 : plain.indexOf('\0'));
        // The cipher hex is passed as is, so DecryptHexStr must read upper-case digits; a plain
        // block starting with a zero byte gives an empty result.
        EXPECT_EQ(DecryptHexStr(QByteArrayView(k.cipher), keyStringFor(k.key)), expected);
    }
}

// The fold adds byte i of the string, counting from 0, to k[(i + 1) mod 8], so the first byte
// lands on k[1] and the eighth on k[0].
TEST(DesCrypt, FoldKeyAddsByteIToPlaceIModEight) {
    EXPECT_EQ(FoldKey(""), (DesKey{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(FoldKey("\x01\x02\x03\x04\x05\x06\x07\x08"), (DesKey{8, 1, 2, 3, 4, 5, 6, 7}));
    // The ninth byte lands on k[1] again, and sums wrap modulo 256.
    EXPECT_EQ(FoldKey(QByteArray("\xF0\x00\x00\x00\x00\x00\x00\x00\x20", 9)),
              (DesKey{0, 0x10, 0, 0, 0, 0, 0, 0}));
    // With nine letters, k[0] gets 'H', the eighth letter, and k[1] gets 'A' plus 'I'.
    EXPECT_EQ(FoldKey("ABCDEFGHI"), (DesKey{'H', 'A' + 'I', 'B', 'C', 'D', 'E', 'F', 'G'}));
}

TEST(DesCrypt, NineByteKeyStringDeciphersWithItsFoldedKey) {
    const QByteArray keyString = "ninebytes";
    const DesCipher cipher(FoldKey(keyString));
    const QByteArray plain = "plain-8b";
    QByteArray block(8, '\0');
    cipher.encryptBlock(reinterpret_cast<const std::uint8_t*>(plain.data()),
                        reinterpret_cast<std::uint8_t*>(block.data()));
    // DecryptHexStr takes the raw key string and folds it itself, so the nine-byte string must
    // reach the same key.
    EXPECT_EQ(DecryptHexStr(block.toHex(), keyString), plain);
    // Dropping the ninth byte changes k[1], so the block no longer deciphers.
    EXPECT_NE(DecryptHexStr(block.toHex(), keyString.left(8)), plain);
}

TEST(DesCrypt, DecipheredTextEndsAtFirstZeroByte) {
    const QByteArray key = "key";
    const DesCipher cipher(FoldKey(key));
    // The block ends in five zero bytes, so deciphering keeps only "abc"; lower-case, upper-case
    // and QString hex must all be read alike.
    const QByteArray plain("abc\0\0\0\0\0", 8);
    QByteArray block(8, '\0');
    cipher.encryptBlock(reinterpret_cast<const std::uint8_t*>(plain.data()),
                        reinterpret_cast<std::uint8_t*>(block.data()));
    ASSERT_EQ(block.toHex().size(), 16);
    EXPECT_EQ(DecryptHexStr(block.toHex(), key), QByteArray("abc"));
    EXPECT_EQ(DecryptHexStr(block.toHex().toUpper(), key), QByteArray("abc"));
    EXPECT_EQ(DecryptHexStr(QString::fromLatin1(block.toHex()), key), QByteArray("abc"));
}

TEST(DesCrypt, MalformedCiphertextGivesEmptyResult) {
    // Empty input, a non-hex digit anywhere or an embedded space gives an empty result rather than
    // a partial one.
    const char* cases[] = {"", "G", "0123456789ABCDEG", "0123 456789ABCDEF", "xyz"};
    for (const char* hex : cases) {
        SCOPED_TRACE(hex);
        EXPECT_TRUE(DecryptHexStr(QByteArrayView(hex), "key").isEmpty());
    }
    // A character outside ASCII inside the hex string is rejected the same way.
    EXPECT_TRUE(DecryptHexStr(QStringLiteral("01234567\u00E989ABCDEF"), "key").isEmpty());
}

TEST(DesCrypt, OddLastDigitIsOneByteAndShortBlockIsZeroFilled) {
    const QByteArray key = "odd";
    const DesCipher cipher(FoldKey(key));
    // "12345678A" reads as bytes 12 34 56 78 0A 00 00 00: one zero-filled block.
    const QByteArray block = QByteArray::fromHex("123456780A000000");
    QByteArray expected(8, '\0');
    // The expected text comes from deciphering the zero-filled block directly and cutting at its
    // first zero byte, as DecryptHexStr does.
    cipher.decryptBlock(reinterpret_cast<const std::uint8_t*>(block.data()),
                        reinterpret_cast<std::uint8_t*>(expected.data()));
    expected.truncate(expected.indexOf('\0') < 0 ? 8 : expected.indexOf('\0'));
    EXPECT_EQ(DecryptHexStr(QByteArrayView("12345678A"), key), expected);
    // A lower-case final digit must be read the same as an upper-case one.
    EXPECT_EQ(DecryptHexStr(QByteArrayView("12345678a"), key), expected);
}

TEST(DesCrypt, EncryptToHexStrRoundTrips) {
    const QByteArray keyString = "a 30-byte key string for words";
    // The plains run from one byte to more than two blocks, and none holds a zero byte, which
    // deciphering would take as the end of the text.
    for (const QByteArray& plain : {QByteArray("x"), QByteArray("exactly8"), QByteArray("sixteen-byte-txt"),
                                    QByteArray("\x81\x40\xFF\x7F longer than two blocks")}) {
        const QString hex = EncryptToHexStr(plain, keyString);
        // Output is whole 8-byte blocks, 16 hex digits each, in upper case.
        EXPECT_EQ(hex.size() % 16, 0);
        EXPECT_EQ(hex, hex.toUpper());
        EXPECT_EQ(DecryptHexStr(hex, keyString), plain);
    }
    // An empty plain gives no blocks at all.
    EXPECT_TRUE(EncryptToHexStr("", keyString).isEmpty());
}

TEST(ConvertCode, JapaneseAndChineseRoundTrips) {
    const QByteArray key = "field key";
    // Full-width symbols and half-width katakana must survive the Japanese pair, and full-width
    // punctuation the Chinese pair.
    for (const QString& text : {QStringLiteral("日本語"), QStringLiteral("ひらがなとカタカナ"),
                                QStringLiteral("①～"), QStringLiteral("ｶﾀｶﾅ and ASCII")}) {
        EXPECT_EQ(DecryptToJapanese(EncryptFromJapanese(text, key), key), text);
    }
    for (const QString& text : {QStringLiteral("中文的意思"), QStringLiteral("你好，世界！")})
        EXPECT_EQ(DecryptToChinese(EncryptFromChinese(text, key), key), text);
    // The code page matters: Shift_JIS bytes of kana read as GBK are other characters.
    EXPECT_NE(DecryptToChinese(EncryptFromJapanese(QStringLiteral("ひらがな"), key), key),
              QStringLiteral("ひらがな"));
    // Text that is no hex deciphers to an empty string, and so does a null QString.
    EXPECT_TRUE(DecryptToJapanese(QStringLiteral("not hex"), key).isEmpty());
    EXPECT_TRUE(DecryptToChinese(QString(), key).isEmpty());
}

// Fields deciphered together come out as each one alone: empty, malformed and odd-length ciphertext, and
// texts of both code pages.
TEST(ConvertCode, FieldsTogetherAreEachAsAlone) {
    const QByteArray key = "field key";
    // The Japanese list mixes whole texts with empty and malformed ciphertext, a block holding a
    // lone Shift_JIS lead byte and an odd-length hex string.
    const std::vector<QByteArray> japanese = {
        EncryptFromJapanese(QStringLiteral("学生"), key).toLatin1(),
        QByteArray(),
        QByteArray("not hex"),
        EncryptFromJapanese(QStringLiteral("がくせい 『学生』 longer than two blocks"), key).toLatin1(),
        EncryptToHexStr("\x82", key).toLatin1(),  // a lead byte alone
        QByteArray("12345678A"),
        EncryptFromJapanese(QStringLiteral("ｶﾀｶﾅ"), key).toLatin1(),
    };
    const std::vector<QByteArray> chinese = {
        EncryptFromChinese(QStringLiteral("学生"), key).toLatin1(), QByteArray(""),
        EncryptToHexStr("\xc4", key).toLatin1(),
        EncryptFromChinese(QStringLiteral("你好，世界！"), key).toLatin1()};
    // FieldDecipher deciphers a batch through a count and an accessor called with each index, and
    // single fields through the one-argument overloads.
    const FieldDecipher fields(key);
    const std::vector<QString> japaneseTogether =
        fields.japanese(static_cast<qsizetype>(japanese.size()), [&](qsizetype i) { return japanese[i]; });
    const std::vector<QString> chineseTogether =
        fields.chinese(static_cast<qsizetype>(chinese.size()), [&](qsizetype i) { return chinese[i]; });
    ASSERT_EQ(japaneseTogether.size(), japanese.size());
    ASSERT_EQ(chineseTogether.size(), chinese.size());
    for (size_t i = 0; i < japanese.size(); ++i) {
        const QString alone = fields.japanese(japanese[i]);
        EXPECT_EQ(japaneseTogether[i], alone) << japanese[i].constData();
        // QString equality treats null and empty alike, so null-ness is compared separately.
        EXPECT_EQ(japaneseTogether[i].isNull(), alone.isNull()) << japanese[i].constData();
        // The one-field result must also match the free DecryptToJapanese function with the same
        // key.
        EXPECT_EQ(alone, DecryptToJapanese(japanese[i], key));
    }
    for (size_t i = 0; i < chinese.size(); ++i) {
        const QString alone = fields.chinese(chinese[i]);
        EXPECT_EQ(chineseTogether[i], alone) << chinese[i].constData();
        EXPECT_EQ(chineseTogether[i].isNull(), alone.isNull()) << chinese[i].constData();
        EXPECT_EQ(alone, DecryptToChinese(chinese[i], key));
    }
    EXPECT_EQ(japaneseTogether[0], QStringLiteral("学生"));
    EXPECT_EQ(chineseTogether[3], QStringLiteral("你好，世界！"));
}

// OpenSSL's DES-ECB as an independent oracle.
class OpenSslDes : public ::testing::Test {
protected:
    // Loading a provider explicitly stops OpenSSL from loading the default one on its own, so
    // default is loaded alongside legacy, which holds DES.
    static void SetUpTestSuite() {
        legacy_ = OSSL_PROVIDER_load(nullptr, "legacy");
        default_ = OSSL_PROVIDER_load(nullptr, "default");
    }
    static void TearDownTestSuite() {
        OSSL_PROVIDER_unload(legacy_);
        OSSL_PROVIDER_unload(default_);
    }
    // Runs DES-ECB over whole blocks with padding off; EXPECT is used rather than ASSERT because
    // gtest's ASSERT macros work only in functions returning void.
    static QByteArray crypt(const DesKey& key, const QByteArray& in, bool encrypt) {
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        // The extra 8 bytes leave room for a final block, though with padding off and whole blocks
        // the final call adds none.
        QByteArray out(in.size() + 8, '\0');
        int len = 0;
        int total = 0;
        EXPECT_EQ(EVP_CipherInit_ex(ctx, EVP_des_ecb(), nullptr, key.data(), nullptr, encrypt ? 1 : 0), 1);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EXPECT_EQ(
            EVP_CipherUpdate(ctx, reinterpret_cast<unsigned char*>(out.data()), &len,
                             reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())),
            1);
        total = len;
        EXPECT_EQ(EVP_CipherFinal_ex(ctx, reinterpret_cast<unsigned char*>(out.data()) + total, &len), 1);
        total += len;
        EVP_CIPHER_CTX_free(ctx);
        out.truncate(total);
        return out;
    }
    static inline OSSL_PROVIDER* legacy_ = nullptr;
    static inline OSSL_PROVIDER* default_ = nullptr;
};

TEST_F(OpenSslDes, AgreesOnRandomKeysAndBlocks) {
    ASSERT_NE(legacy_, nullptr) << "OpenSSL legacy provider (DES) not available";
    // A fixed seed keeps the 500 cases the same on every run.
    QRandomGenerator rng(20261213);
    for (int i = 0; i < 500; ++i) {
        // Key strings of 1 to 40 bytes exercise folding that wraps past the eighth byte, and the
        // data runs one to four blocks.
        QByteArray keyString(1 + static_cast<int>(rng.bounded(40)), '\0');
        for (char& c : keyString)
            c = static_cast<char>(rng.bounded(256));
        QByteArray blocks(8 * (1 + static_cast<int>(rng.bounded(4))), '\0');
        for (char& c : blocks)
            c = static_cast<char>(rng.bounded(256));
        const DesKey key = FoldKey(keyString);
        const DesCipher cipher(key);

        QByteArray ours(blocks.size(), '\0');
        // Each block is enciphered alone, which is what ECB does over the whole buffer.
        for (int b = 0; b < blocks.size(); b += 8)
            cipher.encryptBlock(reinterpret_cast<const std::uint8_t*>(blocks.data()) + b,
                                reinterpret_cast<std::uint8_t*>(ours.data()) + b);
        ASSERT_EQ(ours, crypt(key, blocks, true)) << "key string " << keyString.toHex().constData();

        // OpenSSL deciphers the random blocks, and DecryptHexStr must give that plain text up to
        // its first zero byte.
        const QByteArray plain = crypt(key, blocks, false);
        const qsizetype zero = plain.indexOf('\0');
        ASSERT_EQ(DecryptHexStr(blocks.toHex(), keyString), zero < 0 ? plain : plain.left(zero));
    }
}

}  // namespace
}  // namespace yx
