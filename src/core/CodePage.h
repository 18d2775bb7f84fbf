#pragma once
// Conversion between text and the legacy code pages of the content and of old configuration files
// ("CP932" Japanese Shift_JIS, "CP936" Chinese GBK), through glibc iconv.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

namespace yx {

inline constexpr const char* kJapaneseCodePage = "CP932";
inline constexpr const char* kChineseCodePage = "CP936";

// Bytes in `codePage` to text. Invalid sequences are skipped; an empty input gives an empty text.
QString decodeCodePage(QByteArrayView bytes, const char* codePage);
// Several texts in one conversion: `texts` holds each one's bytes followed by a zero byte. Gives the texts
// in order, each as decodeCodePage gives it, for a code page without shift states whose every character
// but the zero byte is free of zero bytes (CP932, CP936).
std::vector<QString> decodeCodePageTexts(QByteArrayView texts, const char* codePage);
// Text to bytes in `codePage`; characters the code page lacks are left out.
QByteArray encodeCodePage(const QString& text, const char* codePage);
// True when `bytes` is well-formed UTF-8.
bool isValidUtf8(const QByteArray& bytes);

}  // namespace yx
