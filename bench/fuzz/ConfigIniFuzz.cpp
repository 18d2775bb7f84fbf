// Feeds arbitrary bytes to the configuration file reader as the content of Config.ini, then writes one
// setting. Whatever the file holds: no read or write crashes, the value written reads back as written, and
// every other setting reads as it did before the write (a write never loses data).
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "core/ConfigIni.h"
#include "core/Error.h"

namespace {

struct Setting {
    const char* section;
    const char* key;
};
// Settings of the program, spelled as the program and a hand-edited file might spell them.
const Setting kSettings[] = {
    {"System", "SkinColor"}, {"System", "Tempo"},   {"WordCJ", "Lesson"},         {"WordCJ", "UnitName"},
    {"wordcj", "JGTime"},    {"MP3Out", "OutPath"}, {"WSYExercise", "pX_Random"}, {"Game01", "GameTime"},
    {"Text", "Loop"},        {"", "Orphan"},
};
constexpr std::size_t kSettingCount = sizeof(kSettings) / sizeof(kSettings[0]);

QString& folder() {
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/yx-ini-fuzz-XXXXXX"));
    static QString path = dir.path();
    return path;
}

void check(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "ConfigIni: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1)
        return 0;
    const QString path = folder() + QStringLiteral("/Config.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(reinterpret_cast<const char*>(data + 1), static_cast<qint64>(size - 1));
    }
    yx::ConfigIni ini(path);
    QString before[kSettingCount];
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        before[i] = ini.readString(QLatin1String(kSettings[i].section), QLatin1String(kSettings[i].key),
                                   QStringLiteral("<default>"));
        ini.readInteger(QLatin1String(kSettings[i].section), QLatin1String(kSettings[i].key), 7);
        check(before[i].size() <= yx::ConfigIni::kMaxStringLength, "a string longer than the limit");
    }

    // The first byte chooses the setting and the value written: a number or a Chinese lesson name.
    const std::size_t target = data[0] % kSettingCount;
    const QString value = (data[0] & 0x80) ? QStringLiteral("晨风教程初级第%1课").arg(data[0] & 0x1f)
                                           : QString::number(data[0]);
    const QString section = QLatin1String(kSettings[target].section);
    const QString key = QLatin1String(kSettings[target].key);
    try {
        ini.writeString(section, key, value);
    } catch (const yx::Error&) {
        return 0;  // the file system refused; the file is as it was
    }
    check(ini.readString(section, key, QString()) == value, "the value written does not read back");
    for (std::size_t i = 0; i < kSettingCount; ++i) {
        if (i == target)  // the settings of the table are all different
            continue;
        const QString after = ini.readString(QLatin1String(kSettings[i].section),
                                             QLatin1String(kSettings[i].key), QStringLiteral("<default>"));
        if (after != before[i]) {
            std::fprintf(stderr, "[%s] %s changed by writing [%s] %s\n", kSettings[i].section,
                         kSettings[i].key, kSettings[target].section, kSettings[target].key);
            std::abort();
        }
    }
    return 0;
}
