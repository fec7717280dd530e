#pragma once
// Where a workbook package keeps its parts. Every maker names its parts as it likes (business
// exports write "xl/SharedStrings.xml", some libraries "xl/workbook2.xml") and the Strict form
// writes its relationships in another namespace: the parts are found as the package format says,
// from the package's relationships to the workbook and from the workbook's to its sheets, shared
// strings and styles, with part names compared ignoring case. A package without relationship
// parts has its parts looked for under the names the common makers use.
#include "datasources/SSZipArchive.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The bounds of every read of one workbook part: kMaxSpreadsheetPartBytes each.
SSZipLimits Spreadsheet_Part_Limits();

// The package's entries by part name, ignoring case, as the package format compares them.
class PackageEntryNames {
public:
    explicit PackageEntryNames(const QStringList& entries = {});
    // The entry's name as the package spells it; empty when the package has no such part.
    QString find(const QString& partName) const;

private:
    QHash<QString, QString> byFoldedName_;
};

// One relationship of a relationship part. `kind` is the last piece of its type in either
// namespace ("worksheet", "sharedStrings", "officeDocument"); empty for any other type.
// `part` is the target as a part name of the package, relative to the source part's folder;
// empty for an external target or one that leaves the package.
struct PackageRelationship {
    QString id;
    QString kind;
    QString part;
};

// The relationship part of `sourcePart` ("_rels/.rels" for the package itself, "").
QString Package_Relationships_Part(const QString& sourcePart);
// A relationship target as a part name: relative to the source part's folder unless it starts at
// the root; percent-escapes decoded. Empty when it leaves the package.
QString Package_Target_Part(const QString& sourcePart, const QString& target);
// The relationships of a relationship part's bytes; `failure` says why they could not be read.
QList<PackageRelationship> Read_Package_Relationships(const QByteArray& bytes, const QString& sourcePart,
                                                      QString* failure);

// The parts of a workbook as its relationships name them.
struct WorkbookSheetPart {
    QString name;          // the tab's name, as the workbook part lists it
    QString part;          // the part holding it, as the package spells it when it has it
    bool worksheet = true; // false for a chart sheet, dialog sheet or macro sheet
    bool present = false;  // the package holds the part
};

// A workbook package's parts, found from its relationships.
struct WorkbookPackage {
    PackageEntryNames entries;
    QString workbook;      // the workbook part, as the package spells it
    QString relationships; // the workbook's relationship part; empty when the package has none
    QString sharedStrings; // empty when the workbook has none
    QString styles;        // empty when the workbook has none
    QList<PackageRelationship> related; // the workbook's relationships
    QString failure;       // why the workbook part cannot be found; the rest is then empty
};

// Finds the workbook part of the package at `path` and the parts its relationships name. Only
// relationship parts are inflated.
WorkbookPackage Find_Workbook_Parts(const QString& path);

// The parts of the sheets `listed` (name and relationship id, in workbook order): each through
// its relationship, or, where the workbook gives none that leads into the package, the part
// "worksheets/sheet<N>.xml" beside the workbook part, N its place in the list.
QList<WorkbookSheetPart> Workbook_Sheet_Parts(const WorkbookPackage& package,
                                              const QList<QPair<QString, QString>>& listed);
// The part "worksheets/sheet<number>.xml" beside the workbook part, as the package spells it
// when it has it.
QString Numbered_Sheet_Part(const WorkbookPackage& package, int number);
