#pragma once
// DES (FIPS 46-3) in electronic code book mode over hexadecimal text: the cipher that protects the text
// fields of the content and the password of the picture database. A key string of any length is folded into
// the 8-byte DES key by FoldKey. Deciphering never throws: malformed ciphertext gives an empty result.
//
// The block cipher runs on precomputed tables (combined S- and P-boxes, byte-wise permutation tables), so a
// 16-byte field with its key schedule costs well under a microsecond.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>

namespace yx {

using DesKey = std::array<std::uint8_t, 8>;

// Folds `keyString` into a DES key: from eight zero bytes k[0] … k[7], byte i (counted from 1) of the key
// string is added to k[i mod 8] modulo 256. The parity bits of the result are ignored by the key schedule.
DesKey FoldKey(QByteArrayView keyString);

// One DES key schedule; enciphers and deciphers single 8-byte blocks.
class DesCipher {
public:
    explicit DesCipher(const DesKey& key);
    void encryptBlock(const std::uint8_t* in, std::uint8_t* out) const;
    void decryptBlock(const std::uint8_t* in, std::uint8_t* out) const;

private:
    // Subkeys of the 16 rounds: the key parts of the even and of the odd S-box inputs, one group of six bits
    // a byte, laid out as the round function reads them.
    std::array<std::array<std::uint32_t, 2>, 16> subkeys_;
};

// Deciphers hexadecimal DES ciphertext with the key folded from `keyString`: pairs of hex digits from the
// start (upper or lower case; an odd last digit is one byte of value 0 to 15), blocks of 8 bytes with the
// last one zero-filled, each block deciphered on its own; the result ends before the first zero byte. An
// empty ciphertext or one with a character that is not a hex digit gives an empty result.
QByteArray DecryptHexStr(QByteArrayView hex, QByteArrayView keyString);
// The same with a key schedule made once (DesCipher(FoldKey(keyString))), for many fields under one key.
QByteArray DecryptHexStr(QByteArrayView hex, const DesCipher& cipher);
QByteArray DecryptHexStr(const QString& hex, const DesCipher& cipher);
QByteArray DecryptHexStr(const QString& hex, QByteArrayView keyString);
// The room DecryptHexInto needs for `digits` hex digits: their bytes rounded up to whole blocks.
constexpr qsizetype DecipheredBufferSize(qsizetype digits) {
    return ((digits + 1) / 2 + 7) / 8 * 8;
}
// DecryptHexStr(hex, cipher) written to `buffer` (DecipheredBufferSize(hex.size()) bytes), without an
// allocation; returns the length of the result at the start of `buffer`.
qsizetype DecryptHexInto(QByteArrayView hex, const DesCipher& cipher, std::uint8_t* buffer);
qsizetype DecryptHexInto(QStringView hex, const DesCipher& cipher, std::uint8_t* buffer);
inline QByteArray DecryptHexStr(const QByteArray& hex, QByteArrayView keyString) {
    return DecryptHexStr(QByteArrayView(hex), keyString);
}
inline QByteArray DecryptHexStr(const char* hex, QByteArrayView keyString) {
    return DecryptHexStr(QByteArrayView(hex), keyString);
}

// The enciphering direction, for writing content: `plain` is zero-filled to whole blocks, enciphered block by
// block and written as upper-case hex digits (16 per block). An empty `plain` gives an empty text. `plain`
// must not contain zero bytes, since deciphering ends at the first one.
QString EncryptToHexStr(QByteArrayView plain, QByteArrayView keyString);

}  // namespace yx
