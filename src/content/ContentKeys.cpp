/*
 * Loads, saves and creates the six entries of the keys file. load checks that the file exists,
 * then requires each entry to be a non-empty, even-length run of hex digits. The field keys and
 * the password stay as hex ciphertext, while the key strings are turned back into bytes. save
 * writes the same shape back, with the key strings as uppercase hex. fromPlain enciphers each
 * secret with its key string, generate feeds it random bytes, and the three accessors decipher
 * again on every call.
 */
#include "content/ContentKeys.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include "content/DesCrypt.h"
#include "core/ConfigIni.h"
#include "core/Error.h"

namespace yx {
namespace {

const QString kSection = QStringLiteral("ContentKeys");

// Accepts upper- or lower-case digits; an odd length is refused, so fromHex never sees half a
// byte.
bool isHex(const QString& text) {
    for (QChar c : text) {
        if (!c.isDigit() && !(c >= QLatin1Char('a') && c <= QLatin1Char('f')) &&
            !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return false;
    }
    return !text.isEmpty() && text.size() % 2 == 0;
}

QString readHex(const ConfigIni& ini, const QString& key) {
    // Surrounding blanks in the file are ignored, and a missing entry reads as an empty string,
    // which isHex rejects.
    const QString value = ini.readString(kSection, key, QString()).trimmed();
    if (!isHex(value))
        throw Error(QStringLiteral("The content keys file %1 has no valid %2").arg(ini.path(), key));
    return value;
}

// Random bytes without zero bytes; `printable` limits them to visible ASCII.
QByteArray randomBytes(int size, bool printable) {
    QByteArray bytes(size, '\0');
    auto* rng = QRandomGenerator::system();
    // Zero bytes are avoided because deciphering stops at the first zero byte, which would cut a
    // secret short; 0x21–0x7E is the visible range.
    for (char& b : bytes)
        b = static_cast<char>(printable ? rng->bounded(0x21, 0x7F) : rng->bounded(1, 256));
    return bytes;
}

}  // namespace

ContentKeys ContentKeys::load(const QString& path) {
    // Checked first so that a missing file gives its own error, instead of the first entry being
    // reported as invalid.
    if (!QFileInfo(path).isFile())
        throw Error(QStringLiteral("Cannot read the content keys file %1").arg(path));
    const ConfigIni ini(path);
    ContentKeys keys;
    keys.wordFieldKey = readHex(ini, QStringLiteral("WordFieldKey"));
    // Only the key strings are decoded to bytes here; the field keys and password are kept as the
    // hex text that DecryptHexStr reads.
    keys.wordKeyString = QByteArray::fromHex(readHex(ini, QStringLiteral("WordKeyString")).toLatin1());
    keys.textFieldKey = readHex(ini, QStringLiteral("TextFieldKey"));
    keys.textKeyString = QByteArray::fromHex(readHex(ini, QStringLiteral("TextKeyString")).toLatin1());
    keys.resourcePassword = readHex(ini, QStringLiteral("ResourcePassword"));
    keys.resourceKeyString =
        QByteArray::fromHex(readHex(ini, QStringLiteral("ResourceKeyString")).toLatin1());
    return keys;
}

void ContentKeys::save(const QString& path) const {
    ConfigIni ini(path);
    // Uppercase hex, the same case EncryptToHexStr gives the enciphered entries.
    const auto hex = [](const QByteArray& bytes) { return QString::fromLatin1(bytes.toHex().toUpper()); };
    ini.writeString(kSection, QStringLiteral("WordFieldKey"), wordFieldKey);
    ini.writeString(kSection, QStringLiteral("WordKeyString"), hex(wordKeyString));
    ini.writeString(kSection, QStringLiteral("TextFieldKey"), textFieldKey);
    ini.writeString(kSection, QStringLiteral("TextKeyString"), hex(textKeyString));
    ini.writeString(kSection, QStringLiteral("ResourcePassword"), resourcePassword);
    ini.writeString(kSection, QStringLiteral("ResourceKeyString"), hex(resourceKeyString));
}

ContentKeys ContentKeys::fromPlain(const QByteArray& wordKey, const QByteArray& wordKeyString,
                                   const QByteArray& textKey, const QByteArray& textKeyString,
                                   const QByteArray& password, const QByteArray& passwordKeyString) {
    ContentKeys keys;
    // A 32-byte secret pads to four DES blocks, giving 64 hex digits; the 24-byte password pads to
    // three blocks, giving 48 hex digits.
    keys.wordFieldKey = EncryptToHexStr(wordKey, wordKeyString);
    keys.wordKeyString = wordKeyString;
    keys.textFieldKey = EncryptToHexStr(textKey, textKeyString);
    keys.textKeyString = textKeyString;
    keys.resourcePassword = EncryptToHexStr(password, passwordKeyString);
    keys.resourceKeyString = passwordKeyString;
    return keys;
}

ContentKeys ContentKeys::generate() {
    // Argument order is secret, then key string: both field keys are 32 bytes, with key strings of
    // 30 and 27 bytes; the password is 24 printable characters with a 32-byte key string.
    return fromPlain(randomBytes(32, false), randomBytes(30, false), randomBytes(32, false),
                     randomBytes(27, false), randomBytes(24, true), randomBytes(32, false));
}

QByteArray ContentKeys::wordKey() const {
    // Deciphered anew on each call; nothing is cached.
    return DecryptHexStr(wordFieldKey, wordKeyString);
}

QByteArray ContentKeys::textKey() const {
    return DecryptHexStr(textFieldKey, textKeyString);
}

QByteArray ContentKeys::password() const {
    return DecryptHexStr(resourcePassword, resourceKeyString);
}

}  // namespace yx
