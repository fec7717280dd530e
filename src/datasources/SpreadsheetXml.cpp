#include "datasources/SpreadsheetXml.h"

void SpreadsheetPart::open(const QByteArray& bytes, const QString& name) {
    name_ = name;
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    xml_.setDevice(&buffer_);
    xml_.setNamespaceProcessing(true);
}

bool SpreadsheetPart::refuseDocumentType() {
    if (xml_.tokenType() == QXmlStreamReader::DTD) {
        xml_.raiseError(QStringLiteral("document type declarations are not read"));
        return true;
    }
    return false;
}

bool SpreadsheetPart::root() {
    while (!xml_.atEnd()) {
        xml_.readNext();
        if (refuseDocumentType())
            return false;
        if (xml_.isStartElement())
            return true;
    }
    return false;
}

bool SpreadsheetPart::nextChild() {
    while (!xml_.atEnd()) {
        xml_.readNext();
        if (xml_.isEndElement())
            return false;
        if (xml_.isStartElement())
            return true;
        if (refuseDocumentType())
            return false;
    }
    return false;
}

QString SpreadsheetPart::allText(const QString& skip) {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml_.atEnd()) {
        xml_.readNext();
        if (xml_.isStartElement()) {
            if (!skip.isEmpty() && xml_.name() == skip)
                xml_.skipCurrentElement();
            else
                ++depth;
        } else if (xml_.isEndElement()) {
            --depth;
        } else if (xml_.isCharacters()) {
            text += xml_.text();
        }
    }
    return text;
}

QString SpreadsheetPart::textRuns() {
    QString text;
    int depth = 1;
    while (depth > 0 && !xml_.atEnd()) {
        xml_.readNext();
        if (xml_.isStartElement()) {
            if (xml_.name() == QLatin1String("t"))
                text += xml_.readElementText(QXmlStreamReader::IncludeChildElements);
            else if (xml_.name() == QLatin1String("rPh"))
                xml_.skipCurrentElement(); // a reading aid the sheet shows only on request
            else
                ++depth;
        } else if (xml_.isEndElement()) {
            --depth;
        }
    }
    return text;
}

QString SpreadsheetPart::failure() const {
    if (!xml_.hasError())
        return QString();
    return QStringLiteral("%1 (line %2, column %3 of %4)")
        .arg(xml_.errorString(), QString::number(xml_.lineNumber()), QString::number(xml_.columnNumber()), name_);
}
