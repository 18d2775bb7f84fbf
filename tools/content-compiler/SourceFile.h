#pragma once
// Readers of the content source's plain-text files: "key = value" files and tables whose cells are separated
// by "|" under a header line naming the columns. Lines starting with "#" and blank lines are skipped. Every
// problem is a SourceError that names the file and line, so a teacher can find and mend it.

#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "core/Error.h"

namespace yx::content {

// A fault in the source, reported as "<file>:<line>: <message>" (line 0: the file as a whole).
class SourceError : public Error {
public:
    SourceError(const QString& file, int line, const QString& message);
};

// A place in the source, kept with each value so later checks can report it.
struct SourceLocation {
    QString file;
    int line = 0;
    [[noreturn]] void fail(const QString& message) const { throw SourceError(file, line, message); }
};

// Reads a UTF-8 text file into lines; throws SourceError when it is missing or not valid UTF-8, or when a
// line holds a NUL byte.
QStringList readSourceLines(const QString& path);

// A "key = value" file. Keys are case-sensitive and unique; values are trimmed at both ends only, so inner
// blanks ("第 1 单元  小李赴日") stay as written.
class KeyValueFile {
public:
    explicit KeyValueFile(const QString& path);
    // The value of `key`; throws SourceError when it is missing.
    QString required(const QString& key) const;
    SourceLocation location(const QString& key) const;
    const QString& path() const { return path_; }

private:
    struct Entry {
        QString value;
        int line;
    };
    QString path_;
    std::map<QString, Entry> entries_;
};

// A table file: a header line of column names, then one row per line. An empty cell is "none" (null); a row
// may leave out its trailing empty cells, but may not have more cells than the header has columns.
class TableFile {
public:
    struct Row {
        SourceLocation where;
        QStringList cells;  // one per header column, trimmed
    };

    // `required` columns must appear in the header; `optional` ones may; any other name is an error.
    TableFile(const QString& path, const QStringList& required, const QStringList& optional = {});
    const std::vector<Row>& rows() const { return rows_; }
    // The cell of `column` in `row`: empty when the column is absent from the header.
    QString cell(const Row& row, const QString& column) const;

private:
    QString path_;
    std::map<QString, int> columns_;
    std::vector<Row> rows_;
};

}  // namespace yx::content
