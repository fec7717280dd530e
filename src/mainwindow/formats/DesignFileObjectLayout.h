#pragma once
// The layout of an object record of a label design file: one table per kind of the items
// after the kind letter, each with its index, the field it carries and the code it is
// written in. The record writer and reader both walk these tables, so they cannot disagree.
#include "mainwindow/formats/DesignFileValues.h"
#include "model/SKTGraphic.h"
#include "platform/PlistValue.h"

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

struct ObjectRecordItem {
    int index;
    const char* field;
    ItemCode code;
    // Items of a tail that older files lack (barcode 69 to 73, picture 44).
    bool optionalTail = false;
    std::function<tw::PlistValue(const SKTGraphic&)> write;
    // Stores the item into the field; false, with the reason, when the item cannot be read.
    std::function<bool(SKTGraphic&, const tw::PlistValue&, QString& why)> read;
};

// Item 0: "L", "T", "D", "I", "B", "S"; the bare base kind has the empty letter.
QString Object_Kind_Letter(GraphicKind kind);
// The kind of a letter; nothing for a letter that is none of the six.
std::optional<GraphicKind> Object_Kind_For_Letter(const QString& letter);

// The items of an object of the kind, from item 1 on, in record order.
const std::vector<ObjectRecordItem>& Object_Record_Layout(GraphicKind kind);

// Pictures a barcode record's item 29 may declare at most; a larger one counts as absent.
// The picture is rendered at this resolution when it is a drawing.
inline constexpr double kDesignBarcodeDpi = 600;

// The barcode pictures of many records decoded at once, on every core, before the records are
// read in turn: while one lives on a thread, reading a barcode record there takes the picture
// decoded for its very archive (the same bytes, not an equal copy) instead of decoding it again.
class BarcodePicturesDecodedAhead {
  public:
    // Records `first` to `first + count - 1` of `items`; those that are no barcode are passed over.
    BarcodePicturesDecodedAhead(const tw::PlistArray& items, qsizetype first, qsizetype count);
    ~BarcodePicturesDecodedAhead();
    BarcodePicturesDecodedAhead(const BarcodePicturesDecodedAhead&) = delete;
    BarcodePicturesDecodedAhead& operator=(const BarcodePicturesDecodedAhead&) = delete;

  private:
    friend tw::Picture Archived_Barcode_Picture(const QByteArray& archive);
    struct Decoded {
        QByteArray archive;
        tw::Picture picture;
    };
    std::unordered_map<const char*, Decoded> decoded_;
    BarcodePicturesDecodedAhead* outer_ = nullptr;
};

// A barcode record's item 29 as its picture: decoded ahead, or decoded now.
tw::Picture Archived_Barcode_Picture(const QByteArray& archive);
