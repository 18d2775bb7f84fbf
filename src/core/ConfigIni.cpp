#include "core/ConfigIni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStringDecoder>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <variant>

#include "core/CodePage.h"
#include "core/Error.h"
#include "core/SystemError.h"

namespace yx {
namespace {

// The moment the program started: temporary files older than that were left by a program that is gone.
const std::chrono::system_clock::time_point kProgramStart = std::chrono::system_clock::now();

// One line of bytes: UTF-8 where it is valid, GBK (as Windows editors write it) where it is not.
QString decodeLine(QByteArrayView bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    return utf8.hasError() ? decodeCodePage(bytes.toByteArray(), kChineseCodePage) : text;
}

// The lines of a file's bytes, without their line ends. A file with a UTF-16 byte order mark is UTF-16;
// any other is decoded line by line.
QStringList decodeLines(const QByteArray& bytes) {
    QStringList lines;
    const auto utf16 = [&bytes]() -> std::optional<QStringDecoder::Encoding> {
        if (bytes.startsWith("\xFF\xFE"))
            return QStringDecoder::Utf16LE;
        if (bytes.startsWith("\xFE\xFF"))
            return QStringDecoder::Utf16BE;
        return std::nullopt;
    }();
    if (utf16) {
        lines =
            QStringDecoder(*utf16).decode(QByteArrayView(bytes).sliced(2)).operator QString().split(u'\n');
    } else {
        QByteArrayView rest(bytes);
        if (rest.startsWith("\xEF\xBB\xBF"))
            rest = rest.sliced(3);
        if (isValidUtf8(rest.toByteArray())) {
            lines = QString::fromUtf8(rest).split(u'\n');
        } else {
            for (qsizetype from = 0; from <= rest.size();) {
                qsizetype end = rest.indexOf('\n', from);
                if (end < 0)
                    end = rest.size();
                lines.append(decodeLine(rest.sliced(from, end - from)));
                from = end + 1;
            }
        }
    }
    for (QString& line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The file's bytes, or why they could not be read. A missing file is empty.
std::variant<QByteArray, QString> readBytes(const QString& path) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT)
            return QByteArray();
        return systemErrorText(errno);
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    const QString tooLarge = QStringLiteral("文件太大（超过 %1 KB）").arg(ConfigIni::kMaxFileSize / 1024);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        if (st.st_size > ConfigIni::kMaxFileSize)
            return tooLarge;
    }
    QByteArray bytes(ConfigIni::kMaxFileSize + 1, Qt::Uninitialized);
    qsizetype size = 0;
    while (size < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + size, static_cast<size_t>(bytes.size() - size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return systemErrorText(errno);
        if (n == 0)
            break;
        size += n;
    }
    if (size > ConfigIni::kMaxFileSize)
        return tooLarge;
    bytes.truncate(size);
    return bytes;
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

std::optional<QString> lookup(const QStringList& lines, const QString& section, const QString& key) {
    bool inSection = false;
    for (const QString& line : lines) {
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

// The file a write replaces: `path`, or the file its symbolic links lead to (which need not exist yet).
QString writeTarget(const QString& path) {
    QString current = path;
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo info(current);
        if (!info.isSymLink())
            return current;
        current = info.symLinkTarget();
    }
    return current;
}

// Why `path` may not be replaced: its owner's write permission is off (a read-only file) or this process
// may not write to it. Empty when it may.
QString refusalToWrite(const QByteArray& path) {
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return {};
    if (!(st.st_mode & S_IWUSR))
        return QStringLiteral("文件是只读的");
    if (::faccessat(AT_FDCWD, path.constData(), W_OK, AT_EACCESS) != 0 && errno == EACCES)
        return systemErrorText(EACCES);
    return {};
}

// Writes `data` to `path` through a flushed temporary file renamed over it. Returns 0, or the errno value of
// the step that failed; the old file is then left as it was.
int writeFileAtomically(const QByteArray& target, const QByteArray& data) {
    QByteArray tmpl = target + ".XXXXXX";
    const int fd = mkstemp(tmpl.data());
    if (fd < 0)
        return errno;
    struct stat old {};
    const mode_t mode = ::stat(target.constData(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    int error = fchmod(fd, mode) == 0 ? 0 : errno;
    qsizetype done = 0;
    while (error == 0 && done < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + done, static_cast<size_t>(data.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            error = n < 0 ? errno : EIO;
        else
            done += n;
    }
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(tmpl.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(tmpl.constData());
        return error;
    }
    // Make the rename itself durable.
    const QByteArray dir = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    const int dfd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    return 0;
}

// Removes the temporary files "<name>.XXXXXX" of writes to `path` that a program ended before this one
// started; those of a write in progress in a program running now are newer and stay.
void removeStaleTemporaryFiles(const QString& path) {
    const QFileInfo file(path);
    const QString prefix = file.fileName() + u'.';
    const QDir folder = file.absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() != prefix.size() + 6 || !name.startsWith(prefix))
            continue;
        const QStringView suffix = QStringView(name).sliced(prefix.size());
        if (!std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
                return c.unicode() < 128 && std::isalnum(static_cast<unsigned char>(c.unicode()));
            }))
            continue;
        const QByteArray temporary = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        if (::lstat(temporary.constData(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        const auto modified = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
        if (modified < kProgramStart)
            ::unlink(temporary.constData());
    }
}

}  // namespace

ConfigIni::ConfigIni(QString path) : path_(std::move(path)) {
    removeStaleTemporaryFiles(writeTarget(path_));
}

QStringList ConfigIni::fileLines() const {
    if (memory_)
        return *memory_;
    auto bytes = readBytes(path_);
    if (const QString* reason = std::get_if<QString>(&bytes)) {
        keepInMemory(*reason);
        return *memory_;
    }
    return decodeLines(std::get<QByteArray>(bytes));
}

void ConfigIni::keepInMemory(const QString& reason) const {
    memory_.emplace();
    const Error error(QStringLiteral("无法读取配置文件 %1：%2").arg(QDir::toNativeSeparators(path_), reason));
    if (!handleError(error))
        qWarning("%s", error.what());
}

QString ConfigIni::readString(const QString& section, const QString& key, const QString& def) const {
    auto v = lookup(fileLines(), section, key);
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
    auto v = lookup(fileLines(), section, key);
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
    QStringList lines = fileLines();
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
    if (memory_) {
        *memory_ = lines;
        return;
    }
    const QByteArray target = QFile::encodeName(writeTarget(path_));
    QString refusal = refusalToWrite(target);
    if (refusal.isEmpty()) {
        const QByteArray data = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
        if (const int error = writeFileAtomically(target, data))
            refusal = systemErrorText(error);
    }
    if (!refusal.isEmpty())
        throw Error(QStringLiteral("无法写入 %1：%2").arg(QDir::toNativeSeparators(path_), refusal));
}

void ConfigIni::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void ConfigIni::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace yx
