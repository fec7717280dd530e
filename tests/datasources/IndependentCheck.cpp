/*
 * Has openpyxl read workbooks through a Python script and turns its JSON into tables and lists
 * that tests can compare with our own reader's. Each file's object holds sheet names and rows, and
 * a cell is an array with its text first and its kind second. A caller picks its file's object
 * from the dump, then asks for one sheet by an index counted from 0. Texts are trimmed on the way
 * out, and the comparison trims both sides again, so it also accepts raw tables.
 */
#include "IndependentCheck.h"

#include "DatasourcesTestSupport.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>
#include <cmath>

namespace dstest {

// Writes *failure only when something goes wrong, so the caller must pass in an empty text and
// check it afterwards. When the script fails, its output serves as the message.
QJsonObject dumpWithOpenpyxl(const QStringList& paths, QString* failure) {
    QByteArray out;
    if (!runPython(QStringLiteral("dump_workbook.py"), paths, &out)) {
        *failure = QString::fromUtf8(out);
        return {};
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
    if (!doc.isObject())
        *failure = error.errorString() + QStringLiteral(": ") + QString::fromUtf8(out.left(2000));
    return doc.object();
}

namespace {
// A missing key or an index out of range reads as an empty array in Qt's JSON classes, so a wrong
// sheet number gives no rows instead of a crash.
QList<QStringList> column(const QJsonObject& file, int sheet, int index) {
    QList<QStringList> rows;
    for (const QJsonValue& row : file.value(QStringLiteral("rows")).toArray().at(sheet).toArray()) {
        QStringList texts;
        for (const QJsonValue& cell : row.toArray())
            texts.append(cell.toArray().at(index).toString());
        rows.append(texts);
    }
    return rows;
}
} // namespace

SpreadsheetTable dumpedTexts(const QJsonObject& file, int sheet) {
    return trimmed(column(file, sheet, 0));
}

// Kinds are not trimmed, so each row lists as many as the dump has cells.
QStringList dumpedKinds(const QJsonObject& file, int sheet) {
    QStringList kinds;
    for (const QStringList& row : column(file, sheet, 1))
        kinds.append(row.join(QLatin1Char(',')));
    return kinds;
}

QStringList dumpedSheetNames(const QJsonObject& file) {
    QStringList names;
    for (const QJsonValue& v : file.value(QStringLiteral("sheets")).toArray())
        names.append(v.toString());
    return names;
}

SpreadsheetTable trimmed(const SpreadsheetTable& table) {
    SpreadsheetTable out = table;
    for (QStringList& row : out) {
        while (!row.isEmpty() && row.last().isEmpty())
            row.removeLast();
    }
    // Must follow the loop above: a row of empty texts counts as empty only once its cells are
    // gone. Empty rows between filled ones stay, so row numbers do not shift.
    while (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

QString difference(const SpreadsheetTable& ours, const SpreadsheetTable& theirs) {
    const SpreadsheetTable a = trimmed(ours);
    const SpreadsheetTable b = trimmed(theirs);
    // Equal row counts, and equal cell counts per row below, are what make indexing `b` by the
    // positions of `a` valid.
    if (a.size() != b.size())
        return QStringLiteral("%1 rows against %2").arg(a.size()).arg(b.size());
    for (qsizetype r = 0; r < a.size(); ++r) {
        if (a[r].size() != b[r].size())
            return QStringLiteral("row %1: [%2] against [%3]").arg(r + 1).arg(a[r].join('|'), b[r].join('|'));
        for (qsizetype c = 0; c < a[r].size(); ++c) {
            if (a[r][c] == b[r][c])
                continue;
            bool okA = false;
            bool okB = false;
            const double x = QLocale::c().toDouble(a[r][c], &okA);
            const double y = QLocale::c().toDouble(b[r][c], &okB);
            // The tolerance grows with the number but not below 1e-12: at 1000 it is 1e-9, at
            // 0.001 still 1e-12.
            if (okA && okB && std::fabs(x - y) <= 1e-12 * std::max(1.0, std::fabs(y)))
                continue;
            return QStringLiteral("row %1, column %2: \"%3\" against \"%4\"").arg(r + 1).arg(c + 1).arg(a[r][c], b[r][c]);
        }
    }
    return QString();
}

} // namespace dstest
