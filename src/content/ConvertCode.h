#pragma once
// Field decipher of the content: DES-deciphered bytes read as Japanese (code page 932, Shift_JIS) or Chinese
// (code page 936, GBK) text, and the enciphering direction for writing content. Never throws; malformed
// ciphertext gives the empty text.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

#include "content/DesCrypt.h"
#include "core/CodePage.h"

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

// Deciphered fields one after another, each followed by a zero byte, for decodeCodePageTexts.
class DecipheredFields {
public:
    void add(QByteArrayView hex, const DesCipher& cipher);
    QByteArrayView bytes() const { return QByteArrayView(bytes_.data(), size_); }

private:
    std::vector<char> bytes_;
    qsizetype size_ = 0;
};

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

    // Many fields at once, as japanese() / chinese() of each gives them, with one code page conversion for
    // all (a lesson load). `hex(i)` gives field i of `count`.
    template <typename HexOf>
    std::vector<QString> japanese(qsizetype count, HexOf hex) const {
        return texts(count, hex, kJapaneseCodePage);
    }
    template <typename HexOf>
    std::vector<QString> chinese(qsizetype count, HexOf hex) const {
        return texts(count, hex, kChineseCodePage);
    }

private:
    template <typename HexOf>
    std::vector<QString> texts(qsizetype count, HexOf hex, const char* codePage) const {
        DecipheredFields fields;
        for (qsizetype i = 0; i < count; ++i)
            fields.add(hex(i), cipher_);
        return decodeCodePageTexts(fields.bytes(), codePage);
    }

    DesCipher cipher_;
};

// `text` in code page 932 / 936, enciphered with EncryptToHexStr. Characters the code page lacks are left
// out.
QString EncryptFromJapanese(const QString& text, QByteArrayView keyString);
QString EncryptFromChinese(const QString& text, QByteArrayView keyString);

}  // namespace yx
