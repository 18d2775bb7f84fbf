#pragma once
// The keys that protect the content, kept as settings in a keys file that travels with the databases
// ("data/Keys.ini"), never as constants of the program. Each secret is stored enciphered (hex DES ciphertext)
// beside the key string that deciphers it; the key strings are written as hex digits so that any bytes
// survive. Section [ContentKeys]:
//
//   WordFieldKey=<64 hex digits>      WordKeyString=<hex of a 30-byte key string>
//   TextFieldKey=<64 hex digits>      TextKeyString=<hex of a 27-byte key string>
//   ResourcePassword=<48 hex digits>  ResourceKeyString=<hex of a 32-byte key string>
//
// The two-step field decipher: field key := DecryptHexStr(WordFieldKey, WordKeyString); field text :=
// DecryptToJapanese / DecryptToChinese(value, field key). Nothing here logs a key or puts one in a message.

#include <QByteArray>
#include <QString>

namespace yx {

struct ContentKeys {
    // The keys file under the program folder.
    static constexpr const char* kFile = "data/Keys.ini";

    QString wordFieldKey;  // enciphered, hex
    QByteArray wordKeyString;
    QString textFieldKey;  // enciphered, hex
    QByteArray textKeyString;
    QString resourcePassword;  // enciphered, hex
    QByteArray resourceKeyString;

    // Reads the keys file; throws yx::Error naming the file (and the missing entry, never a value) when the
    // file or an entry is missing or malformed.
    static ContentKeys load(const QString& path);
    // Writes all six entries; throws yx::Error when the file cannot be written.
    void save(const QString& path) const;

    // Enciphers plain secrets with their key strings (for the content compiler). Secrets must not contain
    // zero bytes.
    static ContentKeys fromPlain(const QByteArray& wordKey, const QByteArray& wordKeyString,
                                 const QByteArray& textKey, const QByteArray& textKeyString,
                                 const QByteArray& password, const QByteArray& passwordKeyString);
    // Fresh random secrets of the usual sizes: 32-byte field keys (64 hex digits enciphered), a 24-character
    // printable password (48 hex digits), key strings of 30, 27 and 32 bytes; no zero bytes anywhere.
    static ContentKeys generate();

    // The deciphered secrets.
    QByteArray wordKey() const;
    QByteArray textKey() const;
    QByteArray password() const;
};

}  // namespace yx
