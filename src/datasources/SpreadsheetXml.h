#pragma once
// Streaming the XML parts of a workbook. Elements are matched by local name (the parts use a
// default namespace); a part with a document type declaration is refused, so no external
// entity or DTD is ever loaded and no entity can be declared to expand.
#include <QBuffer>
#include <QString>
#include <QXmlStreamReader>

class SpreadsheetPart {
public:
    // Reads the part's bytes as read from the package; `name` names it in failures.
    void open(const QByteArray& bytes, const QString& name);
    // Moves to the root element; false when there is none.
    bool root();
    // The next child start element of the current element, as QXmlStreamReader's
    // readNextStartElement, but failing on a document type declaration.
    bool nextChild();
    // The text of the current element and all its descendants, skipping those named `skip`.
    QString allText(const QString& skip = QString());
    // The joined text of every "t" element below the current element (rich runs included),
    // leaving out white space between them and the phonetic runs ("rPh"): the reading a
    // spreadsheet program keeps beside typed text is shown only above the cell, on request.
    QString textRuns();
    void skip() { xml_.skipCurrentElement(); }
    QXmlStreamReader& xml() { return xml_; }
    // The failure's description, or empty when the part was read through.
    QString failure() const;

private:
    bool refuseDocumentType();
    QBuffer buffer_;
    QString name_;
    QXmlStreamReader xml_;
};
