#pragma once
// Field decipher of the content: DES-deciphered bytes read as Japanese (code page 932, Shift_JIS) or Chinese
// (code page 936, GBK) text, and the enciphering direction for writing content. Never throws; malformed
// ciphertext gives the empty text.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include "content/DesCrypt.h"

namespace yx {

// DecryptHexStr(hex, keyString), then the bytes read as code page 932.
QString DecryptToJapanese(QByteArrayView hex, QByteArrayView keyString);
QString DecryptToJapanese(const QString& hex, QByteArrayView keyString);
inline QString DecryptToJapanese(const QByteArray& hex, QByteArrayView keyString) {
    return DecryptToJapanese(QByteArrayView(hex), keyString);
}
// DecryptHexStr(hex, keyString), then the bytes read as code page 936.
QString DecryptToChinese(QByteArrayView hex, QByteArrayView keyString);
QString DecryptToChinese(const QString& hex, QByteArrayView keyString);
inline QString DecryptToChinese(const QByteArray& hex, QByteArrayView keyString) {
    return DecryptToChinese(QByteArrayView(hex), keyString);
}

// Deciphers many fields under one field key, with the DES key schedule made once (a lesson load).
class FieldDecipher {
public:
    explicit FieldDecipher(QByteArrayView fieldKey) : cipher_(FoldKey(fieldKey)) {}
    // As DecryptToJapanese / DecryptToChinese with the field key.
    QString japanese(QByteArrayView hex) const;
    QString japanese(const QString& hex) const;
    QString japanese(const QByteArray& hex) const { return japanese(QByteArrayView(hex)); }
    QString chinese(QByteArrayView hex) const;
    QString chinese(const QString& hex) const;
    QString chinese(const QByteArray& hex) const { return chinese(QByteArrayView(hex)); }

private:
    DesCipher cipher_;
};

// `text` in code page 932 / 936, enciphered with EncryptToHexStr. Characters the code page lacks are left
// out.
QString EncryptFromJapanese(const QString& text, QByteArrayView keyString);
QString EncryptFromChinese(const QString& text, QByteArrayView keyString);

}  // namespace yx
