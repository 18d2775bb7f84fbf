#pragma once
// Field decipher of the content: DES-deciphered bytes read as Japanese (code page 932, Shift_JIS) or Chinese
// (code page 936, GBK) text, and the enciphering direction for writing content. Never throws; malformed
// ciphertext gives the empty text.

#include <QByteArrayView>
#include <QString>

namespace yx {

// DecryptHexStr(hex, keyString), then the bytes read as code page 932.
QString DecryptToJapanese(QByteArrayView hex, QByteArrayView keyString);
QString DecryptToJapanese(const QString& hex, QByteArrayView keyString);
// DecryptHexStr(hex, keyString), then the bytes read as code page 936.
QString DecryptToChinese(QByteArrayView hex, QByteArrayView keyString);
QString DecryptToChinese(const QString& hex, QByteArrayView keyString);

// `text` in code page 932 / 936, enciphered with EncryptToHexStr. Characters the code page lacks are left out.
QString EncryptFromJapanese(const QString& text, QByteArrayView keyString);
QString EncryptFromChinese(const QString& text, QByteArrayView keyString);

}  // namespace yx
