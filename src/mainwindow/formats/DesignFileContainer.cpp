/*
 * Turns a design file on disk into a status with its content, and a label design back into a file.
 * Reading goes in stages: the property list is loaded and its root checked, the first two items
 * decide the kind, and only a label design goes on to Read_Label_Design, while a barcode setting
 * is handed back as its raw array. Saving collects and serialises all the items before the target
 * path is touched, so a refusal leaves the existing file alone.
 */
#include "mainwindow/formats/DesignFileContainer.h"

#include "model/FileHelpers.h"
#include "model/Log.h"
#include "platform/PlistIO.h"

std::optional<tw::PlistArray> Load_Design_File_Array(const QString& path) {
    QString error;
    const auto root = tw::plistFromFile(path, &error);
    if (!root) {
        Show_NSLog_Message(QStringLiteral("Design file %1 cannot be read: %2").arg(path, error));
        return std::nullopt;
    }
    if (!root->isArray()) {
        Show_NSLog_Message(QStringLiteral("Design file %1 cannot be read: its root is not an array").arg(path));
        return std::nullopt;
    }
    return root->toArray();
}

DesignFileStatus Classify_Design_File_Array(const tw::PlistArray& items) {
    const tw::PlistValue magic = items.value(0);
    if (!magic.isString())
        return DesignFileStatus::WrongMagic;
    if (magic.toString() == kOldDesignFileMagic)
        return DesignFileStatus::BarcodeSetting;
    if (magic.toString() != kDesignFileMagic)
        return DesignFileStatus::WrongMagic;
    // With the current magic only "<BAR>" is told apart. Any other item 1, a missing one included,
    // counts as a label design.
    if (items.value(1).isString() && items.value(1).toString() == kBarcodeSettingKind)
        return DesignFileStatus::BarcodeSetting;
    return DesignFileStatus::LabelDesign;
}

DesignFileRead Read_Design_File_Array(const tw::PlistArray& items, DesignFileServices& services,
                                      const LabelDesignReadOptions& options) {
    DesignFileRead out;
    out.status = Classify_Design_File_Array(items);
    if (out.status == DesignFileStatus::BarcodeSetting) {
        out.items = items;
        return out;
    }
    if (out.status != DesignFileStatus::LabelDesign)
        return out;
    LabelDesignRead read = Read_Label_Design(items, services, options);
    if (!read.design) {
        // The logged index is one past the item that failed: trouble in item 5 is logged as 6.
        Show_NSLog_Message(QStringLiteral("Design file: %1 - %2").arg(read.failure.index).arg(read.failure.reason));
        out.status = DesignFileStatus::Failure;
        out.failure = read.failure;
        return out;
    }
    out.design = std::move(read.design);
    return out;
}

DesignFileRead Read_Design_File(const QString& path, DesignFileServices& services,
                                const LabelDesignReadOptions& options) {
    const auto items = Load_Design_File_Array(path);
    // A default DesignFileRead already has the status Unreadable, and the reason was logged while
    // loading.
    if (!items)
        return DesignFileRead{};
    return Read_Design_File_Array(*items, services, options);
}

DesignFileWrite Write_Design_File(const QString& path, const tw::PlistArray& items) {
    QString error;
    const QByteArray data = tw::plistToData(tw::PlistValue(items), tw::PlistFormat::Xml, &error);
    // An XML property list has at least its header, so empty data can only mean that serialising
    // failed. The count is the whole array here, since collecting had already finished.
    if (data.isEmpty())
        return DesignFileWrite{DesignWriteStatus::Refused, int(items.size()), error};
    if (!Write_File_Atomically(path, data, &error))
        return DesignFileWrite{DesignWriteStatus::Failed, 0, error};
    return DesignFileWrite{};
}

DesignFileWrite Save_Label_Design_File(const QString& path, const QString& startOption, const Card_Property& card,
                                       const SpreadsheetBinding& spreadsheet,
                                       std::span<const SKTGraphic* const> graphics, bool asTemplate) {
    const LabelDesignArray array = Label_Design_To_Array(startOption, card, spreadsheet, graphics, asTemplate);
    if (array.refusal) {
        Show_NSLog_Message(QStringLiteral("Design file %1 not written: %2").arg(path, array.refusal->reason));
        return DesignFileWrite{DesignWriteStatus::Refused, array.refusal->itemsCollected, array.refusal->reason};
    }
    return Write_Design_File(path, array.items);
}
