#include "datasources/SeparatedCells.h"

#include "model/TrimLines.h"

#include <QStringView>

#include <algorithm>
#include <utility>

SeparatedCells::SeparatedCells(QStringList& lines, QChar separator, CarriageReturn carriageReturn,
                               Quotes quotes, bool letGo)
    : lines_(lines), separator_(separator), carriageReturn_(carriageReturn), quotes_(quotes), letGo_(letGo) {
    // Lines are let go in place: a list shared with another is made this reader's own first, once,
    // so no line read is moved while it is being read.
    if (letGo_)
        lines_.detach();
}

bool SeparatedCells::endsCell(QChar c) const {
    return c == separator_ || (carriageReturn_ == CarriageReturn::EndsRecord && c == QLatin1Char('\r'));
}

void SeparatedCells::moveToLine(qsizetype line) {
    if (letGo_)
        for (qsizetype k = line_; k < line && k < lines_.size(); ++k)
            lines_[k] = QString();
    line_ = line;
    at_ = 0;
}

QString SeparatedCells::readPlain() {
    const QString& line = lines_.at(line_);
    qsizetype end = line.indexOf(separator_, at_);
    if (end < 0)
        end = line.size();
    if (carriageReturn_ == CarriageReturn::EndsRecord) {
        const qsizetype carriageReturn = QStringView(line).first(end).indexOf(QLatin1Char('\r'), at_);
        if (carriageReturn >= 0)
            end = carriageReturn;
    }
    // A cell that is its whole line is that line's string, not a copy of it.
    QString cell = at_ == 0 && end == line.size() ? line : line.sliced(at_, end - at_);
    at_ = end;
    return cell;
}

bool SeparatedCells::readQuoted(QString& cell) {
    // Quotes come in pairs inside the cell; the first one alone closes it. Reading stops there, so
    // a cell that proves not to be quoted has cost no more than the text up to its next quote.
    QString text;
    qsizetype line = line_;
    qsizetype from = at_ + 1;
    for (;;) {
        const QStringView here(lines_.at(line));
        const qsizetype quote = here.indexOf(QLatin1Char('"'), from);
        if (quote < 0) {
            if (line + 1 >= lines_.size())
                return false; // never closed
            text.append(here.sliced(from));
            text.append(QLatin1Char('\n'));
            ++line;
            from = 0;
            continue;
        }
        if (quote + 1 < here.size() && here.at(quote + 1) == QLatin1Char('"')) {
            text.append(here.sliced(from, quote + 1 - from)); // one quote of the two
            from = quote + 2;
            continue;
        }
        if (quote + 1 < here.size() && !endsCell(here.at(quote + 1)))
            return false; // text after the closing quote: not a quoted cell
        text.append(here.sliced(from, quote - from));
        moveToLine(line);
        at_ = quote + 1;
        text.squeeze();
        cell = std::move(text);
        return true;
    }
}

bool SeparatedCells::next(QStringList& cells) {
    cells.clear();
    if (line_ >= lines_.size())
        return false;
    for (;;) {
        QString cell;
        const QString& start = lines_.at(line_);
        const bool quoted = quotes_ == Quotes::Read && at_ < start.size() &&
                            start.at(at_) == QLatin1Char('"') && readQuoted(cell);
        if (!quoted)
            cell = readPlain();
        cells.append(std::move(cell));
        const QString& line = lines_.at(line_);
        if (at_ < line.size() && line.at(at_) == separator_) {
            ++at_;
            continue;
        }
        if (at_ < line.size()) {
            // A carriage return ends the record; ending its line, it ends it with the line end
            // after it.
            ++at_;
            if (at_ < line.size())
                return true;
        }
        moveToLine(line_ + 1);
        return true;
    }
}

bool SeparatedCells::nextJoined(QString& record) {
    if (line_ >= lines_.size())
        return false;
    const QString& line = lines_.at(line_);
    // Most lines quote nothing: they are their own record, not split and joined again.
    const bool noCarriageReturn =
        carriageReturn_ == CarriageReturn::InCell || !line.contains(QLatin1Char('\r'));
    if (at_ == 0 && noCarriageReturn && (quotes_ == Quotes::Kept || !line.contains(QLatin1Char('"')))) {
        record = line;
        moveToLine(line_ + 1);
        return true;
    }
    QStringList cells;
    next(cells);
    record = cells.size() == 1 ? std::move(cells.front()) : cells.join(separator_);
    return true;
}

QStringList Csv_Fields(QStringList lines) {
    Trim_Lines(lines);
    QStringList fields;
    QStringList record;
    SeparatedCells cells(lines, QLatin1Char(','), SeparatedCells::CarriageReturn::EndsRecord,
                         SeparatedCells::Quotes::Read, true);
    while (cells.next(record))
        for (QString& cell : record)
            fields.append(std::move(cell));
    return fields;
}
