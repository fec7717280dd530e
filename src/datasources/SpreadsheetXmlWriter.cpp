// The two parts a write makes anew: the worksheet and the shared strings.
#include "datasources/SpreadsheetWriter.h"

#include "datasources/SpreadsheetText.h"
#include "model/FileHelpers.h"
#include "model/Log.h"

#include "platform/Beep.h"
#include <QXmlStreamWriter>

namespace {

const QString kMainNamespace = QStringLiteral("http://schemas.openxmlformats.org/spreadsheetml/2006/main");

bool writePart(const QString& path, const QByteArray& bytes) {
    if (Write_File_Atomically(path, bytes))
        return true;
    tw::systemBeep();
    Show_NSLog_Message(QStringLiteral("Error when writing file %1").arg(path));
    return false;
}

void startDocument(QXmlStreamWriter& xml) {
    xml.setAutoFormatting(true);
    xml.writeStartDocument(QStringLiteral("1.0"), true);
}

} // namespace

bool SpreadsheetWriter::WriteWorksheetData(const QString& path) {
    qsizetype cols = data.isEmpty() ? 0 : data.first().size();
    // A first row without texts names no column: the widest row (at least one column) is used.
    if (cols == 0) {
        for (const QStringList& row : data)
            cols = qMax(cols, row.size());
        cols = qMax<qsizetype>(cols, 1);
    }
    const qsizetype rows = qMax<qsizetype>(data.size(), 1);
    const QString last = ColumnIndexToName(cols) + QString::number(rows);
    const QString spans = QStringLiteral("1:%1").arg(cols);
    sharedStrings = QStringList();

    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml);
    xml.writeStartElement(QStringLiteral("worksheet"));
    xml.writeAttribute(QStringLiteral("xmlns"), kMainNamespace);
    xml.writeAttribute(QStringLiteral("xmlns:r"),
                       QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships"));
    xml.writeAttribute(QStringLiteral("xmlns:mc"),
                       QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006"));
    xml.writeAttribute(QStringLiteral("xmlns:x14ac"),
                       QStringLiteral("http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac"));
    xml.writeAttribute(QStringLiteral("mc:Ignorable"), QStringLiteral("x14ac"));

    xml.writeEmptyElement(QStringLiteral("dimension"));
    xml.writeAttribute(QStringLiteral("ref"), QStringLiteral("A1:") + last);

    xml.writeStartElement(QStringLiteral("sheetViews"));
    xml.writeStartElement(QStringLiteral("sheetView"));
    xml.writeAttribute(QStringLiteral("tabSelected"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("workbookViewId"), QStringLiteral("0"));
    xml.writeEmptyElement(QStringLiteral("selection"));
    xml.writeAttribute(QStringLiteral("activeCell"), last);
    xml.writeAttribute(QStringLiteral("sqref"), last);
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEmptyElement(QStringLiteral("sheetFormatPr"));
    xml.writeAttribute(QStringLiteral("baseColWidth"), QStringLiteral("10"));
    xml.writeAttribute(QStringLiteral("defaultRowHeight"), QStringLiteral("15"));
    xml.writeAttribute(QStringLiteral("x14ac:dyDescent"), QStringLiteral("0"));

    xml.writeStartElement(QStringLiteral("sheetData"));
    for (qsizetype k = 0; k < data.size(); ++k) {
        const QString rowNumber = QString::number(k + 1);
        xml.writeStartElement(QStringLiteral("row"));
        xml.writeAttribute(QStringLiteral("r"), rowNumber);
        xml.writeAttribute(QStringLiteral("spans"), spans);
        const QStringList& row = data[k];
        for (qsizetype j = 0; j < row.size(); ++j) {
            xml.writeStartElement(QStringLiteral("c"));
            xml.writeAttribute(QStringLiteral("r"), ColumnIndexToName(j + 1) + rowNumber);
            if (Is_Spreadsheet_Number(row[j])) {
                xml.writeTextElement(QStringLiteral("v"), row[j]);
            } else {
                xml.writeAttribute(QStringLiteral("t"), QStringLiteral("s"));
                sharedStrings.append(row[j]);
                xml.writeTextElement(QStringLiteral("v"), QString::number(sharedStrings.size() - 1));
            }
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();

    xml.writeEmptyElement(QStringLiteral("pageMargins"));
    xml.writeAttribute(QStringLiteral("left"), QStringLiteral("0.75"));
    xml.writeAttribute(QStringLiteral("right"), QStringLiteral("0.75"));
    xml.writeAttribute(QStringLiteral("top"), QStringLiteral("1"));
    xml.writeAttribute(QStringLiteral("bottom"), QStringLiteral("0.5"));
    xml.writeAttribute(QStringLiteral("header"), QStringLiteral("0.5"));
    xml.writeAttribute(QStringLiteral("footer"), QStringLiteral("0.5"));

    xml.writeStartElement(QStringLiteral("extLst"));
    xml.writeStartElement(QStringLiteral("ext"));
    xml.writeAttribute(QStringLiteral("xmlns:mx"), QStringLiteral("http://schemas.microsoft.com/office/mac/excel/2008/main"));
    xml.writeAttribute(QStringLiteral("uri"), QStringLiteral("{64002731-A6B0-56B0-2670-7721B7C09600}"));
    xml.writeEmptyElement(QStringLiteral("mx:PLV"));
    xml.writeAttribute(QStringLiteral("Mode"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("OnePage"), QStringLiteral("0"));
    xml.writeAttribute(QStringLiteral("WScale"), QStringLiteral("0"));
    xml.writeEndElement();
    xml.writeEndElement();

    xml.writeEndElement();
    xml.writeEndDocument();
    return writePart(path, bytes);
}

bool SpreadsheetWriter::WriteSharedStringsXML(const QString& path) {
    const qsizetype n = sharedStrings.size();
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    startDocument(xml);
    xml.writeStartElement(QStringLiteral("sst"));
    xml.writeAttribute(QStringLiteral("xmlns"), kMainNamespace);
    if (n > 0) {
        xml.writeAttribute(QStringLiteral("count"), QString::number(n));
        xml.writeAttribute(QStringLiteral("uniqueCount"), QString::number(n));
    }
    for (const QString& text : sharedStrings) {
        xml.writeStartElement(QStringLiteral("si"));
        xml.writeStartElement(QStringLiteral("t"));
        // Leading or trailing white space would otherwise be dropped by readers.
        if (!text.isEmpty() && (text.front().isSpace() || text.back().isSpace()))
            xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        xml.writeCharacters(Escape_Spreadsheet_Text(text));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return writePart(path, bytes);
}
