#include "datasources/SpreadsheetPackage.h"

#include "datasources/SSZipArchive.h"
#include "datasources/SpreadsheetWriter.h"

#include <QUrl>
#include <pugixml.hpp>

namespace {

// The two namespaces a relationship's type may be written in: the transitional one and the
// Strict form's.
const QLatin1String kTypePrefixes[] = {
    QLatin1String("http://schemas.openxmlformats.org/officeDocument/2006/relationships/"),
    QLatin1String("http://purl.oclc.org/ooxml/officeDocument/relationships/"),
};

QString kindOfType(const QString& type) {
    for (const QLatin1String& prefix : kTypePrefixes)
        if (type.startsWith(prefix))
            return type.mid(prefix.size());
    return QString();
}

// An element's or attribute's name without its prefix: relationship parts are matched by local
// name, whatever prefix their namespace is bound to.
QString localName(const char* name) {
    const QString text = QString::fromUtf8(name);
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    return colon < 0 ? text : text.mid(colon + 1);
}

QString attribute(const pugi::xml_node& node, const char* name) {
    for (const pugi::xml_attribute& a : node.attributes())
        if (localName(a.name()) == QLatin1String(name))
            return QString::fromUtf8(a.value());
    return QString();
}

QString folderOf(const QString& part) {
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

} // namespace

SSZipLimits Spreadsheet_Part_Limits() {
    SSZipLimits limits;
    limits.maxEntryBytes = kMaxSpreadsheetPartBytes;
    return limits;
}

PackageEntryNames::PackageEntryNames(const QStringList& entries) {
    for (const QString& entry : entries) {
        const QString folded = entry.toCaseFolded();
        // Two entries equal but for case make a package the format does not allow: the first
        // stands, as the central directory lists it.
        if (!byFoldedName_.contains(folded))
            byFoldedName_.insert(folded, entry);
    }
}

QString PackageEntryNames::find(const QString& partName) const {
    return partName.isEmpty() ? QString() : byFoldedName_.value(partName.toCaseFolded());
}

QString Package_Relationships_Part(const QString& sourcePart) {
    const qsizetype slash = sourcePart.lastIndexOf(QLatin1Char('/'));
    return folderOf(sourcePart) + QStringLiteral("_rels/") + sourcePart.mid(slash + 1) + QStringLiteral(".rels");
}

QString Package_Target_Part(const QString& sourcePart, const QString& target) {
    const QString decoded = QUrl::fromPercentEncoding(target.toUtf8());
    const QString path = decoded.startsWith(QLatin1Char('/')) ? decoded.mid(1) : folderOf(sourcePart) + decoded;
    QStringList kept;
    for (const QString& piece : path.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (piece == QLatin1String("."))
            continue;
        if (piece == QLatin1String("..")) {
            if (kept.isEmpty())
                return QString();
            kept.removeLast();
            continue;
        }
        kept.append(piece);
    }
    return kept.join(QLatin1Char('/'));
}

QList<PackageRelationship> Read_Package_Relationships(const QByteArray& bytes, const QString& sourcePart,
                                                      QString* failure) {
    pugi::xml_document document;
    // pugixml declares no entity and loads nothing from outside: a document type is skipped.
    const pugi::xml_parse_result parsed = document.load_buffer(bytes.constData(), size_t(bytes.size()));
    if (!parsed) {
        if (failure)
            *failure = QStringLiteral("%1 at byte %2").arg(QString::fromUtf8(parsed.description()),
                                                           QString::number(parsed.offset));
        return {};
    }
    QList<PackageRelationship> relationships;
    for (const pugi::xml_node& node : document.document_element().children()) {
        if (node.type() != pugi::node_element || localName(node.name()) != QLatin1String("Relationship"))
            continue;
        PackageRelationship relationship;
        relationship.id = attribute(node, "Id");
        relationship.kind = kindOfType(attribute(node, "Type"));
        if (attribute(node, "TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) != 0)
            relationship.part = Package_Target_Part(sourcePart, attribute(node, "Target"));
        relationships.append(relationship);
    }
    return relationships;
}

namespace {

// The first relationship of that kind leading into the package; empty when there is none.
QString partOfKind(const QList<PackageRelationship>& relationships, const QString& kind) {
    for (const PackageRelationship& r : relationships)
        if (r.kind == kind && !r.part.isEmpty())
            return r.part;
    return QString();
}

// The relationships of `sourcePart`'s relationship part `entry`; false with `failure` naming the
// part when it cannot be read.
bool readRelationships(const QString& path, const QString& entry, const QString& sourcePart,
                       QList<PackageRelationship>& relationships, QString& failure) {
    QMap<QString, QByteArray> read;
    SSZipError error;
    if (!SSZipArchive::readEntries(path, {entry}, read, &error, Spreadsheet_Part_Limits())) {
        failure = QStringLiteral("The workbook's part %1 couldn't be read: %2").arg(entry, error.description);
        return false;
    }
    QString why;
    relationships = Read_Package_Relationships(read.value(entry), sourcePart, &why);
    if (!why.isEmpty()) {
        failure = QStringLiteral("The workbook's part %1 couldn't be read: %2").arg(entry, why);
        return false;
    }
    return true;
}

} // namespace

WorkbookPackage Find_Workbook_Parts(const QString& path) {
    WorkbookPackage package;
    QStringList names;
    SSZipError error;
    if (!SSZipArchive::entryNames(path, names, &error, Spreadsheet_Part_Limits())) {
        package.failure = QStringLiteral("The file is not a workbook that can be read: %1.").arg(error.description);
        return package;
    }
    package.entries = PackageEntryNames(names);

    // The package's relationships name its workbook part; a package without them keeps it where
    // the common makers do.
    QString workbook = QStringLiteral("xl/workbook.xml");
    bool named = false;
    const QString packageRelationships = package.entries.find(QStringLiteral("_rels/.rels"));
    if (!packageRelationships.isEmpty()) {
        QList<PackageRelationship> relationships;
        if (!readRelationships(path, packageRelationships, QString(), relationships, package.failure))
            return package;
        const QString main = partOfKind(relationships, QStringLiteral("officeDocument"));
        if (!main.isEmpty()) {
            workbook = main;
            named = true;
        }
    }
    package.workbook = package.entries.find(workbook);
    if (package.workbook.isEmpty()) {
        package.failure = named ? QStringLiteral("The file is not a workbook that can be read: its workbook part %1 is "
                                                 "missing.")
                                      .arg(workbook)
                                : QStringLiteral("The file is not a workbook that can be read: it has no workbook part.");
        return package;
    }

    package.relationships = package.entries.find(Package_Relationships_Part(package.workbook));
    if (!package.relationships.isEmpty() &&
        !readRelationships(path, package.relationships, package.workbook, package.related, package.failure)) {
        package.workbook.clear();
        return package;
    }
    // Each list where the relationships put it; one they do not name (or a package without
    // relationships) is looked for beside the workbook part, under the name the common makers
    // give it. A list they name but the package lacks keeps its name, so that the read of it says
    // which part is missing.
    const auto list = [&](const QString& kind, const QString& usualName) {
        const QString related = partOfKind(package.related, kind);
        if (related.isEmpty())
            return package.entries.find(folderOf(package.workbook) + usualName);
        const QString found = package.entries.find(related);
        return found.isEmpty() ? related : found;
    };
    package.sharedStrings = list(QStringLiteral("sharedStrings"), QStringLiteral("sharedStrings.xml"));
    package.styles = list(QStringLiteral("styles"), QStringLiteral("styles.xml"));
    return package;
}

QString Numbered_Sheet_Part(const WorkbookPackage& package, int number) {
    const QString part = folderOf(package.workbook) + QStringLiteral("worksheets/sheet%1.xml").arg(number);
    const QString found = package.entries.find(part);
    return found.isEmpty() ? part : found;
}

QList<WorkbookSheetPart> Workbook_Sheet_Parts(const WorkbookPackage& package,
                                              const QList<QPair<QString, QString>>& listed) {
    QList<WorkbookSheetPart> sheets;
    for (int i = 0; i < listed.size(); ++i) {
        WorkbookSheetPart sheet;
        sheet.name = listed.at(i).first;
        const QString& id = listed.at(i).second;
        const PackageRelationship* related = nullptr;
        for (const PackageRelationship& r : package.related) {
            if (!id.isEmpty() && r.id == id) {
                related = r.part.isEmpty() ? nullptr : &r;
                break;
            }
        }
        if (related) {
            const QString found = package.entries.find(related->part);
            sheet.part = found.isEmpty() ? related->part : found;
            sheet.worksheet = related->kind == QLatin1String("worksheet");
        } else {
            sheet.part = Numbered_Sheet_Part(package, i + 1);
        }
        sheet.present = !package.entries.find(sheet.part).isEmpty();
        sheets.append(sheet);
    }
    return sheets;
}
