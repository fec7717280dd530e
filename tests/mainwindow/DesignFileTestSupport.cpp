/*
 * Provides the sample design that the design file tests write and compare, and shields the
 * process-wide globals those tests touch. A ScopedDesignGlobals object comes first in a test,
 * before any global is set, and undoes the changes when it goes out of scope. The card,
 * spreadsheet and graphics builders together describe in memory the design held by the golden
 * files, so a value changed here has to be changed there too. The graphics are built in two
 * layers, shared fields first and then those of the kind, and are passed to the writer as borrowed
 * pointers.
 */
#include "DesignFileTestSupport.h"

#include "model/SKTBarcode.h"
#include "model/SKTGraphicKinds.h"
#include "model/SKTLine.h"

#include <QDir>
#include <QProcessEnvironment>

namespace designfile_test {

// Saves three globals but resets only two. The barcode counter keeps its value, so a test that
// checks identifiers usually sets it itself right after this object.
ScopedDesignGlobals::ScopedDesignGlobals()
    : barCounter_(BAR_CTRL), qrOnly_(ONLY_QR_MODE), window_(Main_App_wnd) {
    Main_App_wnd = nullptr;
    ONLY_QR_MODE = 0;
}

// Runs as well when a failed ASSERT returns early from the test body, so one failing test does not
// pass its globals on to the next.
ScopedDesignGlobals::~ScopedDesignGlobals() {
    BAR_CTRL = barCounter_;
    ONLY_QR_MODE = qrOnly_;
    Main_App_wnd = window_;
}

// The data folder comes from the environment variable TAGWRIGHT_TEST_DATA. If it is not set, the
// path is relative to the working directory and the fixtures are normally not found. The file need
// not exist: one test uses this for a missing file.
QString fixture(const QString& name) {
    return QDir(qEnvironmentVariable("TAGWRIGHT_TEST_DATA")).filePath(QStringLiteral("designfile/") + name);
}

// Every call returns a fresh card, so tests may change theirs freely. Settings of fill styles not
// in use, such as the hatch and the background picture, are filled in as well, so the golden file
// also shows what becomes of them under the gradient fill.
Card_Property goldenCard() {
    using tw::Color;
    Card_Property c;
    c.setCard_border_chk(true);
    c.setCard_bordr_clr(Color::rgb(1, 0, 0, 1));
    c.setCard_bor_Stepper(2);
    c.setCard_border_style(QStringLiteral("DA"));
    c.setCard_fill_chk(true);
    c.setCard_fill_style(QStringLiteral("G"));
    c.setCard_fill_clr(Color::rgb(0.9, 0.9, 0.8, 1));
    c.setCard_fill_Grd_1_clr(Color::white());
    c.setCard_fill_Grd_2_clr(Color::rgb(0, 0, 1, 1));
    c.setCard_grad_Stepper(45);
    c.setCard_hatch_style(QStringLiteral("hatch1"));
    c.setCard_hatch_bk_clr(Color::rgb(0.5, 0.5, 0.5, 1));
    c.setCard_alpha_Stepper(0.75f);
    c.setCard_Side(QStringLiteral("2")); // written as "1" whatever it holds
    c.setCard_Side_Name(QStringLiteral("F"));
    c.setCard_Shape(QStringLiteral("RR"));
    c.setCard_Name(QStringLiteral("Shelf label"));
    c.setCard_Location(tw::Point{0, 0});
    c.setCard_Size(tw::Size{283.5, 141.75});
    c.setCard_Preset(QStringLiteral("Avery L7160"));
    c.setCard_Category(QStringLiteral("L7160"));
    c.setCard_Sub_Category(QStringLiteral("Address"));
    c.setCard_Cat_index(3);
    c.setCard_Create_Mode(QStringLiteral("W"));
    c.setCard_BG_Image_Path(QStringLiteral("/pictures/left-over.png")); // dropped: no picture fill
    c.setCard_BG_Image_Layout(QStringLiteral("Tile"));
    c.setCard_Content_clr(Color::rgb(0.1, 0.2, 0.3, 1));
    c.setCard_Content_font(tw::Font{QStringLiteral("DejaVuSans-Bold"), 12});
    c.setWatermark_Used(true);
    c.setWatermark_Alignment(1);
    c.setWatermark_Transp(0.4f);
    c.setWatermark_Text(QStringLiteral("DRAFT"));
    c.setWatermark_Color(Color::rgb(0.8, 0.1, 0.1, 0.5));
    c.setWatermark_Font(tw::Font{QStringLiteral("LiberationSerif"), 36});
    return c;
}

SpreadsheetBinding goldenSpreadsheet() {
    SpreadsheetBinding s;
    s.used = true;
    s.sourcePath = QStringLiteral("/data/prices.xlsx");
    s.titles = {QStringLiteral("Extension"), QStringLiteral("Name"), QStringLiteral("Price")};
    // Cells are keyed by position, not by title: the column titled Name is Column1 and Price is
    // Column2, while Extension keeps its own name and holds the row number. The cells are text, so
    // 1.20 keeps its final zero, and the ampersand in the second row has to be escaped in XML.
    s.rows = {
        {{QStringLiteral("Extension"), QStringLiteral("1")},
         {QStringLiteral("Column1"), QStringLiteral("Apple")},
         {QStringLiteral("Column2"), QStringLiteral("1.20")}},
        {{QStringLiteral("Extension"), QStringLiteral("2")},
         {QStringLiteral("Column1"), QStringLiteral("Pear & Plum")},
         {QStringLiteral("Column2"), QStringLiteral("0.95")}},
    };
    return s;
}

namespace {

using tw::Color;

// Sets the fields every kind shares to the same values for all six objects and takes as parameters
// those that vary. Three bools stand side by side in the order visible, locked, fill, so swapping
// two of them in a call compiles without complaint.
std::unique_ptr<SKTGraphic> withCommon(GraphicKind kind, tw::Rect bounds, const char* id, bool visible, bool locked,
                                       bool fill, Color fillColour) {
    std::unique_ptr<SKTGraphic> g = New_Graphic_Of_Kind(kind);
    g->setBounds(bounds);
    g->ctrl_is_locked = locked;
    g->setDrawingFill(fill);
    g->setFillColor(fillColour);
    g->setDrawingStroke(true);
    g->setStrokeColor(Color::rgb(0, 0.5, 0, 1));
    g->setStrokeWidth(1.5);
    g->_stroke_border_type = QStringLiteral("DO");
    g->_fill_type = QStringLiteral("H");
    g->_fill_Grad_clr1 = Color::rgb(0.1, 0.2, 0.3, 0.4);
    g->_fill_Grad_clr2 = Color::rgb(0.5, 0.6, 0.7, 0.8);
    g->_fill_grad_angle = 30;
    g->_fill_htch_clr = Color::rgb(0.9, 0.8, 0.7, 1);
    g->_fill_hatch_type = QStringLiteral("cross");
    g->alpha_val = 0.8f;
    g->alpha_val_stroke = 0.6f;
    g->print_object = 1;
    g->control_ID = QString::fromLatin1(id);
    g->ctrl_is_visible = visible;
    return g;
}

// Sets the data source together with the series and column bindings of the value, header and
// footer. An index of -1 goes with an empty name or an unused column. Lines, shapes and signatures
// are not passed through here and keep the bindings of a new object.
void bind(SKTGraphic& g, int source, const char* series, int index, bool excel, int column, const char* hdr,
          int hdrIndex, const char* ftr, int ftrIndex) {
    g.data_source_type = source;
    g.batch_list_name = QString::fromLatin1(series);
    g.batch_list_index = index;
    g.excel_binding = excel;
    g.excel_col_indx = column;
    g.batch_hdr_list_name = QString::fromLatin1(hdr);
    g.batch_hdr_list_index = hdrIndex;
    g.batch_ftr_list_name = QString::fromLatin1(ftr);
    g.batch_ftr_list_index = ftrIndex;
}

} // namespace

// The order is part of the contract: text, picture, barcode, line, shape, signature. Tests pick
// objects by position, for example graphics[2] for the barcode, and the golden files hold the
// records in this order. Each call builds new objects owned by the caller.
std::vector<std::unique_ptr<SKTGraphic>> goldenGraphics() {
    std::vector<std::unique_ptr<SKTGraphic>> out;

    auto text = withCommon(GraphicKind::Text, {12, 8, 150, 24}, "TXT_1", true, true, true, Color::rgb(1, 1, 0, 1));
    // The indices 2, 3, 4 and 5 all differ, so a binding written to or read from the wrong item
    // cannot match by chance.
    bind(*text, 1, "Prices", 2, true, 3, "Headers", 4, "Footers", 5);
    text->text_ctrl_font = tw::Font{QStringLiteral("LiberationSerif"), 22};
    text->txt_clr = Color::rgb(0.5, 0, 0.1, 1);
    text->text_alignmnet_Vert = 1;
    text->text_alignmnet = 0;
    text->text_transfrom_case = 3;
    text->text_kerning = 1.5f;
    // The sample text contains a newline, a tab, the XML special characters, accented and Chinese
    // letters and an emoji outside the 16-bit range, so escaping and encoding are both put to the
    // test.
    text->Set_text_value(kGoldenText);
    text->Drawing_Shadow = true;
    text->Shadow_Color = Color::rgb(0.2, 0.2, 0.6, 1);
    text->Shadow_offset_X = 2;
    text->Shadow_offset_Y = -2;
    text->Shadow_blur = 1.25f;
    text->Shadow_transparency = 0.5f;
    text->text_rotation = 15;
    out.push_back(std::move(text));

    auto picture = withCommon(GraphicKind::Image, {20, 40, 80, 60}, "IMG_1", false, false, false, Color::white());
    bind(*picture, 2, "", -1, true, 2, "", -1, "", -1);
    picture->setFlippedHorizontally(true);
    picture->setFlippedVertically(false);
    picture->invert_clr = true;
    picture->gray_Scale = false;
    picture->Sepia = true;
    picture->img_trnsp_val = 0.9f;
    picture->hue_val = 0.3f;
    picture->sat_val = 1.2f;
    picture->brt_val = 0.1f;
    picture->con_val = 1.1f;
    picture->srp_val = 0.2f;
    picture->ev_val = 0.4f;
    picture->blr_val = 0.5f;
    picture->rotate_image = 90;
    picture->_file_path = QStringLiteral("/pictures/photo.png");
    // The same path as the line above. In a saved picture both are present; a record lacking this
    // one gets it from the file path when read.
    picture->Text_Value = QStringLiteral("/pictures/photo.png");
    out.push_back(std::move(picture));

    auto barcode = withCommon(GraphicKind::Barcode, {100, 10, 120, 60}, "BAR_7", true, false, true, Color::white());
    bind(*barcode, 0, "", -1, false, -1, "", -1, "", -1);
    // Puts the two-dimensional value in force, so a reader that finds no picture asks for the web
    // address and not for 5901234123457.
    barcode->linear_or_2d = 1;
    barcode->barcode_font_index = 2;
    barcode->linear_font_val = QStringLiteral("5901234123457");
    barcode->two_d_font_val = QStringLiteral("https://example.com/a?b=1&c=2");
    barcode->header_val = QStringLiteral("Header text");
    barcode->footer_val = QStringLiteral("Footer text");
    barcode->show_hide_hdr = barcode->show_hide_ftr = barcode->show_hide_val = barcode->show_val_on_top = 1;
    barcode->align_hdr_index = 0;
    // Differs from 1, the value a shortened record falls back to, so a reader that skipped this
    // item would be noticed.
    barcode->align_ftr_index = 2;
    barcode->linear_height_val = 8.5f;
    barcode->linear_width_val = 25;
    barcode->qr_size_val = 80;
    barcode->qr_version_index = 3;
    barcode->qr_ec_index = 2;
    barcode->pdf_hgt_val = 25;
    barcode->pdf_wdt_val = 120;
    barcode->pdf_ec_val = 3;
    barcode->dm_module_val = 4;
    barcode->dm_format_index = 5;
    barcode->dm_encoding_index = 1;
    barcode->hdr_margin_val = 1.5f;
    barcode->ftr_margin_val = 2.5f;
    barcode->val_margin_val = 0.5f;
    barcode->TB_marging_val = 3;
    barcode->LR_margin_val = 4;
    barcode->value_font_val = tw::Font{QStringLiteral("DejaVuSans-Bold"), 9};
    barcode->header_font_val = tw::Font{QStringLiteral("LiberationSerif"), 11};
    barcode->footer_font_val = tw::Font{QStringLiteral("LiberationSans-Italic"), 8};
    barcode->barcode_hdr_clr_val = Color::rgb(0.1, 0.1, 0.1, 1);
    barcode->barcode_ftr_clr_val = Color::rgb(0.2, 0.2, 0.2, 1);
    barcode->barcode_val_clr_val = Color::rgb(0.3, 0.3, 0.3, 1);
    barcode->barcode_back_clr_val = Color::rgb(1, 1, 0.9, 1);
    barcode->barcode_clr_val = Color::rgb(0, 0, 0.5, 1);
    barcode->dpi_val_index = 2;
    barcode->dpi_custom_val = QStringLiteral("450");
    barcode->barcode_unit_val = 2;
    barcode->Set_QR_Logo_VAR(true, QStringLiteral("/logos/logo.png"));
    barcode->AQR_Category = QStringLiteral("URL");
    barcode->AQR_Final_Value = QStringLiteral("https://example.com");
    barcode->AQR_Display_value = QStringLiteral("example.com");
    // No picture is attached, which makes the reader request one. Tests that need a stored picture
    // set it on graphics[2] themselves.
    out.push_back(std::move(barcode));

    auto line = withCommon(GraphicKind::Line, {5, 100, 200, 0}, "LINE_1", true, false, true, Color::white());
    line->_line_ori = 2;
    line->_line_cap_style = 1;
    // The two direction flags are reached through SKTLine, not the base type. The unchecked cast
    // holds because the object was created with the Line kind.
    static_cast<SKTLine&>(*line)._pointsRight = true;
    static_cast<SKTLine&>(*line)._pointsDown = false;
    out.push_back(std::move(line));

    auto shape =
        withCommon(GraphicKind::Shape, {30, 30, 40, 40}, "SHP_1", true, false, true, Color::rgb(0.1, 0.2, 0.3, 0.4));
    shape->_shape_type = QStringLiteral("S");
    shape->cor_rad_val = 6.5f;
    shape->double_star_type = 2;
    shape->polygon_type = 3;
    shape->text_rotation = 45;
    out.push_back(std::move(shape));

    auto signature =
        withCommon(GraphicKind::Signature, {150, 90, 60, 30}, "SIG_1", true, false, false, Color::white());
    signature->sign_or_fingureprint = QStringLiteral("F");
    signature->_file_path = QStringLiteral("/signatures/sign.png");
    out.push_back(std::move(signature));
    return out;
}

// Borrowed pointers in the same order, for the writer. They are valid only while the graphics
// vector keeps its objects, so that vector has to stay alive until the write is done.
std::vector<const SKTGraphic*> pointers(const std::vector<std::unique_ptr<SKTGraphic>>& graphics) {
    std::vector<const SKTGraphic*> out;
    for (const auto& g : graphics)
        out.push_back(g.get());
    return out;
}

} // namespace designfile_test
