/*
 * Reads the content source's text files into checked lines, and from them builds key-value maps
 * and column tables. readSourceLines loads the bytes and rejects text that is not UTF-8. It then
 * drops a leading byte-order mark, splits at "\n", strips each trailing "\r" and rejects NUL.
 * KeyValueFile and TableFile both start from its lines and skip the same blank and "#" lines.
 * Every fault is thrown as a SourceError carrying a 1-based line number, or 0 for the file as a
 * whole.
 */
#include "SourceFile.h"

#include <QFile>

#include "core/CodePage.h"

namespace yx::content {

namespace {

// The line is trimmed first, so an indented "#" line is a comment as well.
bool isSkipped(const QString& line) {
    const QString t = line.trimmed();
    return t.isEmpty() || t.startsWith(u'#');
}

}  // namespace

SourceError::SourceError(const QString& file, int line, const QString& message)
    : Error(line > 0 ? QStringLiteral("%1:%2: %3").arg(file).arg(line).arg(message)
                     : QStringLiteral("%1: %2").arg(file, message)) {}

QStringList readSourceLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw SourceError(path, 0, QStringLiteral("cannot read the file"));
    }
    QByteArray bytes = file.readAll();
    if (!isValidUtf8(bytes)) {
        throw SourceError(path, 0, QStringLiteral("the file is not UTF-8 text"));
    }
    // The mark is valid UTF-8, so it passes the check above and is removed here.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes.remove(0, 3);
    }
    // A final newline leaves an empty last line, which both readers skip as blank.
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        QString& line = lines[i];
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        // A NUL would end the text early wherever it is handed on as a C string.
        if (line.contains(QChar(u'\0'))) {
            throw SourceError(path, i + 1, QStringLiteral("the line holds a NUL byte"));
        }
    }
    return lines;
}

KeyValueFile::KeyValueFile(const QString& path) : path_(path) {
    const QStringList lines = readSourceLines(path);
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (isSkipped(line)) {
            continue;
        }
        // The first "=" splits the line, so "a = b = c" gives the key "a" and the value "b = c".
        const int eq = line.indexOf(u'=');
        const QString key = line.left(eq).trimmed();
        // eq is tested as well as the key, because left(-1) returns the whole line and the key
        // would not be empty.
        if (eq < 0 || key.isEmpty()) {
            throw SourceError(path, i + 1, QStringLiteral("expected \"key = value\""));
        }
        if (entries_.contains(key)) {
            throw SourceError(path, i + 1, QStringLiteral("\"%1\" is given twice").arg(key));
        }
        // The 1-based line is kept so that location() can point back to it.
        entries_[key] = {line.mid(eq + 1).trimmed(), i + 1};
    }
}

QString KeyValueFile::required(const QString& key) const {
    const auto it = entries_.find(key);
    if (it == entries_.end() || it->second.value.isEmpty()) {
        throw SourceError(path_, 0, QStringLiteral("\"%1\" is missing").arg(key));
    }
    return it->second.value;
}

SourceLocation KeyValueFile::location(const QString& key) const {
    const auto it = entries_.find(key);
    return {path_, it == entries_.end() ? 0 : it->second.line};
}

TableFile::TableFile(const QString& path, const QStringList& required, const QStringList& optional)
    : path_(path) {
    const QStringList lines = readSourceLines(path);
    int header = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (isSkipped(lines[i])) {
            continue;
        }
        const SourceLocation where{path, i + 1};
        // A cell can never hold "|", since every "|" splits.
        QStringList cells = lines[i].split(u'|');
        for (QString& c : cells) {
            c = c.trimmed();
        }
        // The first kept line is the header. Each name's position becomes its column index, and
        // fail() throws, so the first bad name ends the read.
        if (header < 0) {
            header = i;
            for (int c = 0; c < cells.size(); ++c) {
                if (!required.contains(cells[c]) && !optional.contains(cells[c])) {
                    where.fail(QStringLiteral("unknown column \"%1\"").arg(cells[c]));
                }
                if (columns_.contains(cells[c])) {
                    where.fail(QStringLiteral("column \"%1\" is given twice").arg(cells[c]));
                }
                columns_[cells[c]] = c;
            }
            for (const QString& name : required) {
                if (!columns_.contains(name)) {
                    where.fail(QStringLiteral("the header lacks the column \"%1\"").arg(name));
                }
            }
            continue;
        }
        // Duplicate names throw above, so this count equals the number of header cells.
        const auto columnCount = static_cast<qsizetype>(columns_.size());
        if (cells.size() > columnCount) {
            where.fail(QStringLiteral("expected at most %1 cells separated by \"|\", found %2")
                           .arg(columnCount)
                           .arg(cells.size()));
        }
        // Trailing empty cells may be left out.
        while (cells.size() < columnCount) {
            // Missing cells become null strings, the same as cells left empty.
            cells << QString();
        }
        rows_.push_back({where, cells});
    }
    // A file holding only blank and "#" lines ends up here.
    if (header < 0) {
        throw SourceError(path, 0, QStringLiteral("the file has no header line"));
    }
}

QString TableFile::cell(const Row& row, const QString& column) const {
    const auto it = columns_.find(column);
    // An absent column reads as a null string, just like an empty cell.
    return it == columns_.end() ? QString() : row.cells[it->second];
}

}  // namespace yx::content
