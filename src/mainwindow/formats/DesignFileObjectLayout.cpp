/*
 * Builds the tables that turn each kind of label object into a flat record and back, and decodes
 * the pictures held in barcode records. A table entry pairs a write closure with a read closure,
 * so saving runs the writers in table order and loading hands each reader the value at its index.
 * Before a batch of records is read, a BarcodePicturesDecodedAhead can decode their pictures in
 * parallel and put itself at the head of a per-thread chain. The barcode picture's reader then
 * looks along that chain through Archived_Barcode_Picture. The object must therefore stay alive,
 * on the thread that reads, until its records have been read.
 */
#include "mainwindow/formats/DesignFileObjectLayout.h"

#include "mainwindow/formats/DesignFileValues.h"
#include "model/Globals.h"
#include "model/MainWindowServices.h"
#include "model/SKTGraphicArchiveCheck.h"
#include "model/SKTLine.h"
#include "platform/EveryCore.h"
#include "platform/NSImageArchive.h"

#include <algorithm>
#include <utility>

using namespace designfile;

namespace {

using S = SKTGraphicSettings;
using tw::PlistValue;

// A null string and an empty one give the same item, an empty string.
PlistValue str(const QString& s) {
    return PlistValue(s.isNull() ? QStringLiteral("") : s);
}


// --- Table entries ------------------------------------------------------------------------

// A plain settings field.
template <class T> ObjectRecordItem field(int index, const char* name, ItemCode code, T S::*member) {
    // The code and the member pointer are captured by value, so the closures depend on nothing but
    // the graphic they are given and can live as long as the table.
    return ObjectRecordItem{
        index, name, code, false,
        [code, member](const SKTGraphic& g) { return encode(code, g.*member); },
        [code, member](SKTGraphic& g, const PlistValue& item, QString& why) {
            // Decodes straight into the field, so no setter runs. A field whose change must have
            // side effects needs accessor, or a reader of its own.
            return decode(code, item, g.*member, why);
        }};
}

// A field behind the graphic's getter and setter (the observed ones).
template <class T>
ObjectRecordItem accessor(int index, const char* name, ItemCode code, std::function<T(const SKTGraphic&)> get,
                          std::function<void(SKTGraphic&, const T&)> set) {
    return ObjectRecordItem{index, name, code, false,
                            [code, get](const SKTGraphic& g) { return encode(code, get(g)); },
                            [code, set](SKTGraphic& g, const PlistValue& item, QString& why) {
                                // The item is decoded into a local first, so the setter never sees
                                // a half-read value and an item that fails leaves the property as
                                // it was.
                                T value{};
                                if (!decode(code, item, value, why))
                                    return false;
                                set(g, value);
                                return true;
                            }};
}

// Marks an item whose absence ends the reading successfully instead of as an error. The reader
// stops at the first missing tail item, so everything after a tail item in a table must be a tail
// item too.
ObjectRecordItem tail(ObjectRecordItem item) {
    item.optionalTail = true;
    return item;
}

// Fills items 1 to 19, the same for every kind, so a kind's own items start at 20. The writer
// appends in push order and ignores the index, while the reader goes by the index alone. The entry
// with index n must therefore be the nth one pushed, or a value is written to one slot and read
// from another.
void addCommon(std::vector<ObjectRecordItem>& t) {
    t.push_back(accessor<tw::Rect>(
        1, "_bounds", ItemCode::Rect, [](const SKTGraphic& g) { return g.bounds(); },
        [](SKTGraphic& g, const tw::Rect& r) { g.setBoundsWhileMaking(r); }));
    t.push_back(field(2, "ctrl_is_locked", ItemCode::Flag, &S::ctrl_is_locked));
    t.push_back(accessor<bool>(
        3, "_isDrawingFill", ItemCode::Flag, [](const SKTGraphic& g) { return g.drawingFillSetting(); },
        [](SKTGraphic& g, const bool& on) { g.setDrawingFill(on); }));
    t.push_back(accessor<tw::Color>(
        4, "_fillColor", ItemCode::Colour, [](const SKTGraphic& g) { return g.fillColor(); },
        [](SKTGraphic& g, const tw::Color& c) { g.setFillColor(c); }));
    t.push_back(accessor<bool>(
        5, "_isDrawingStroke", ItemCode::Flag, [](const SKTGraphic& g) { return g.drawingStrokeSetting(); },
        [](SKTGraphic& g, const bool& on) { g.setDrawingStroke(on); }));
    t.push_back(accessor<tw::Color>(
        6, "_strokeColor", ItemCode::Colour, [](const SKTGraphic& g) { return g.strokeColor(); },
        [](SKTGraphic& g, const tw::Color& c) { g.setStrokeColor(c); }));
    t.push_back(accessor<double>(
        7, "_strokeWidth", ItemCode::Float, [](const SKTGraphic& g) { return g.strokeWidth(); },
        [](SKTGraphic& g, const double& w) { g.setStrokeWidth(w); }));
    t.push_back(field(8, "_stroke_border_type", ItemCode::Text, &S::_stroke_border_type));
    t.push_back(field(9, "_fill_type", ItemCode::Text, &S::_fill_type));
    t.push_back(field(10, "_fill_Grad_clr1", ItemCode::Colour, &S::_fill_Grad_clr1));
    t.push_back(field(11, "_fill_Grad_clr2", ItemCode::Colour, &S::_fill_Grad_clr2));
    t.push_back(field(12, "_fill_grad_angle", ItemCode::Float, &S::_fill_grad_angle));
    t.push_back(field(13, "_fill_htch_clr", ItemCode::Colour, &S::_fill_htch_clr));
    t.push_back(field(14, "_fill_hatch_type", ItemCode::Text, &S::_fill_hatch_type));
    t.push_back(field(15, "alpha_val", ItemCode::Float, &S::alpha_val));
    t.push_back(field(16, "alpha_val_stroke", ItemCode::Float, &S::alpha_val_stroke));
    t.push_back(field(17, "print_object", ItemCode::PrintFlag, &S::print_object));
    // For a barcode the identifier read here does not last: Create_Control_From_Array replaces it
    // with a fresh number, so with the counter at 4 the barcode becomes BAR_5.
    t.push_back(field(18, "control_ID", ItemCode::Text, &S::control_ID));
    t.push_back(field(19, "ctrl_is_visible", ItemCode::Flag, &S::ctrl_is_visible));
}

// Fills items 20 to 28 for text, pictures and barcodes, whose own items then start at 29. It must
// run directly after addCommon for the indexes to hold. In the QR-only edition the reader takes
// these values in and then clears them again.
void addBinding(std::vector<ObjectRecordItem>& t) {
    // 0 means not bound. When a barcode picture is rebuilt, 1 takes the value from the list named
    // in batch_list_name and 2 from the spreadsheet column in excel_col_indx. Any value other than
    // 0 also makes the reader keep the stored barcode bitmap instead of drawing from the settings.
    t.push_back(field(20, "data_source_type", ItemCode::Int, &S::data_source_type));
    t.push_back(field(21, "batch_list_name", ItemCode::Text, &S::batch_list_name));
    t.push_back(field(22, "batch_list_index", ItemCode::Int, &S::batch_list_index));
    t.push_back(field(23, "excel_binding", ItemCode::Flag, &S::excel_binding));
    t.push_back(field(24, "excel_col_indx", ItemCode::Int, &S::excel_col_indx));
    t.push_back(field(25, "batch_hdr_list_name", ItemCode::Text, &S::batch_hdr_list_name));
    t.push_back(field(26, "batch_hdr_list_index", ItemCode::Int, &S::batch_hdr_list_index));
    t.push_back(field(27, "batch_ftr_list_name", ItemCode::Text, &S::batch_ftr_list_name));
    t.push_back(field(28, "batch_ftr_list_index", ItemCode::Int, &S::batch_ftr_list_index));
}

// Gives null for a graphic that is not a line, so callers test the result before using it.
SKTLine* asLine(SKTGraphic& g) {
    return dynamic_cast<SKTLine*>(&g);
}
const SKTLine* asLine(const SKTGraphic& g) {
    return dynamic_cast<const SKTLine*>(&g);
}

// Items 20 to 23 follow the common ones. The two direction flags are members of SKTLine and not of
// the shared settings, so they cannot use field and go through a cast.
std::vector<ObjectRecordItem> lineLayout() {
    std::vector<ObjectRecordItem> t;
    addCommon(t);
    t.push_back(field(20, "_line_ori", ItemCode::Int, &S::_line_ori));
    t.push_back(field(21, "_line_cap_style", ItemCode::Int, &S::_line_cap_style));
    // On a graphic that is no line this writes false and ignores what is read, without failing the
    // record.
    t.push_back(accessor<bool>(
        22, "_pointsRight", ItemCode::Flag,
        [](const SKTGraphic& g) { return asLine(g) && asLine(g)->_pointsRight; },
        [](SKTGraphic& g, const bool& on) {
            if (SKTLine* line = asLine(g))
                line->_pointsRight = on;
        }));
    t.push_back(accessor<bool>(
        23, "_pointsDown", ItemCode::Flag,
        [](const SKTGraphic& g) { return asLine(g) && asLine(g)->_pointsDown; },
        [](SKTGraphic& g, const bool& on) {
            if (SKTLine* line = asLine(g))
                line->_pointsDown = on;
        }));
    return t;
}

// A shape has no binding items, so its own start at 20. The same field can sit at different places
// in different kinds: text_rotation is item 24 here and item 42 in a text record.
std::vector<ObjectRecordItem> shapeLayout() {
    std::vector<ObjectRecordItem> t;
    addCommon(t);
    t.push_back(field(20, "_shape_type", ItemCode::Text, &S::_shape_type));
    t.push_back(field(21, "cor_rad_val", ItemCode::Float, &S::cor_rad_val));
    t.push_back(field(22, "double_star_type", ItemCode::Int, &S::double_star_type));
    t.push_back(field(23, "polygon_type", ItemCode::Int, &S::polygon_type));
    t.push_back(field(24, "text_rotation", ItemCode::Int, &S::text_rotation));
    return t;
}

// The common and binding items take 1 to 28, and the text's own run from 29 to 42. None is a tail
// item, so a text record with fewer than 43 values, the kind letter included, is reported as
// ending early.
std::vector<ObjectRecordItem> textLayout() {
    std::vector<ObjectRecordItem> t;
    addCommon(t);
    addBinding(t);
    t.push_back(field(29, "text_ctrl_font", ItemCode::Font, &S::text_ctrl_font));
    t.push_back(field(30, "txt_clr", ItemCode::Colour, &S::txt_clr));
    t.push_back(field(31, "text_alignmnet_Vert", ItemCode::Int, &S::text_alignmnet_Vert));
    t.push_back(field(32, "text_alignmnet", ItemCode::Int, &S::text_alignmnet));
    t.push_back(field(33, "text_transfrom_case", ItemCode::Int, &S::text_transfrom_case));
    t.push_back(field(34, "text_kerning", ItemCode::Float, &S::text_kerning));
    // The text storage, when made already, follows the value.
    t.push_back(accessor<QString>(
        35, "Text_Value", ItemCode::Text, [](const SKTGraphic& g) { return g.Text_Value; },
        [](SKTGraphic& g, const QString& s) { g.Set_text_value(s); }));
    t.push_back(field(36, "Drawing_Shadow", ItemCode::Flag, &S::Drawing_Shadow));
    t.push_back(field(37, "Shadow_Color", ItemCode::Colour, &S::Shadow_Color));
    t.push_back(field(38, "Shadow_offset_X", ItemCode::Float, &S::Shadow_offset_X));
    t.push_back(field(39, "Shadow_offset_Y", ItemCode::Float, &S::Shadow_offset_Y));
    t.push_back(field(40, "Shadow_blur", ItemCode::Float, &S::Shadow_blur));
    t.push_back(field(41, "Shadow_transparency", ItemCode::Float, &S::Shadow_transparency));
    t.push_back(field(42, "text_rotation", ItemCode::Int, &S::text_rotation));
    return t;
}

std::vector<ObjectRecordItem> imageLayout() {
    std::vector<ObjectRecordItem> t;
    addCommon(t);
    addBinding(t);
    // Stored as flags only: the picture is loaded and mirrored after the record is read.
    t.push_back(accessor<bool>(
        29, "_isFlippedHorizontally", ItemCode::Flag,
        [](const SKTGraphic& g) { return g.isFlippedHorizontally(); },
        [](SKTGraphic& g, const bool& on) { g.setFlippedHorizontally(on); }));
    t.push_back(accessor<bool>(
        30, "_isFlippedVertically", ItemCode::Flag, [](const SKTGraphic& g) { return g.isFlippedVertically(); },
        [](SKTGraphic& g, const bool& on) { g.setFlippedVertically(on); }));
    t.push_back(field(31, "invert_clr", ItemCode::Flag, &S::invert_clr));
    t.push_back(field(32, "gray_Scale", ItemCode::Flag, &S::gray_Scale));
    t.push_back(field(33, "Sepia", ItemCode::Flag, &S::Sepia));
    t.push_back(field(34, "img_trnsp_val", ItemCode::Float, &S::img_trnsp_val));
    t.push_back(field(35, "hue_val", ItemCode::Float, &S::hue_val));
    t.push_back(field(36, "sat_val", ItemCode::Float, &S::sat_val));
    t.push_back(field(37, "brt_val", ItemCode::Float, &S::brt_val));
    t.push_back(field(38, "con_val", ItemCode::Float, &S::con_val));
    t.push_back(field(39, "srp_val", ItemCode::Float, &S::srp_val));
    t.push_back(field(40, "ev_val", ItemCode::Float, &S::ev_val));
    t.push_back(field(41, "blr_val", ItemCode::Float, &S::blr_val));
    t.push_back(field(42, "rotate_image", ItemCode::Float, &S::rotate_image));
    // Must be read before item 44, which may copy this path.
    t.push_back(field(43, "_file_path", ItemCode::Path, &S::_file_path));
    // The value shown and bound; "Text here", the value of a new picture, stands for its path.
    ObjectRecordItem value = field(44, "Text_Value", ItemCode::Path, &S::Text_Value);
    // Only the reader is replaced; writing still encodes Text_Value as a path.
    value.read = [](SKTGraphic& g, const PlistValue& item, QString& why) {
        const auto s = readString(item, why);
        if (!s)
            return false;
        // The comparison is exact. With _file_path at "/pics/a.png", the item "Text here" gives
        // Text_Value "/pics/a.png", while any other string goes through
        // Check_Path_For_App_Resources first.
        g.Text_Value = *s == QLatin1String("Text here")
                           ? g._file_path
                           : Main_Window_Or_Defaults().Check_Path_For_App_Resources(*s);
        return true;
    };
    // A record of 44 values ends at index 43 and lacks this item. The reader then sets Text_Value
    // to _file_path, the same outcome as for the placeholder text.
    t.push_back(tail(value));
    return t;
}

// Items 29 to 68 are required after the common and binding ones, and 69 to 73 form the optional
// tail. A record of 69 values, indexes 0 to 68, is thus still complete.
std::vector<ObjectRecordItem> barcodeLayout() {
    std::vector<ObjectRecordItem> t;
    addCommon(t);
    addBinding(t);
    // Built by hand because writing needs the resolution and reading needs the decoded-ahead
    // lookup. It is the one entry coded ItemCode::Image, and BarcodePicturesDecodedAhead finds the
    // picture's place by that code, so a second such entry placed before it would mislead that
    // search.
    t.push_back(ObjectRecordItem{
        29, "_barcode_image", ItemCode::Image, false,
        [](const SKTGraphic& g) { return PlistValue(tw::nsImageArchive(g._barcode_image, kDesignBarcodeDpi)); },
        [](SKTGraphic& g, const PlistValue& item, QString& why) {
            // An item of the wrong type and data that cannot be decoded end differently. The wrong
            // type returns false, which stops the record here and leaves the barcode without a
            // rebuild. Undecodable data counts as read, the remaining settings follow, and a null
            // picture is then rendered again from them.
            if (!item.isData()) {
                why = item.isNone() ? QStringLiteral("the item is missing")
                                    : QStringLiteral("the barcode picture is not data");
                return false;
            }
            // Only our own picture decoder sees the data; anything it cannot read is absent.
            g._barcode_image = Archived_Barcode_Picture(item.toData());
            return true;
        }});
    // 0 selects linear_font_val as the barcode's value and anything else selects two_d_font_val,
    // when the picture is drawn from the settings.
    t.push_back(field(30, "linear_or_2d", ItemCode::Int, &S::linear_or_2d));
    t.push_back(field(31, "barcode_font_index", ItemCode::Int, &S::barcode_font_index));
    t.push_back(field(32, "linear_font_val", ItemCode::Text, &S::linear_font_val));
    t.push_back(field(33, "two_d_font_val", ItemCode::Text, &S::two_d_font_val));
    t.push_back(field(34, "header_val", ItemCode::Text, &S::header_val));
    t.push_back(field(35, "footer_val", ItemCode::Text, &S::footer_val));
    t.push_back(field(36, "show_hide_hdr", ItemCode::Int, &S::show_hide_hdr));
    t.push_back(field(37, "show_hide_ftr", ItemCode::Int, &S::show_hide_ftr));
    t.push_back(field(38, "show_hide_val", ItemCode::Int, &S::show_hide_val));
    t.push_back(field(39, "show_val_on_top", ItemCode::Int, &S::show_val_on_top));
    t.push_back(field(40, "align_hdr_index", ItemCode::Int, &S::align_hdr_index));
    t.push_back(field(41, "align_ftr_index", ItemCode::Int, &S::align_ftr_index));
    t.push_back(field(42, "linear_height_val", ItemCode::Float, &S::linear_height_val));
    t.push_back(field(43, "linear_width_val", ItemCode::Float, &S::linear_width_val));
    t.push_back(field(44, "qr_size_val", ItemCode::Int, &S::qr_size_val));
    t.push_back(field(45, "qr_version_index", ItemCode::Int, &S::qr_version_index));
    t.push_back(field(46, "qr_ec_index", ItemCode::Int, &S::qr_ec_index));
    t.push_back(field(47, "pdf_hgt_val", ItemCode::Int, &S::pdf_hgt_val));
    t.push_back(field(48, "pdf_wdt_val", ItemCode::Int, &S::pdf_wdt_val));
    t.push_back(field(49, "pdf_ec_val", ItemCode::Int, &S::pdf_ec_val));
    t.push_back(field(50, "dm_module_val", ItemCode::Int, &S::dm_module_val));
    t.push_back(field(51, "dm_format_index", ItemCode::Int, &S::dm_format_index));
    t.push_back(field(52, "dm_encoding_index", ItemCode::Int, &S::dm_encoding_index));
    t.push_back(field(53, "hdr_margin_val", ItemCode::Float, &S::hdr_margin_val));
    t.push_back(field(54, "ftr_margin_val", ItemCode::Float, &S::ftr_margin_val));
    t.push_back(field(55, "val_margin_val", ItemCode::Float, &S::val_margin_val));
    t.push_back(field(56, "TB_marging_val", ItemCode::Float, &S::TB_marging_val));
    t.push_back(field(57, "LR_margin_val", ItemCode::Float, &S::LR_margin_val));
    t.push_back(field(58, "value_font_val", ItemCode::Font, &S::value_font_val));
    t.push_back(field(59, "header_font_val", ItemCode::Font, &S::header_font_val));
    t.push_back(field(60, "footer_font_val", ItemCode::Font, &S::footer_font_val));
    t.push_back(field(61, "barcode_hdr_clr_val", ItemCode::Colour, &S::barcode_hdr_clr_val));
    t.push_back(field(62, "barcode_ftr_clr_val", ItemCode::Colour, &S::barcode_ftr_clr_val));
    t.push_back(field(63, "barcode_val_clr_val", ItemCode::Colour, &S::barcode_val_clr_val));
    t.push_back(field(64, "barcode_back_clr_val", ItemCode::Colour, &S::barcode_back_clr_val));
    t.push_back(field(65, "barcode_clr_val", ItemCode::Colour, &S::barcode_clr_val));
    t.push_back(field(66, "dpi_val_index", ItemCode::Int, &S::dpi_val_index));
    t.push_back(field(67, "dpi_custom_val", ItemCode::Text, &S::dpi_custom_val));
    t.push_back(field(68, "barcode_unit_val", ItemCode::Int, &S::barcode_unit_val));
    // Comes before the logo path because the path's reader passes on the flag stored here.
    t.push_back(tail(field(69, "USE_QR_LOGO", ItemCode::Flag, &S::USE_QR_LOGO)));
    // The logo's flag and path are stored together, as the panel sets them.
    ObjectRecordItem logo = field(70, "USE_QR_LOGO_PATH", ItemCode::Path, &S::USE_QR_LOGO_PATH);
    // Decodes into a local, then hands the path to the setter with the flag from item 69. If the
    // two items changed places, the setter would get the new object's default flag instead of the
    // one in the record.
    logo.read = [](SKTGraphic& g, const PlistValue& item, QString& why) {
        QString path;
        if (!decode(ItemCode::Path, item, path, why))
            return false;
        g.Set_QR_Logo_VAR(g.USE_QR_LOGO, path);
        return true;
    };
    t.push_back(tail(logo));
    // Each item of the tail is marked by itself, so a record may stop at any point in it: one of
    // 71 values ends with the logo path, and the three items from here on keep the new object's
    // defaults.
    t.push_back(tail(field(71, "AQR_Category", ItemCode::Text, &S::AQR_Category)));
    t.push_back(tail(field(72, "AQR_Final_Value", ItemCode::Text, &S::AQR_Final_Value)));
    t.push_back(tail(field(73, "AQR_Display_value", ItemCode::Text, &S::AQR_Display_value)));
    return t;
}

// Items 20 and 21 follow the common ones, with no binding. Both are required.
std::vector<ObjectRecordItem> signatureLayout() {
    std::vector<ObjectRecordItem> t;
    addCommon(t);
    t.push_back(field(20, "sign_or_fingureprint", ItemCode::Text, &S::sign_or_fingureprint));
    ObjectRecordItem file = field(21, "_file_path", ItemCode::Path, &S::_file_path);
    // A signature without a file of its own is written with the sample signature.
    file.write = [](const SKTGraphic& g) {
        // The fallback below goes into the record only. The graphic is const here and keeps its
        // empty path, but an object loaded from that record gets the sample's path as its own.
        if (!g._file_path.isEmpty())
            return str(g._file_path);
        QString folder = Resource_Path;
        // Adds the separator only where it is needed: "/res" and "/res/" both give
        // "/res/sign_sample.png", and an empty folder gives the bare file name instead of a path
        // from the root.
        if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
            folder += QLatin1Char('/');
        return str(folder + QStringLiteral("sign_sample.png"));
    };
    t.push_back(file);
    return t;
}

// The common items alone, for the base kind. Such a record can be written, but its empty letter is
// refused on reading, so it does not come back as an object.
std::vector<ObjectRecordItem> baseLayout() {
    std::vector<ObjectRecordItem> t;
    addCommon(t);
    return t;
}

} // namespace

// These letters are stored in files, so changing one makes existing records of that kind
// unreadable. Note that a shape is "D", because "S" belongs to the signature.
QString Object_Kind_Letter(GraphicKind kind) {
    switch (kind) {
    case GraphicKind::Line:
        return QStringLiteral("L");
    case GraphicKind::Text:
        return QStringLiteral("T");
    case GraphicKind::Shape:
        return QStringLiteral("D");
    case GraphicKind::Image:
        return QStringLiteral("I");
    case GraphicKind::Barcode:
        return QStringLiteral("B");
    case GraphicKind::Signature:
        return QStringLiteral("S");
    case GraphicKind::Graphic:
        break;
    }
    return QStringLiteral("");
}

// Searches through Object_Kind_Letter, so the letters are spelled in one place. The match is
// exact: "B" is a barcode and "b" is nothing. The base kind is left out of the list, which keeps
// an empty string from matching. A new kind must be added both here and in the switch above.
std::optional<GraphicKind> Object_Kind_For_Letter(const QString& letter) {
    for (GraphicKind kind : {GraphicKind::Line, GraphicKind::Text, GraphicKind::Shape, GraphicKind::Image,
                             GraphicKind::Barcode, GraphicKind::Signature})
        if (letter == Object_Kind_Letter(kind))
            return kind;
    return std::nullopt;
}

// The first call builds all seven tables, whichever kind is asked for. C++ initialises function
// statics once even when threads arrive together, and the tables are const afterwards, so the
// returned references stay valid and can be read from several threads.
const std::vector<ObjectRecordItem>& Object_Record_Layout(GraphicKind kind) {
    static const std::vector<ObjectRecordItem> line = lineLayout();
    static const std::vector<ObjectRecordItem> text = textLayout();
    static const std::vector<ObjectRecordItem> shape = shapeLayout();
    static const std::vector<ObjectRecordItem> image = imageLayout();
    static const std::vector<ObjectRecordItem> barcode = barcodeLayout();
    static const std::vector<ObjectRecordItem> signature = signatureLayout();
    static const std::vector<ObjectRecordItem> base = baseLayout();
    switch (kind) {
    case GraphicKind::Line:
        return line;
    case GraphicKind::Text:
        return text;
    case GraphicKind::Shape:
        return shape;
    case GraphicKind::Image:
        return image;
    case GraphicKind::Barcode:
        return barcode;
    case GraphicKind::Signature:
        return signature;
    case GraphicKind::Graphic:
        break;
    }
    // The base kind, and any value outside the enumeration, gets the common items.
    return base;
}

namespace {
// The decodings ahead in force on this thread, innermost first.
thread_local BarcodePicturesDecodedAhead* decodedAheadHere = nullptr;
} // namespace

// Works in three steps: collect the archives on the calling thread, decode them in parallel, then
// index them and join the chain. Records that do not fit are passed over silently, since the
// reader reports them when it gets to them.
BarcodePicturesDecodedAhead::BarcodePicturesDecodedAhead(const tw::PlistArray& items, qsizetype first,
                                                         qsizetype count) {
    const auto& layout = Object_Record_Layout(GraphicKind::Barcode);
    const auto pictureItem = std::find_if(layout.begin(), layout.end(),
                                          [](const ObjectRecordItem& item) { return item.code == ItemCode::Image; });
    // Without a picture item the index is -1, the loop below never runs and the object joins the
    // chain empty.
    const qsizetype pictureIndex = pictureItem == layout.end() ? -1 : pictureItem->index;
    std::vector<QByteArray> archives;
    // The upper end is clipped to the array: with 5 items, first 3 and count 10, records 3 and 4
    // are looked at. The lower end is not clipped, so first must not be negative.
    for (qsizetype i = first; pictureIndex >= 0 && i < first + count && i < items.size(); ++i) {
        const PlistValue& record = items.at(i);
        if (!record.isArray())
            continue;
        const tw::PlistArray& values = record.toArray();
        // The size test has to come first. It proves that both the picture's index and index 0
        // exist before they are used; with the picture at 29, a record needs at least 30 values.
        if (values.size() <= pictureIndex || !values.at(0).isString() ||
            Object_Kind_For_Letter(values.at(0).toString()) != GraphicKind::Barcode ||
            !values.at(pictureIndex).isData())
            continue;
        archives.push_back(values.at(pictureIndex).toData());
    }
    // Sized before the parallel step so that each index writes its own slot and the vector never
    // moves, which is why no lock is needed.
    std::vector<tw::Picture> pictures(archives.size());
    // The loop below moves the pictures out, so it relies on this call returning only when every
    // index is done.
    tw::forEachOnEveryCore(int(archives.size()), [&](int i) {
        pictures[size_t(i)] = tw::pictureFromNSImageArchive(archives[size_t(i)], kMaxArchivedPicturePixels);
    });
    // The key is the address of the bytes, which avoids hashing whole archives. Keeping the array
    // beside the picture holds those bytes in memory, so the address cannot be reused for other
    // data while the entry exists. If two records share one array, the first entry stays and
    // serves both.
    for (size_t i = 0; i < archives.size(); ++i)
        decoded_.emplace(archives[i].constData(), Decoded{archives[i], std::move(pictures[i])});
    // Joins the chain last, once the map is complete, and remembers the previous head.
    outer_ = std::exchange(decodedAheadHere, this);
}

// Puts the previous head back, so these objects must be destroyed in reverse order of creation and
// on the thread that made them. With A made before B, the head goes from B to A and then to null.
BarcodePicturesDecodedAhead::~BarcodePicturesDecodedAhead() {
    decodedAheadHere = outer_;
}

// Searches from the innermost object outwards and decodes on the spot when none holds this
// archive, so callers work with or without decoding ahead.
tw::Picture Archived_Barcode_Picture(const QByteArray& archive) {
    for (const BarcodePicturesDecodedAhead* ahead = decodedAheadHere; ahead; ahead = ahead->outer_) {
        const auto found = ahead->decoded_.find(archive.constData());
        // An equal address is not enough. The sizes must agree and the two arrays must share their
        // storage, so an equal copy of the bytes is decoded again and never matched by content.
        if (found != ahead->decoded_.end() && found->second.archive.size() == archive.size() &&
            found->second.archive.isSharedWith(archive))
            return found->second.picture;
    }
    // Uses the same pixel limit as decoding ahead, so an archive is held to one limit on either
    // path.
    return tw::pictureFromNSImageArchive(archive, kMaxArchivedPicturePixels);
}
