/*
 * Looks up the schema declared in the header: a database by name, a table's CREATE TABLE text, and
 * the index statements that belong to a database.
 */
#include "content/Schema.h"

#include <QStringList>

namespace yx::schema {

const Database* findDatabase(const QString& name) {
    for (const Database& db : kDatabases) {
        if (name == QLatin1String(db.name))
            return &db;
    }
    return nullptr;
}

QStringList indexSql(const Database& database) {
    QStringList statements;
    for (const char* index : kIndexes) {
        const QString sql = QLatin1String(index);
        // The target table is the text between " ON " and "(": "… ON Word(Lesson)" gives "Word".
        // An index is kept only when the database has a table of that name.
        const QString table = sql.section(QLatin1String(" ON "), 1).section(QLatin1Char('('), 0, 0);
        for (const Table& t : database.tables) {
            if (table == QLatin1String(t.name))
                statements << sql;
        }
    }
    return statements;
}

QString createTableSql(const Table& table) {
    QStringList columns;
    for (const Column& c : table.columns)
        columns << QStringLiteral("%1 %2").arg(QLatin1String(c.name), QLatin1String(c.type));
    return QStringLiteral("CREATE TABLE %1(%2)")
        .arg(QLatin1String(table.name), columns.join(QStringLiteral(", ")));
}

}  // namespace yx::schema
