/*
 * Shows one picture's file, border and filter settings, and writes them back into every selected
 * picture. Nearly every control ends in Update_Image_Graphics, which writes the whole panel rather
 * than the one control that changed, so the controls must already show valid values when it runs.
 * The browse, library and crop commands first settle on one target picture and then pass the
 * chosen file through takeFile. The path field and the series combo are not built here but looked
 * up by name in the panel window, and may be absent.
 */
#include "panels/ImagePanel.h"

#include "canvas/SKTGraphicView.h"
#include "datasources/SeriesStore.h"
#include "imagetools/ImageToolWindows.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/SKTImage.h"
#include "panels/ChangeRoad.h"
#include "panels/PanelHost.h"
#include "panels/PanelRows.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <cmath>

namespace {

constexpr double kSliderSteps = 100.0;

DecimalSlider decimalSlider(QFormLayout* form, const QString& caption, const char* sliderName, const char* fieldName,
                            double min, double max) {
    DecimalSlider made;
    made.slider = panels::sliderRow(form, caption, sliderName, fieldName, &made.field, int(std::lround(min * kSliderSteps)),
                                    int(std::lround(max * kSliderSteps)));
    // The slider is the only way in; the field just shows its value.
    made.field->setReadOnly(true);
    return made;
}

bool fileExists(const QString& path) {
    // A folder at that path counts as missing too.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

} // namespace

double DecimalSlider::value() const {
    // The divisor is a double, so the hundredths survive: position 157 reads 1.57.
    return slider->value() / kSliderSteps;
}

void DecimalSlider::setValue(double value) {
    slider->setValue(int(std::lround(value * kSliderSteps)));
    // The text is set here as well as in the slider's handler, because an unchanged or
    // signal-blocked slider reports nothing. A value of 1.257 puts the slider at 126 and the field
    // at 1.26.
    field->setText(panels::numberText(std::round(value * kSliderSteps) / kSliderSteps));
}

ImagePanel::ImagePanel(PanelHost& host, QWidget* page) : QObject(page), host_(host) {
    // Taken into this panel's form further down; a page without it simply gets no identifier row.
    QWidget* identifier = page->findChild<QWidget*>(QStringLiteral("img_ctrl_id_val"));
    QFormLayout* form = panels::pageColumn(page);
    image_error_label = new QLabel(QStringLiteral("The picture file is missing."));
    image_error_label->setObjectName(QStringLiteral("image_error_label"));
    image_error_label->setStyleSheet(QStringLiteral("color: #b00000;"));
    image_error_label->hide();
    form->addRow(image_error_label);
    QHBoxLayout* buttons = nullptr;
    QWidget* row = make::fixedRow(&buttons);
    // Captures the layout pointer by value, so this has to stay after fixedRow has filled it in.
    const auto button = [buttons](const QString& title, const char* name) {
        auto* b = new QPushButton(title);
        b->setObjectName(QLatin1String(name));
        buttons->addWidget(b);
        return b;
    };
    Image_Browse_btn = button(QStringLiteral("Browse…"), "Image_Browse_btn");
    Image_Library_btn = button(QStringLiteral("Library…"), "Image_Library_btn");
    Image_Crop_btn = button(QStringLiteral("Crop…"), "Image_Crop_btn");
    form->addRow(QStringLiteral("Picture:"), row);
    if (identifier)
        form->addRow(QStringLiteral("Identifier:"), identifier);

    Image_border_chk = make::check(form, QStringLiteral("Border"), "Image_border_chk");
    QFormLayout* border = nullptr;
    Image_Border_Box = make::box(form, QString(), "Image_Border_Box", &border);
    panels::nameFor(Image_Border_Box, QStringLiteral("Border settings"));
    Image_bordr_clr = panels::wellRow(border, QStringLiteral("Colour:"), "Image_bordr_clr");
    Image_bor_Stepper = panels::wholeNumberRow(border, QStringLiteral("Width:"), "Image_bor_Text", "Image_bor_Stepper",
                                               &Image_bor_Text, 0, 100);
    Image_border_style = make::combo(border, QStringLiteral("Style:"), "Image_border_style", panels::borderStyleTitles());

    QFormLayout* filters = nullptr;
    make::box(form, QStringLiteral("Filters"), "Image_Filter_Box", &filters);
    Image_Gray_Scale_chk = make::check(filters, QStringLiteral("Grey scale"), "Image_Gray_Scale_chk");
    Image_Sepia_chk = make::check(filters, QStringLiteral("Sepia"), "Image_Sepia_chk");
    Image_Invert_chk = make::check(filters, QStringLiteral("Invert colours"), "Image_Invert_chk");
    Image_FIH_chk = make::check(filters, QStringLiteral("Flip horizontally"), "Image_FIH_chk");
    Image_FIV_chk = make::check(filters, QStringLiteral("Flip vertically"), "Image_FIV_chk");
    Rotate = decimalSlider(filters, QStringLiteral("Rotation:"), "Rotate_slidr", "Rotate_slidr_val", 0, 360);
    Trsp = decimalSlider(filters, QStringLiteral("Opacity (%):"), "Trsp_slidr", "Trsp_slidr_val", 0, 100);
    Hue = decimalSlider(filters, QStringLiteral("Hue:"), "Hue_slidr", "Hue_slidr_val", -3.14, 3.14);
    Sat = decimalSlider(filters, QStringLiteral("Saturation:"), "Sat_slidr", "Sat_slidr_val", 0, 2);
    Brt = decimalSlider(filters, QStringLiteral("Brightness:"), "Brt_slidr", "Brt_slidr_val", -1, 1);
    Con = decimalSlider(filters, QStringLiteral("Contrast:"), "Con_slidr", "Con_slidr_val", 0.25, 4);
    shrp = decimalSlider(filters, QStringLiteral("Sharpen:"), "shrp_slidr", "shrp_slidr_val", 0, 2);
    ev = decimalSlider(filters, QStringLiteral("Exposure:"), "ev_slidr", "ev_slidr_val", -3, 3);
    blr = decimalSlider(filters, QStringLiteral("Blur:"), "blr_slidr", "blr_slidr_val", 0, 20);
    Image_reset_btn = make::button(filters, QStringLiteral("Reset Filters"), "Image_reset_btn");
    panels::nameUnnamedControls(page);
    // Done before the handlers are connected, so that the starting values cause no write-back.
    Reset_Image_Editing_Controls();

    connect(Image_Browse_btn, &QPushButton::clicked, this, [this] { Manual_Image_Browse_Btn(); });
    connect(Image_Library_btn, &QPushButton::clicked, this, [this] { Manual_Library_Browse_Btn(); });
    connect(Image_Crop_btn, &QPushButton::clicked, this, [this] { Cropping_Selected_Image_clicked(); });
    connect(Image_reset_btn, &QPushButton::clicked, this, [this] { Image_reset_Button(); });
    panels::onState(Image_border_chk, [this] { Image_Border_ChkBox(); });
    connect(Image_bordr_clr, &tw::ColorWell::colorChanged, this,
            [this](const QColor& color) { Set_ImageControl_Clr(color); });
    panels::onNumber(Image_bor_Stepper, Image_bor_Text, [this](QObject* s) { Image_Border_Changed(s); });
    for (QCheckBox* check : {Image_Gray_Scale_chk, Image_Sepia_chk, Image_Invert_chk, Image_FIV_chk, Image_FIH_chk})
        panels::onState(check, [this] { Update_Image_Graphics(); });
    // The loop runs over the addresses of the members, so each captured pointer stays valid as
    // long as the panel does.
    for (DecimalSlider* slider : {&Rotate, &Trsp, &Hue, &Sat, &Brt, &Con, &shrp, &ev, &blr})
        connect(slider->slider, &QSlider::valueChanged, this, [this, slider] {
            // The field is refreshed even while the panels are being filled; only the write-back
            // after it is suppressed then.
            slider->field->setText(panels::numberText(slider->value()));
            Update_Image_Graphics();
        });
}

// Searches the whole panel window, not just this page. Null comes back for a missing window or an
// unknown name, and the callers' qobject_cast passes that null on, so they need just one check.
QWidget* ImagePanel::windowControl(const char* name) const {
    QWidget* window = host_.panelWindow();
    return window ? window->findChild<QWidget*>(QLatin1String(name)) : nullptr;
}

void ImagePanel::Reset_Image_Editing_Controls() {
    // Without these blockers each slider that moves would run the write-back, putting a half-reset
    // panel into the objects and taking a snapshot every time.
    const QSignalBlocker r(Rotate.slider), t(Trsp.slider), h(Hue.slider), s(Sat.slider), b(Brt.slider),
        c(Con.slider), p(shrp.slider), e(ev.slider), l(blr.slider);
    // Not everything rests at zero: opacity is a percentage and goes to 100, saturation and
    // contrast go to 1. The contrast slider starts at 0.25, so zero is not even within its range.
    Rotate.setValue(0);
    Trsp.setValue(100);
    Hue.setValue(0);
    Sat.setValue(1);
    Brt.setValue(0);
    Con.setValue(1);
    shrp.setValue(0);
    ev.setValue(0);
    blr.setValue(0);
    for (QCheckBox* check : {Image_Gray_Scale_chk, Image_Sepia_chk, Image_Invert_chk, Image_FIV_chk, Image_FIH_chk})
        check->setChecked(false);
}

// Only the path field is blocked here. The other controls fire their handlers as they are set, so
// the caller has to hold Not_Draw_Only_Prop_Change; otherwise the first change would write the old
// values of the remaining controls into the selection.
void ImagePanel::fill(const SKTGraphic& picture) {
    if (auto* path = qobject_cast<QPlainTextEdit*>(windowControl("Manual_image_path"))) {
        const QSignalBlocker quiet(path);
        path->setPlainText(picture.FilePath());
    }
    Image_border_chk->setChecked(picture.drawingStrokeSetting());
    // The stepper counts whole numbers, so a width of 2.7 is shown as 2.
    Image_bor_Stepper->setValue(int(picture.strokeWidth()));
    Image_bor_Text->setText(QString::number(int(picture.strokeWidth())));
    Image_bordr_clr->setColor(picture.strokeColor().toQColor());
    // A code outside the known five leaves the combo on the item it had.
    if (const int style = panels::borderStyleIndex(picture.strokeBorderType()); style >= 0)
        Image_border_style->setCurrentIndex(style);
    // Set explicitly, because the check box reports nothing when its state did not change.
    SetObjEnabled(Image_Border_Box, Image_border_chk->isChecked());
    Rotate.setValue(picture.rotate_image);
    Trsp.setValue(picture.img_trnsp_val);
    Hue.setValue(picture.hue_val);
    Sat.setValue(picture.sat_val);
    Brt.setValue(picture.brt_val);
    Con.setValue(picture.con_val);
    shrp.setValue(picture.srp_val);
    ev.setValue(picture.ev_val);
    blr.setValue(picture.blr_val);
    Image_Gray_Scale_chk->setChecked(picture.gray_Scale);
    Image_Sepia_chk->setChecked(picture.Sepia);
    Image_Invert_chk->setChecked(picture.invert_clr);
    Image_FIV_chk->setChecked(picture.isFlippedVertically());
    Image_FIH_chk->setChecked(picture.isFlippedHorizontally());
    image_error_label->setVisible(!fileExists(picture.FilePath()));
}

void ImagePanel::Update_Image_Graphics() {
    panels::writeSelected(host_, GraphicKind::Image, [this](SKTGraphic& g, int selectedCount) {
        // The check box may not be assigned, and then the objects keep their print setting.
        if (print_object_chk)
            g.print_object = print_object_chk->checkState() == Qt::Checked ? 1 : 0;
        const bool border = Image_border_chk->isChecked();
        g.writeDrawingStroke(border);
        // With the border off, colour and width stay as stored, so turning it on again brings them
        // back.
        if (border) {
            g.writeStrokeColor(tw::Color::fromQColor(Image_bordr_clr->color()));
            g.writeStrokeWidth(Image_bor_Stepper->value());
        }
        // Written whether or not the border is on; a combo with no selection stores "S".
        g._stroke_border_type = panels::Return_Border_Style_Str_On_index(Image_border_style->currentIndex());
        g.writeFlips(Image_FIH_chk->isChecked(), Image_FIV_chk->isChecked());
        g.invert_clr = Image_Invert_chk->isChecked();
        g.gray_Scale = Image_Gray_Scale_chk->isChecked();
        g.Sepia = Image_Sepia_chk->isChecked();
        g.img_trnsp_val = float(Trsp.value());
        g.rotate_image = float(Rotate.value());
        g.hue_val = float(Hue.value());
        g.sat_val = float(Sat.value());
        g.brt_val = float(Brt.value());
        g.con_val = float(Con.value());
        g.srp_val = float(shrp.value());
        g.ev_val = float(ev.value());
        g.blr_val = float(blr.value());
        const bool fixedStart = Start_Card_Option == QLatin1String("V") || Start_Card_Option == QLatin1String("G");
        // One path field cannot speak for several objects, so each keeps its own file then. The
        // count includes every kind: a picture selected together with a line gives 2, and the path
        // is not written.
        if (!fixedStart && selectedCount == 1)
            if (auto* path = qobject_cast<QPlainTextEdit*>(windowControl("Manual_image_path")))
                g._file_path = path->toPlainText();
        // The cast holds because writeSelected passes on nothing but objects of kind Image.
        auto& picture = static_cast<SKTImage&>(g);
        // Has to follow the field writes above, since the picture is made from the settings now in
        // the object.
        const tw::Picture shown = host_.canvasWindow().Get_Image_With_Update_Settings(g);
        picture.setFileNSImage_Variable(shown);
        // Runs once per picture, so with several selected the label speaks for the last one.
        image_error_label->setVisible(!shown.isValid() || !fileExists(g.FilePath()));
    });
}

SKTGraphic* ImagePanel::targetPicture() const {
    SKTGraphicView* canvas = host_.canvas();
    if (!canvas)
        return nullptr;
    // The canvas's current object wins even when several pictures are selected; the selection is
    // searched only when that object is missing or of another kind.
    if (SKTGraphic* current = canvas->_Selected_Graphic; current && current->kind() == GraphicKind::Image)
        return current;
    SKTGraphic* only = nullptr;
    for (const auto& graphic : canvas->selectedGraphics())
        if (graphic->kind() == GraphicKind::Image) {
            // A second picture makes the choice ambiguous, so no target is returned and the caller
            // leaves the objects alone.
            if (only)
                return nullptr;
            only = graphic.get();
        }
    return only;
}

// Only pictures count: one picture and three lines pass, two pictures do not. A null canvas counts
// as none selected. True means the message was shown and the command must stop.
bool panels::Check_Multiple_Image_Selection(const SKTGraphicView* canvas, const QString& verb) {
    int pictures = 0;
    if (canvas)
        for (const auto& graphic : canvas->selectedGraphics())
            pictures += graphic->kind() == GraphicKind::Image ? 1 : 0;
    if (pictures < 2)
        return false;
    Show_MessageBox(QStringLiteral("Please select only one image control to '%1 Image'.").arg(verb));
    return true;
}

void ImagePanel::takeFile(const QString& path) {
    // The field comes first because the write-back at the end copies its text into the object; an
    // old text there would undo the new path. Its signals are blocked so that only that one
    // write-back runs.
    if (auto* field = qobject_cast<QPlainTextEdit*>(windowControl("Manual_image_path"))) {
        const QSignalBlocker quiet(field);
        field->setPlainText(path);
    }
    if (SKTGraphic* picture = targetPicture()) {
        // Set directly as well, because the write-back skips the path in a fixed-value design or
        // when more than one object is selected.
        static_cast<SKTImage*>(picture)->setFilePath(path);
        picture->Set_text_value(path);
    }
    Update_Image_Graphics();
}

void ImagePanel::Manual_Image_Browse_Btn() {
    if (panels::Check_Multiple_Image_Selection(host_.canvas(), QStringLiteral("Browse")))
        return;
    // The browse call reports success only; the chosen path is then read from the global
    // Library_Selected_Image.
    if (host_.canvasWindow().Browse_User_Image_Manually())
        takeFile(Library_Selected_Image);
}

void ImagePanel::Manual_Library_Browse_Btn() {
    if (panels::Check_Multiple_Image_Selection(host_.canvas(), QStringLiteral("Select")))
        return;
    // Only a result of 1 means a picture was picked; anything else leaves panel and objects
    // unchanged.
    if (host_.canvasWindow().Open_Image_Library_Window(QStringLiteral("C")) != 1)
        return;
    Library_Selected_Image = host_.canvasWindow().lib_window_sel_file();
    takeFile(Library_Selected_Image);
}

void ImagePanel::Image_reset_Button() {
    if (!Show_YES_NO_MessageBox(QStringLiteral("Are you sure you want to continue?")))
        return;
    // The controls go back even with nothing selected; only the steps below need objects.
    Reset_Image_Editing_Controls();
    SKTGraphicView* canvas = host_.canvas();
    if (!canvas || canvas->selectedGraphics().empty())
        return;
    for (const auto& graphic : canvas->selectedGraphics())
        if (graphic->kind() == GraphicKind::Image)
            static_cast<SKTImage&>(*graphic).setFilePath(graphic->FilePath());
    Update_Image_Graphics();
}

void ImagePanel::Cropping_Selected_Image_clicked() {
    SKTGraphicView* canvas = host_.canvas();
    // The guard accepts a null canvas, so it may run before the pointer is tested.
    if (panels::Check_Multiple_Image_Selection(host_.canvas(), QStringLiteral("Crop")) || !canvas || canvas->selectedGraphics().empty())
        return;
    SKTGraphic* picture = targetPicture();
    if (!picture || !fileExists(picture->FilePath())) {
        Show_MessageBox(QStringLiteral("The selected control does not contains any image with supported extension."));
        return;
    }
    // The object's text is preferred when it names an existing file; otherwise the file path, just
    // checked above, is used.
    const QString source = fileExists(picture->Text_Value) ? picture->Text_Value : picture->FilePath();
    ImageToolWindows& tools = imageToolWindows();
    // Type 0 crops a single file, type 1 a whole series; other types do nothing.
    if (picture->data_source_type == 0) {
        if (tools.Open_Wnd_Direct_To_Crop(source) != 1)
            return;
        takeFile(tools.Crop_Direct_Path());
    } else if (picture->data_source_type == 1) {
        if (tools.Open_Wnd_Direct_Crop_Series(picture->batch_list_name) != 1)
            return;
        const QString series = tools.Crop_Direct_Series();
        auto* combo = qobject_cast<QComboBox*>(windowControl("Batch_Series"));
        const auto refresh = [combo, series] {
            if (!combo)
                return;
            // Clearing and refilling the combo would otherwise trigger write-backs. The guard ends
            // with this lambda, so the write-back inside takeFile still goes through.
            const panels::PanelFillingGuard filling;
            combo->clear();
            combo->addItem(combo_first_Select);
            combo->addItems(Get_datasheet_File_Name_Array(Data_Folder_Path));
            combo->setCurrentIndex(combo->findText(series));
        };
        refresh();
        picture->Set_Batch_List_Name(series);
        // Needs the refresh above, which selects the series. The index counts the leading
        // combo_first_Select entry, so the first series has index 1; without a combo or a match it
        // is -1.
        picture->Set_Batch_List_Index(combo ? combo->currentIndex() : -1);
        // The picture stands on the first value of the cropped series.
        Library_Selected_Image = Get_First_Value_Of_Dataset(Data_Folder_Path, series);
        takeFile(Library_Selected_Image);
        refresh();
    }
}

void ImagePanel::Image_Border_ChkBox() {
    SetObjEnabled(Image_Border_Box, Image_border_chk->isChecked());
    Update_Image_Graphics();
}

void ImagePanel::Image_Border_Changed(QObject* sender) {
    // Only the stepper rewrites the text, so a number being typed is not replaced under the
    // cursor. The write-back reads the stepper, not the text.
    if (panels::isStepper(sender))
        Image_bor_Text->setText(QString::number(Image_bor_Stepper->value()));
    Update_Image_Graphics();
}

void ImagePanel::Set_ImageControl_Clr(const QColor& color) {
    // Reaches selected objects of other kinds as well; the write-back below then stores the well's
    // colour as the pictures' border colour.
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    Update_Image_Graphics();
}
