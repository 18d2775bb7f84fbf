/*
 * Turns hex DES ciphertext fields into Japanese or Chinese text, and text back into ciphertext.
 * The free functions fold a key string into a new cipher on each call. FieldDecipher keeps one
 * cipher for many fields. A single field is deciphered into a local buffer by decipherField. A
 * batch is collected in DecipheredFields, with a zero byte after each field, and converted from
 * its code page in one pass by decodeCodePageTexts.
 */
#include "content/ConvertCode.h"

#include "content/DesCrypt.h"
#include "core/CodePage.h"

#include <algorithm>
#include <memory>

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

namespace {

// Deciphers `hex` into a buffer on the stack (on the heap for a field too long for it) and reads the bytes
// in `codePage`: a field costs one allocation, the text's own.
template <typename HexText>
QString decipherField(HexText hex, const DesCipher& cipher, const char* codePage) {
    // Most fields fit in 512 bytes, so normally nothing but the resulting QString is allocated.
    constexpr qsizetype kStackBytes = 512;
    const qsizetype size = DecipheredBufferSize(hex.size());
    std::uint8_t stackBuffer[kStackBytes];
    std::unique_ptr<std::uint8_t[]> heapBuffer;
    std::uint8_t* buffer = stackBuffer;
    if (size > kStackBytes) {
        heapBuffer = std::make_unique_for_overwrite<std::uint8_t[]>(static_cast<std::size_t>(size));
        buffer = heapBuffer.get();
    }
    // Malformed ciphertext gives length 0 and therefore the empty text.
    const qsizetype length = DecryptHexInto(hex, cipher, buffer);
    return decodeCodePage(QByteArrayView(buffer, length), codePage);
}

}  // namespace

void DecipheredFields::add(QByteArrayView hex, const DesCipher& cipher) {
    // Room for this field's padded blocks plus its zero separator, counted from the end of the
    // data already written.
    const auto room = static_cast<std::size_t>(size_ + DecipheredBufferSize(hex.size()) + 1);
    if (bytes_.size() < room)
        bytes_.resize(std::max(room, bytes_.size() * 2));
    size_ += DecryptHexInto(hex, cipher, reinterpret_cast<std::uint8_t*>(bytes_.data() + size_));
    // The deciphered length stops at the field's first zero byte, so this separator cannot be
    // confused with field data; a malformed field adds only the separator, keeping the field count
    // in step.
    bytes_[static_cast<std::size_t>(size_++)] = '\0';
}

QString FieldDecipher::japanese(QByteArrayView hex) const {
    return decipherField(hex, cipher_, kJapaneseCodePage);
}

QString FieldDecipher::japanese(const QString& hex) const {
    return decipherField(QStringView(hex), cipher_, kJapaneseCodePage);
}

QString FieldDecipher::chinese(QByteArrayView hex) const {
    return decipherField(hex, cipher_, kChineseCodePage);
}

QString FieldDecipher::chinese(const QString& hex) const {
    return decipherField(QStringView(hex), cipher_, kChineseCodePage);
}

// Enciphering is deterministic, so equal texts give equal hex, and a query can compare the stored
// ciphertext directly.
QString EncryptFromJapanese(const QString& text, QByteArrayView keyString) {
    return EncryptToHexStr(encodeCodePage(text, kJapaneseCodePage), keyString);
}

QString EncryptFromChinese(const QString& text, QByteArrayView keyString) {
    return EncryptToHexStr(encodeCodePage(text, kChineseCodePage), keyString);
}

}  // namespace yx
