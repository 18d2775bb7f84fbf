#pragma once
// ConfigIni: the one access object of the configuration file "Config.ini" beside the program.
//
// An INI file of sections and key=value lines. Section and key names match without regard to case. Nothing
// is cached: every read parses the file as it is on disk, every write changes the file at once. A write goes
// to a temporary file in the same folder, which is flushed to disk and then renamed over the file, so a
// crash never leaves a half-written Config.ini; temporary files that a killed program left are removed when
// the next one opens the file. A symbolic link is written through to its target. The file is written as
// UTF-8; it is read line by line as UTF-8 where a line is valid UTF-8 and as GBK (as Windows editors write
// it) where not, or as UTF-16 when it starts with a UTF-16 byte order mark.
//
// Reads never fail: a missing file, section or key, or a value that does not parse, gives the caller's
// default. A file that exists but cannot be read (or fails in the middle of a read, or is larger than
// kMaxFileSize) is never written: the error handler gets "无法读取配置文件 <path>：<reason>" once, and from
// then on the settings start from the defaults and live in memory only. A write the file system refuses, or
// to a read-only file, throws yx::Error("无法写入 <path>：<reason>") and leaves the file as it was. A value
// with a line break (CR or LF), which could not be read back, throws yx::Error too and leaves the file as it
// was.

#include <QString>
#include <QStringList>

#include <optional>

#include "core/Settings.h"

namespace yx {

class ConfigIni {
public:
    // Longest string a read returns, in characters.
    static constexpr int kMaxStringLength = 2047;
    // Largest file read, in bytes: a settings file is a few kilobytes, and a larger one (a file that is
    // not this program's, or was damaged) counts as one that cannot be read.
    static constexpr qsizetype kMaxFileSize = 256 * 1024;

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
    // The lines of the file, or of the settings in memory once the file could not be read.
    QStringList fileLines() const;
    // Stops reading and writing the file for good, and tells the learner why.
    void keepInMemory(const QString& reason) const;

    QString path_;
    mutable std::optional<QStringList> memory_;
};

// Parses an integer as the configuration file does; false when `text` is not one.
bool parseConfigInteger(const QString& text, int* value);

// The settings reset ("恢复默认设置"): writes every reset value, section by section, in the documented order.
void resetSettings(ConfigIni& ini);

}  // namespace yx
