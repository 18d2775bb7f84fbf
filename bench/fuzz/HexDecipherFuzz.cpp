// Feeds arbitrary bytes to the field decipher: a key string and a ciphertext split from the input. Whatever
// the bytes, deciphering ends without a crash or a sanitizer report, and enciphering any text that has no
// zero byte and deciphering it again gives the text back.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "content/ConvertCode.h"
#include "content/DesCrypt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const std::size_t keyLength = data[0] % 40;
    const char* rest = reinterpret_cast<const char*>(data + 1);
    const std::size_t restSize = size - 1;
    const QByteArray key(rest, static_cast<qsizetype>(std::min(keyLength, restSize)));
    const QByteArray cipher(rest + key.size(),
                            static_cast<qsizetype>(restSize - static_cast<std::size_t>(key.size())));

    const QByteArray plain = yx::DecryptHexStr(cipher, key);
    if (plain.contains('\0') || plain.size() > (cipher.size() + 1) / 2 + 8) {
        std::fprintf(stderr, "DecryptHexStr: a zero byte or a result longer than its ciphertext\n");
        std::abort();
    }
    yx::DecryptToJapanese(cipher, key);
    yx::DecryptToChinese(QString::fromLatin1(cipher), key);
    const yx::FieldDecipher fields(key);
    fields.japanese(QString::fromLatin1(cipher));
    fields.chinese(QString::fromLatin1(cipher));

    // Round trip of the ciphertext's bytes taken as plain text, up to its first zero byte.
    QByteArray text = cipher;
    if (const qsizetype zero = text.indexOf('\0'); zero >= 0)
        text.truncate(zero);
    const QString hex = yx::EncryptToHexStr(text, key);
    if (yx::DecryptHexStr(hex, key) != text) {
        std::fprintf(stderr, "EncryptToHexStr then DecryptHexStr does not give the text back\n");
        std::abort();
    }
    return 0;
}
