#pragma once
// Tab- or comma-separated text read as spreadsheet programs write it, whatever it was saved as
// ("Unicode text", CSV): a record ends at a line end, a cell at the separator. A cell that begins
// with a quote and whose closing quote is followed by the separator or the record's end is quoted:
// it keeps separators and line breaks, and "" in it is one quote. Any other quote is part of the
// cell as it stands: a program that writes quoted cells writes them whole, so a cell that is not
// ("12" long, "abc) was typed that way and is kept so, and an unpaired quote never swallows the
// lines after it. Widget-free; any thread.
#include <QChar>
#include <QString>
#include <QStringList>

class SeparatedCells {
  public:
    enum class CarriageReturn {
        InCell,    // part of the cell, as any other character
        EndsRecord // a record's end, as CSV written on old Macs ends its records
    };
    enum class Quotes {
        Read, // quoted cells read as above
        Kept  // every quote part of its cell (a document's text, which no spreadsheet wrote)
    };
    // Reads `lines`, the text split at each line end; a quoted cell over several lines holds a line
    // feed for each. With `letGo` each line is released once its records are read, so a long text
    // is not held twice; without, `lines` is left as it is and may be read again.
    SeparatedCells(QStringList& lines, QChar separator, CarriageReturn carriageReturn, Quotes quotes,
                   bool letGo);

    // The next record's cells, unquoted and not trimmed (a record has at least one cell); false
    // when the text has no more.
    bool next(QStringList& cells);
    // The next record as one text, its cells unquoted and joined by the separator again; a line
    // that holds no quote is that line's own string. False when the text has no more.
    bool nextJoined(QString& record);

  private:
    // The quoted cell opening at the current position into `cell`, the position moved past its
    // closing quote; false, the position kept, when the cell is not a whole quoted cell.
    bool readQuoted(QString& cell);
    // The unquoted cell at the current position, the position moved to the character that ends it.
    QString readPlain();
    bool endsCell(QChar c) const;
    // To the start of `line`, the lines before it let go when they are to be.
    void moveToLine(qsizetype line);

    QStringList& lines_;
    QChar separator_;
    CarriageReturn carriageReturn_;
    Quotes quotes_;
    bool letGo_;
    qsizetype line_ = 0;
    qsizetype at_ = 0;
};

// Every cell of the text in file order, as the CSV import takes them (comma-separated, a carriage
// return ending a record), its lines trimmed first as one text and let go as they are read.
QStringList Csv_Fields(QStringList lines);
