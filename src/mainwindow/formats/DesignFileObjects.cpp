#include "mainwindow/formats/DesignFileObjects.h"

#include "mainwindow/formats/DesignFileObjectLayout.h"
#include "mainwindow/formats/DesignFileServices.h"
#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/QrCodeBarcode.h"
#include "model/SKTGraphicKinds.h"
#include "model/StringHelpers.h"

#include <cmath>

tw::PlistArray Get_Control_Prop_To_Array(const SKTGraphic& graphic) {
    const auto& layout = Object_Record_Layout(graphic.kind());
    tw::PlistArray record;
    record.reserve(qsizetype(layout.size()) + 1);
    record.append(tw::PlistValue(Object_Kind_Letter(graphic.kind())));
    for (const ObjectRecordItem& item : layout)
        record.append(item.write(graphic));
    return record;
}

namespace {

bool hasBinding(GraphicKind kind) {
    return kind == GraphicKind::Text || kind == GraphicKind::Image || kind == GraphicKind::Barcode;
}

// The QR-only edition has no series or spreadsheets: whatever a file says, nothing is bound.
void unbindForQROnlyEdition(SKTGraphic& g) {
    g.data_source_type = 0;
    g.batch_list_name = QStringLiteral("");
    g.batch_list_index = 0;
    g.batch_hdr_list_name = QStringLiteral("");
    g.batch_hdr_list_index = 0;
    g.batch_ftr_list_name = QStringLiteral("");
    g.batch_ftr_list_index = 0;
    g.excel_binding = false;
    g.excel_col_indx = 0;
}

void rebuildBarcodePicture(SKTGraphic& g, ObjectReadContext& context) {
    QString value;
    if (g.data_source_type == 1)
        value = Trim_Str(context.services.Get_First_Value_Of_Dataset(g.batch_list_name));
    else if (g.data_source_type == 2)
        value = Trim_Str(context.services.Get_First_Value_Of_Excel_Binding(g.excel_col_indx, context.loadingTable));
    if (value.isEmpty())
        value = Trim_Str(g.linear_or_2d != 0 ? g.two_d_font_val : g.linear_font_val);
    context.services.Set_Barcode_Prop_To_Control(g, true);
    const tw::Picture picture = context.services.Get_Image_From_Val(value, g.header_val, g.footer_val);
    context.services.Set_Barcode_output_image(picture);
    g.Set_Barcode_image(picture);
    g.Set_Barcode_image_control_bounds();
}

// What draws the barcode's value from its own stored settings, header and footer, taken now and
// touching neither the engine's loaded settings nor the barcode; it draws later, on any thread.
// The reader does this itself rather than asking its caller, so that a design opened anywhere
// (templates, previews, tools) decodes none of its stored bitmaps, as the window's does not.
std::function<tw::Picture()> drawingFromItsSettings(const SKTGraphic& barcode, const QString& value) {
    // Reading the settings completes the QR-only edition's content fields on the graphic: a
    // scratch copy takes that, so the design stays as the file has it.
    const std::unique_ptr<SKTGraphic> scratch = barcode.copyWithZone();
    if (!scratch)
        return {};
    return [settings = Barcode_Settings_From_Graphic(*scratch, true, Barcode_Logo_List()), value,
            header = barcode.header_val,
            footer = barcode.footer_val] { return Get_Image_From_Val(settings, value, header, footer); };
}

// The picture a design file keeps of a barcode is a 600 dpi bitmap of the picture the barcode
// showed. A barcode of a fixed value shows, drawn again from its settings, that same picture
// where the drawing comes out at the size the bitmap was made at: it then looks exactly as it did
// before saving (the bitmap scaled to the screen does not). The drawing is made when the barcode
// is first shown, and the bitmap is never decoded: opening a design of many barcodes draws none
// of them, and saving writes the stored bytes back as they came. A bound barcode keeps the bitmap:
// it may show a record's value, which its settings do not hold; so does one with a centre logo,
// whose file may have changed since.
void preferPictureFromSettings(SKTGraphic& g, bool bound) {
    const tw::Picture& kept = g._barcode_image;
    if (bound || g.USE_QR_LOGO || !kept.isValid() || kept.isVector())
        return;
    const QString value = Trim_Str(g.linear_or_2d != 0 ? g.two_d_font_val : g.linear_font_val);
    if (value.isEmpty())
        return;
    const auto keptPixels = [](double points) { return int(std::ceil(kDesignBarcodeDpi * points / 72.0)); };
    const tw::Size size = kept.size();
    const QSize pixels(kept.pixelsWide(), kept.pixelsHigh());
    if (keptPixels(size.width) != pixels.width() || keptPixels(size.height) != pixels.height())
        return;
    std::function<tw::Picture()> draw = drawingFromItsSettings(g, value);
    if (!draw)
        return;
    g._barcode_image = tw::Picture::drawnOnFirstUse(kept, [draw = std::move(draw), size, pixels, keptPixels] {
        const tw::Picture drawn = draw();
        const auto samePoints = [](double a, double b) { return std::abs(a - b) < 0.01; };
        const tw::Size at = drawn.size();
        if (!drawn.isValid() || !samePoints(at.width, size.width) || !samePoints(at.height, size.height) ||
            keptPixels(at.width) != pixels.width() || keptPixels(at.height) != pixels.height())
            return tw::Picture();
        return drawn.withSize(size);
    });
}

// Fills the object item by item; false when the record ended early or an item failed.
bool readItems(SKTGraphic& g, const tw::PlistArray& record) {
    const auto& layout = Object_Record_Layout(g.kind());
    for (const ObjectRecordItem& item : layout) {
        if (item.optionalTail && item.index >= record.size()) {
            // An older file: the tail is absent. A picture then shows its own path.
            if (g.kind() == GraphicKind::Image)
                g.Text_Value = g._file_path;
            return true;
        }
        QString why;
        if (item.index >= record.size())
            why = QStringLiteral("the record ends before item %1 (%2)").arg(item.index).arg(QLatin1String(item.field));
        else if (item.read(g, record.at(item.index), why))
            continue;
        else
            why = QStringLiteral("item %1 (%2): %3").arg(item.index).arg(QLatin1String(item.field), why);
        Show_NSLog_Message(QStringLiteral("Design file: %1 object read as far as it goes; %2")
                               .arg(Object_Kind_Letter(g.kind()), why));
        return false;
    }
    return true;
}

} // namespace

std::unique_ptr<SKTGraphic> Create_Control_From_Array(const tw::PlistValue& record, ObjectReadContext& context) {
    if (!record.isArray()) {
        Show_NSLog_Message(QStringLiteral("Design file: an object record is not an array; skipped"));
        return nullptr;
    }
    const tw::PlistArray& items = record.toArray();
    const auto kind = Object_Kind_For_Letter(items.value(0).toString());
    if (!items.value(0).isString() || !kind) {
        Show_NSLog_Message(QStringLiteral("Design file: an object record of unknown kind \"%1\"; skipped")
                               .arg(items.value(0).toString().left(40)));
        return nullptr;
    }
    std::unique_ptr<SKTGraphic> g = New_Graphic_Of_Kind(*kind);
    const bool complete = readItems(*g, items);
    const bool bound = g->data_source_type != 0;
    if (*kind == GraphicKind::Barcode) {
        // Identifiers of loaded barcodes never clash with those already on the label.
        ++context.barcodeCounter;
        g->control_ID = QStringLiteral("BAR_%1").arg(context.barcodeCounter);
    }
    if (ONLY_QR_MODE && hasBinding(*kind))
        unbindForQROnlyEdition(*g);
    // A barcode the tool placed in this edition was stored as the new object's linear defaults
    // although it was drawn, and is drawn again, as a QR Code.
    if (*kind == GraphicKind::Barcode)
        Take_QR_Edition_Symbology(*g);
    if (*kind == GraphicKind::Barcode && complete) {
        g->Set_Barcode_image_control_bounds();
        if (g->_barcode_image.isNull())
            rebuildBarcodePicture(*g, context);
        else
            preferPictureFromSettings(*g, bound);
    }
    return g;
}
