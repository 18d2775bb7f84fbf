#include "core/ConfigIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "core/CodePage.h"
#include "core/Error.h"

namespace yx {
namespace {

// The file's lines, decoded. A missing file gives no lines.
QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    const QString text =
        isValidUtf8(bytes) ? QString::fromUtf8(bytes) : decodeCodePage(bytes, kChineseCodePage);
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The section name of a header line "[name]", or nothing.
std::optional<QString> sectionOf(const QString& line) {
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

// The key of a "key=value" line, or nothing.
std::optional<QString> keyOf(const QString& line) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    return line.left(eq).trimmed();
}

QString valueOf(const QString& line) {
    QString v = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed();
    // A value enclosed in matching quotes is returned without them.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) &&
        v.back() == v.front()) {
        v = v.mid(1, v.size() - 2);
    }
    return v;
}

bool same(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> lookup(const QString& path, const QString& section, const QString& key) {
    bool inSection = false;
    for (const QString& line : readLines(path)) {
        if (auto s = sectionOf(line)) {
            if (inSection)
                return std::nullopt;  // the first section of that name is the one
            inSection = same(*s, section);
            continue;
        }
        if (!inSection)
            continue;
        if (auto k = keyOf(line); k && same(*k, key))
            return valueOf(line);
    }
    return std::nullopt;
}

// Writes `data` to `path` through a flushed temporary file renamed over it. False when any step fails;
// the old file is then left as it was.
bool writeFileAtomically(const QString& path, const QByteArray& data) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray tmpl = target + ".XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    struct stat old {};
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    bool ok = fchmod(fd, mode) == 0;
    qsizetype done = 0;
    while (ok && done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n <= 0)
            ok = false;
        else
            done += n;
    }
    ok = ok && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(tmpl.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(tmpl.constData());
        return false;
    }
    // Make the rename itself durable.
    const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

ConfigIni::ConfigIni(QString path) : path_(std::move(path)) {}

QString ConfigIni::readString(const QString& section, const QString& key, const QString& def) const {
    auto v = lookup(path_, section, key);
    return v ? v->left(kMaxStringLength) : def;
}

bool parseConfigInteger(const QString& text, int* value) {
    const QString t = text.trimmed();
    bool ok = false;
    if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        const QString digits = t.mid(2);
        const qulonglong u =
            digits.isEmpty() || digits.startsWith(QLatin1Char('+')) || digits.startsWith(QLatin1Char('-'))
                ? 0
                : digits.toULongLong(&ok, 16);
        if (!ok || u > 0xFFFFFFFFull)
            return false;
        *value = static_cast<int>(static_cast<quint32>(u));
        return true;
    }
    const int v = t.toInt(&ok, 10);
    if (ok)
        *value = v;
    return ok;
}

int ConfigIni::readInteger(const QString& section, const QString& key, int def) const {
    auto v = lookup(path_, section, key);
    int result = def;
    if (v && parseConfigInteger(*v, &result))
        return result;
    return def;
}

bool ConfigIni::readBool(const QString& section, const QString& key, bool def) const {
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void ConfigIni::writeString(const QString& section, const QString& key, const QString& value) {
    // A line break would end the line early: the rest would read back as a line of its own.
    if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
        throw Error(QStringLiteral("A line break cannot be written to %1 in [%2]").arg(key, section));
    QStringList lines = readLines(path_);
    const QString entry = key + QLatin1Char('=') + value;
    qsizetype sectionStart = -1;   // index of the header line
    qsizetype lastInSection = -1;  // last non-empty line of the section
    qsizetype found = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (auto s = sectionOf(lines[i])) {
            if (sectionStart >= 0)
                break;
            if (same(*s, section))
                sectionStart = lastInSection = i;
            continue;
        }
        if (sectionStart < 0)
            continue;
        if (!lines[i].trimmed().isEmpty())
            lastInSection = i;
        if (auto k = keyOf(lines[i]); k && same(*k, key)) {
            found = i;
            break;
        }
    }
    if (found >= 0) {
        lines[found] = keyOf(lines[found]).value() + QLatin1Char('=') + value;
    } else if (sectionStart >= 0) {
        lines.insert(lastInSection + 1, entry);
    } else {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(entry);
    }
    const QByteArray data = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (!writeFileAtomically(path_, data)) {
        throw Error(QStringLiteral("Unable to write to %1").arg(QDir::toNativeSeparators(path_)));
    }
}

void ConfigIni::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void ConfigIni::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace yx
