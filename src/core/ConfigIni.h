#pragma once
// ConfigIni: the one access object of the configuration file "Config.ini" beside the program.
//
// An INI file of sections and key=value lines. Section and key names match without regard to case. Nothing
// is cached: every read parses the file as it is on disk, every write changes the file at once. A write goes
// to a temporary file in the same folder, which is flushed to disk and then renamed over the file, so a
// crash never leaves a half-written Config.ini. The file is written as UTF-8; a file that is not valid UTF-8
// (a GBK file, as Windows editors write it) is read as GBK.
//
// Reads never fail: a missing file, section or key, or a value that does not parse, gives the caller's
// default. A write the file system refuses throws yx::Error("Unable to write to <path>"). A value with a line
// break (CR or LF), which could not be read back, throws yx::Error too and leaves the file as it was.

#include <QString>

#include "core/Settings.h"

namespace yx {

class ConfigIni {
public:
    // Longest string a read returns, in characters.
    static constexpr int kMaxStringLength = 2047;

    explicit ConfigIni(QString path);
    const QString& path() const { return path_; }

    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Decimal, or hexadecimal after "0x"/"0X"; anything else gives `def`.
    int readInteger(const QString& section, const QString& key, int def) const;
    // An integer; any non-zero value is true.
    bool readBool(const QString& section, const QString& key, bool def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);

    // The same calls through the key table of Settings.h, which carries section, key and default.
    QString read(const StringKey& k) const { return readString(k.section, k.key, k.def); }
    int read(const IntKey& k) const { return readInteger(k.section, k.key, k.def); }
    bool read(const BoolKey& k) const { return readBool(k.section, k.key, k.def); }
    void write(const StringKey& k, const QString& v) { writeString(k.section, k.key, v); }
    void write(const IntKey& k, int v) { writeInteger(k.section, k.key, v); }
    void write(const BoolKey& k, bool v) { writeBool(k.section, k.key, v); }

private:
    QString path_;
};

// Parses an integer as the configuration file does; false when `text` is not one.
bool parseConfigInteger(const QString& text, int* value);

// The settings reset ("恢复默认设置"): writes every reset value, section by section, in the documented order.
void resetSettings(ConfigIni& ini);

}  // namespace yx
