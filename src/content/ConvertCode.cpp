#include "content/ConvertCode.h"

#include "content/DesCrypt.h"
#include "core/CodePage.h"

namespace yx {

QString DecryptToJapanese(QByteArrayView hex, QByteArrayView keyString) {
    return decodeCodePage(DecryptHexStr(hex, keyString), kJapaneseCodePage);
}

QString DecryptToJapanese(const QString& hex, QByteArrayView keyString) {
    return decodeCodePage(DecryptHexStr(hex, keyString), kJapaneseCodePage);
}

QString DecryptToChinese(QByteArrayView hex, QByteArrayView keyString) {
    return decodeCodePage(DecryptHexStr(hex, keyString), kChineseCodePage);
}

QString DecryptToChinese(const QString& hex, QByteArrayView keyString) {
    return decodeCodePage(DecryptHexStr(hex, keyString), kChineseCodePage);
}

QString FieldDecipher::japanese(const QString& hex) const {
    return decodeCodePage(DecryptHexStr(hex, cipher_), kJapaneseCodePage);
}

QString FieldDecipher::chinese(const QString& hex) const {
    return decodeCodePage(DecryptHexStr(hex, cipher_), kChineseCodePage);
}

QString EncryptFromJapanese(const QString& text, QByteArrayView keyString) {
    return EncryptToHexStr(encodeCodePage(text, kJapaneseCodePage), keyString);
}

QString EncryptFromChinese(const QString& text, QByteArrayView keyString) {
    return EncryptToHexStr(encodeCodePage(text, kChineseCodePage), keyString);
}

}  // namespace yx
