// The crop tool's window: its two screens, the picture list, the options and the buttons.
#include "imagetools/Cropping_Tool.h"

#include "imagetools/CropListModel.h"

#include "imagetools/MSSCanvas.h"
#include "imagetools/MSSCanvasController.h"
#include "imagetools/MSSScaledImage.h"
#include "progress/ProgressOwner.h"
#include "platform/AccessibleNames.h"
#include "platform/ButtonState.h"
#include "platform/ControlStandIns.h"
#include "platform/WidgetMaker.h"
#include "platform/OneLineText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QItemSelectionModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// Null until defaultInstance() first builds the tool, and null again once destroyDefaultInstance()
// has run.
Cropping_Tool* Cropping_Tool_DefaultInstance = nullptr;

// The picture view keeps one size, so a selection maps to the same pixels on every screen.
constexpr int kViewWidth = 560;
constexpr int kViewHeight = 420;

// The tool's window: closing it is the tool's Cancel, refused while a batch runs.
class CroppingToolDialog : public QDialog {
  public:
    explicit CroppingToolDialog(Cropping_Tool& tool) : tool_(tool) {}

  protected:
    // QDialog sends both Escape and the title bar's close button through reject(), so this one
    // override holds the window open for either while batchRunning() is true. Closing by accept(),
    // done() or hide() does not come through here.
    void reject() override {
        if (tool_.batchRunning())
            return;
        QDialog::reject();
    }

  private:
    // Held by reference, so the tool must outlive the dialog. It does, because ~Cropping_Tool
    // deletes the window in its own body, while the tool's members still exist.
    Cropping_Tool& tool_;
};

// The caption doubles as the accessible name, while the object name stays distinct. That matters
// here, since two buttons are captioned "Close" and two are captioned "Crop".
QPushButton* button(const QString& caption, const char* name, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setAccessibleName(caption);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Return pressed in a
    // text field would click one of them. With this off, Return there just finishes the edit.
    b->setAutoDefault(false);
    return b;
}

// Sets no accessible name, so callers add one themselves, from the caption that stands next to the
// field.
QLineEdit* field(const char* name, QWidget* parent) {
    auto* f = new QLineEdit(parent);
    f->setObjectName(QLatin1String(name));
    return f;
}

tw::RadioMatrix* matrix(const QStringList& titles, const char* name, QWidget* parent) {
    auto* m = new tw::RadioMatrix(titles, parent);
    m->setObjectName(QLatin1String(name));
    // Titles and rows are matched by index, so the matrix must not have more rows than there are
    // titles; at() does not accept an index past the end.
    for (int i = 0; i < m->rowCount(); ++i)
        m->row(i)->setAccessibleName(titles.at(i));
    return m;
}

// A path field with its caption and its Browse… button, on one row of a box of its own.
QWidget* pathRow(const QString& caption, const char* boxName, const char* fieldName, const char* buttonName,
                 QLineEdit** pathField, QPushButton** browse, QWidget* parent) {
    // The caption, field and button share one parent widget, so hiding or showing that box acts on
    // all three. The field and the button go back to the caller through the two pointer arguments,
    // which are written unconditionally and so must not be null.
    auto* box = new QWidget(parent);
    box->setObjectName(QLatin1String(boxName));
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(caption, box);
    // Each path row has a layout of its own, so nothing else lines the rows up. A common minimum
    // width makes the fields start at the same place as long as the captions fit into 90 pixels.
    label->setMinimumWidth(90);
    *pathField = field(fieldName, box);
    (*pathField)->setAccessibleName(caption);
    label->setBuddy(*pathField);
    *browse = button(QStringLiteral("Browse…"), buttonName, box);
    row->addWidget(label);
    row->addWidget(*pathField, 1);
    row->addWidget(*browse);
    return box;
}

// Adds a captioned row to the form, holding a text field and a stepper for the same number. The
// stepper is the return value and the field is handed back through numberField, which must not be
// null.
tw::Stepper* numberRow(QFormLayout* form, const QString& caption, const char* fieldName, const char* stepperName,
                       QLineEdit** numberField, int minimum, int maximum) {
    // Made without a parent because the form layout adopts it. For width and height that happens
    // in addRow(), as their form already belongs to a widget; for the face margin it happens
    // later, when addLayout() puts the form into the options column.
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    *numberField = field(fieldName, row);
    (*numberField)->setAccessibleName(caption);
    (*numberField)->setMaximumWidth(80);
    auto* stepper = new tw::Stepper(row);
    stepper->setObjectName(QLatin1String(stepperName));
    stepper->setAccessibleName(caption + QStringLiteral(", stepper"));
    // A spin box starts with the range 0 to 99 and the value 0, so a width of 640 would be cut to
    // 99 without this. Setting the range also moves the value into it: with 1 to 10000 the
    // starting 0 becomes 1, with 0 to 200 it stays 0.
    stepper->setRange(minimum, maximum);
    make::arrowsOnly(stepper);
    stepper->pairWith(*numberField);
    line->addWidget(*numberField);
    line->addWidget(stepper);
    line->addStretch(1);
    form->addRow(caption, row);
    return stepper;
}
} // namespace

// Builds the tool on first use. The constructor creates widgets, so the application object must
// already exist and the call belongs on the GUI thread; the check and the creation are not locked.
Cropping_Tool& Cropping_Tool::defaultInstance() {
    if (!Cropping_Tool_DefaultInstance) {
        Cropping_Tool_DefaultInstance = new Cropping_Tool;
        // The window must go while the application still exists.
        qAddPostRoutine(&Cropping_Tool::destroyDefaultInstance);
    }
    return *Cropping_Tool_DefaultInstance;
}

// Runs as a post routine while the application object is being destroyed. Deleting null does
// nothing, so a call without an instance is harmless, and clearing the pointer keeps a later
// defaultInstance() from returning a deleted tool.
void Cropping_Tool::destroyDefaultInstance() {
    delete Cropping_Tool_DefaultInstance;
    Cropping_Tool_DefaultInstance = nullptr;
}

Cropping_Tool::Cropping_Tool() {
    build();
}

// The order matters: the progress owner was given the window, and the canvas controller was given
// widgets inside it, so both go before the window takes its children with it. The window pointer
// may already be null, which delete accepts.
Cropping_Tool::~Cropping_Tool() {
    progress.reset();
    canvasController.reset();
    delete window.data();
}

// The window comes first because the builders use it as parent. connectControls() dereferences the
// controls of both screens and the button bar, so it has to follow all three builders.
void Cropping_Tool::build() {
    window = new CroppingToolDialog(*this);
    window->setObjectName(QStringLiteral("Cropping_Tool"));
    window->setWindowTitle(QStringLiteral("Cropping Tool"));
    window->setAccessibleName(window->windowTitle());
    window->setModal(true);
    auto* column = new QVBoxLayout(window);
    // Both screens go into the same column. A hidden widget takes no room in a box layout, so
    // whichever screen is visible alone gets the space above the buttons.
    column->addWidget(buildFirstScreen());
    column->addWidget(buildCropScreen(), 1);
    column->addWidget(buildButtons());
    connectControls();
    tw::nameControlsByTheirCaptions(window);
    progress = std::make_unique<ProgressOwner>(window, counters, progressTextOfDone);
    crop_direct = 0;
    croped_file.clear();
    Find_Face = false;
}

QWidget* Cropping_Tool::buildFirstScreen() {
    Main_Screen_Box = new QWidget(window);
    Main_Screen_Box->setObjectName(QStringLiteral("Main_Screen_Box"));
    auto* column = new QVBoxLayout(Main_Screen_Box);

    auto* input = new QGroupBox(QStringLiteral("Input"), Main_Screen_Box);
    input->setObjectName(QStringLiteral("Input_Box"));
    auto* inputColumn = new QVBoxLayout(input);
    input_option_matrix = matrix({QStringLiteral("Single file"), QStringLiteral("Files in a folder"),
                                  QStringLiteral("Pictures of a series")},
                                 "input_option_matrix", input);
    inputColumn->addWidget(input_option_matrix);
    File_Box = pathRow(QStringLiteral("Input file"), "File_Box", "file_path", "File_Browse_Btn", &file_path,
                       &File_Browse_Btn, input);
    Folder_Box = pathRow(QStringLiteral("Input folder"), "Folder_Box", "folder_path", "Folder_Browse_Btn",
                         &folder_path, &Folder_Browse_Btn, input);
    inputColumn->addWidget(File_Box);
    inputColumn->addWidget(Folder_Box);

    Camera_Box = new QWidget(input);
    Camera_Box->setObjectName(QStringLiteral("Camera_Box"));
    auto* seriesForm = new QFormLayout(Camera_Box);
    seriesForm->setContentsMargins(0, 0, 0, 0);
    // Starts without entries, so its current index is -1 until the list is filled.
    camera_list = new QComboBox(Camera_Box);
    camera_list->setObjectName(QStringLiteral("camera_list"));
    camera_list->setAccessibleName(QStringLiteral("Series"));
    seriesForm->addRow(QStringLiteral("Series"), camera_list);
    batch_matrix = matrix({QStringLiteral("Into a new series"), QStringLiteral("Replacing the series")},
                          "batch_matrix", Camera_Box);
    seriesForm->addRow(QStringLiteral("Cropped pictures"), batch_matrix);
    inputColumn->addWidget(Camera_Box);
    column->addWidget(input);

    auto* output = new QGroupBox(QStringLiteral("Output"), Main_Screen_Box);
    output->setObjectName(QStringLiteral("Output_Box"));
    auto* outputColumn = new QVBoxLayout(output);
    outputColumn->addWidget(pathRow(QStringLiteral("Output folder"), "Output_Folder_Box", "output_path",
                                    "Output_Browse_Btn", &output_path, &Output_Browse_Btn, output));
    auto* naming = new QFormLayout;
    output_option_matrix = matrix({QStringLiteral("Input file name"), QStringLiteral("Custom name")},
                                  "output_option_matrix", output);
    naming->addRow(QStringLiteral("Name"), output_option_matrix);
    output_custom_name = field("output_custom_name", output);
    output_custom_name->setAccessibleName(QStringLiteral("Custom name"));
    tw::keepOneLine(output_custom_name);
    naming->addRow(QStringLiteral("Custom name"), output_custom_name);
    output_format_combo = new QComboBox(output);
    output_format_combo->setObjectName(QStringLiteral("output_format_combo"));
    output_format_combo->setAccessibleName(QStringLiteral("Format"));
    // Adding to an empty combo box makes the first entry current, so JPG is the starting format.
    // Reordering the list changes both that default and the index of each format.
    output_format_combo->addItems({QStringLiteral("JPG"), QStringLiteral("BMP"), QStringLiteral("PNG"),
                                   QStringLiteral("TIFF")});
    naming->addRow(QStringLiteral("Format"), output_format_combo);
    outputColumn->addLayout(naming);
    column->addWidget(output);
    column->addStretch(1);
    return Main_Screen_Box;
}

// Lays out three parts from left to right: the picture list, the picture with its selection
// canvas, and the options with their buttons.
QWidget* Cropping_Tool::buildCropScreen() {
    Crop_Screen_Box = new QWidget(window);
    Crop_Screen_Box->setObjectName(QStringLiteral("Crop_Screen_Box"));
    auto* row = new QHBoxLayout(Crop_Screen_Box);

    ColList = new QTableView(Crop_Screen_Box);
    ColList->setObjectName(QStringLiteral("ColList"));
    ColList->setAccessibleName(QStringLiteral("Pictures"));
    // The view is the model's parent, so the model is deleted along with the list.
    listModel = new CropListModel(ListData, ColList);
    // Must come before the column settings below, because the header has no columns to hide or
    // size until a model is set. Setting a model also gives the view a new selection model, so
    // doing it again after connectControls() would lose the connection made there.
    ColList->setModel(listModel);
    ColList->setColumnHidden(1, true);
    ColList->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With whole rows selected one at a time, the selected indexes all share one row. The
    // selection handler in connectControls() relies on this when it looks at just the first index.
    ColList->setSelectionMode(QAbstractItemView::SingleSelection);
    ColList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ColList->verticalHeader()->hide();
    // Column 0 is set to 40 pixels below, and the last visible column takes what is left of the
    // list's width, which stays between 180 and 240.
    ColList->horizontalHeader()->setStretchLastSection(true);
    ColList->setColumnWidth(0, 40);
    ColList->setMinimumWidth(180);
    ColList->setMaximumWidth(240);
    row->addWidget(ColList);

    Modified_image = new MSSScaledImage(Crop_Screen_Box);
    Modified_image->setObjectName(QStringLiteral("Modified_image"));
    Modified_image->setAccessibleName(QStringLiteral("Picture"));
    Modified_image->setFixedSize(kViewWidth, kViewHeight);
    // A child widget does not paint its palette's Window colour by default, so the grey set below
    // would not show without this.
    Modified_image->setAutoFillBackground(true);
    // This is a copy, so the changed colour takes effect when setPalette() hands it back.
    QPalette shade = Modified_image->palette();
    shade.setColor(QPalette::Window, QColor(236, 236, 236));
    Modified_image->setPalette(shade);
    canvas = new MSSCanvas;
    canvas->setObjectName(QStringLiteral("crop_canvas"));
    canvas->setAccessibleName(QStringLiteral("Selection"));
    canvasController = MSSCanvasController::canvasControllerForCanvas(canvas, Modified_image);
    row->addWidget(Modified_image);

    auto* side = new QVBoxLayout;
    Croping_option_Box = new QGroupBox(QStringLiteral("Cropping"), Crop_Screen_Box);
    Croping_option_Box->setObjectName(QStringLiteral("Croping_option_Box"));
    auto* options = new QVBoxLayout(Croping_option_Box);
    cropping_option_matrix = matrix({QStringLiteral("Crop by selection"), QStringLiteral("Resize to a size"),
                                     QStringLiteral("Crop by face")},
                                    "cropping_option_matrix", Croping_option_Box);
    options->addWidget(cropping_option_matrix);
    cropping_wid_size = new QWidget(Croping_option_Box);
    cropping_wid_size->setObjectName(QStringLiteral("cropping_wid_size"));
    auto* size = new QFormLayout(cropping_wid_size);
    size->setContentsMargins(0, 0, 0, 0);
    // The lower limit of 1 keeps zero out of the width and height steppers, whereas the face
    // margin below may be 0.
    width_Stepper = numberRow(size, QStringLiteral("Width"), "width_Text", "width_Stepper", &width_Text, 1, 10000);
    height_Stepper =
        numberRow(size, QStringLiteral("Height"), "height_Text", "height_Stepper", &height_Text, 1, 10000);
    aspect_ratio_chk = new QCheckBox(QStringLiteral("Keep aspect ratio"), cropping_wid_size);
    aspect_ratio_chk->setObjectName(QStringLiteral("aspect_ratio_chk"));
    aspect_ratio_chk->setAccessibleName(aspect_ratio_chk->text());
    size->addRow(aspect_ratio_chk);
    options->addWidget(cropping_wid_size);
    auto* margin = new QFormLayout;
    Face_Size_Stepper = numberRow(margin, QStringLiteral("Face margin"), "Face_Size_Text", "Face_Size_Stepper",
                                  &Face_Size_Text, 0, 200);
    // Set before connectControls() runs, so this starting value does not call
    // Extend_Face_Size_Changed().
    Face_Size_Stepper->setValue(20);
    options->addLayout(margin);
    side->addWidget(Croping_option_Box);
    side->addStretch(1);
    auto* pictureButtons = new QHBoxLayout;
    Image_reset_Btn = button(QStringLiteral("Reset"), "Image_reset_Btn", Crop_Screen_Box);
    Help_Btn = button(QStringLiteral("Help"), "Help_Btn", Crop_Screen_Box);
    pictureButtons->addWidget(Image_reset_Btn);
    pictureButtons->addWidget(Help_Btn);
    side->addLayout(pictureButtons);
    Used_Option = new QLabel(Crop_Screen_Box);
    Used_Option->setObjectName(QStringLiteral("Used_Option"));
    // An explicit hide() survives the showing of the parent, so the label stays out of sight when
    // the window opens, until something shows it.
    Used_Option->hide();
    side->addWidget(Used_Option);
    row->addLayout(side);
    return Crop_Screen_Box;
}

// Puts two sets of buttons on one bar: those inside button_box, which can be shown or hidden
// together, and the two direct buttons beside it, which have handlers of their own.
QWidget* Cropping_Tool::buildButtons() {
    auto* bar = new QWidget(window);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    button_box = new QWidget(bar);
    button_box->setObjectName(QStringLiteral("button_box"));
    auto* tool = new QHBoxLayout(button_box);
    tool->setContentsMargins(0, 0, 0, 0);
    Open_Folder_Btn = button(QStringLiteral("Open Folder"), "Open_Folder_Btn", button_box);
    Cancel_Btn = button(QStringLiteral("Close"), "Cancel_Btn", button_box);
    Back_Btn = button(QStringLiteral("Back"), "Back_Btn", button_box);
    Next_Btn = button(QStringLiteral("Next"), "Next_Btn", button_box);
    crop_all_btn = button(QStringLiteral("Crop All"), "crop_all_btn", button_box);
    crop_btn = button(QStringLiteral("Crop"), "crop_btn", button_box);
    tool->addWidget(Open_Folder_Btn);
    // The stretch keeps Open Folder at the left edge and pushes the buttons added after it to the
    // right.
    tool->addStretch(1);
    for (QPushButton* b : {Cancel_Btn, Back_Btn, Next_Btn, crop_all_btn, crop_btn})
        tool->addWidget(b);
    row->addWidget(button_box, 1);
    Close_direct_Btn = button(QStringLiteral("Close"), "Close_direct_Btn", bar);
    Crop_direct_Btn = button(QStringLiteral("Crop"), "Crop_direct_Btn", bar);
    row->addWidget(Close_direct_Btn);
    row->addWidget(Crop_direct_Btn);
    return bar;
}

void Cropping_Tool::connectControls() {
    // The window is the context object of the connections made here. They end when it is
    // destroyed, so no lambda holding this is called through them afterwards.
    QDialog* w = window;
    auto onClick = [w](QAbstractButton* b, auto&& f) { QObject::connect(b, &QAbstractButton::clicked, w, f); };
    onClick(Next_Btn, [this] { OK_Btn_Clicked(); });
    onClick(Back_Btn, [this] { Back_Btn_Clicked(); });
    onClick(Cancel_Btn, [this] { Cancel_Btn_Clicked(); });
    onClick(crop_btn, [this] { Crop_Single_Image_Clicked(); });
    onClick(crop_all_btn, [this] { Crop_All_Clicked(); });
    onClick(Crop_direct_Btn, [this] { Crop_Direct_Image_Clicked(); });
    onClick(Close_direct_Btn, [this] { Close_Direct_Image_Clicked(); });
    onClick(Open_Folder_Btn, [this] { Open_Output_Folder_Clicked(); });
    onClick(File_Browse_Btn, [this] { File_Browse_Clicked(); });
    onClick(Folder_Browse_Btn, [this] { Folder_Browse_Clicked(); });
    onClick(Output_Browse_Btn, [this] { Output_Browse_Clicked(); });
    onClick(Image_reset_Btn, [this] { Image_reset_Button(); });
    onClick(Help_Btn, [this] { HelpPressed(); });
    // The choices act on becoming chosen, however they are chosen.
    for (int i = 0; i < input_option_matrix->rowCount(); ++i)
        tw::onStateChange(input_option_matrix->row(i), w, [this] { input_option_CellClick(); });
    // Every row of a matrix calls the same handler and passes no row number, so the handler has to
    // find out from the matrix itself which choice is set.
    for (int i = 0; i < output_option_matrix->rowCount(); ++i)
        tw::onStateChange(output_option_matrix->row(i), w, [this] { output_option_CellClick(); });
    for (int i = 0; i < cropping_option_matrix->rowCount(); ++i)
        tw::onStateChange(cropping_option_matrix->row(i), w, [this] { cropping_option_CellClick(); });
    for (int i = 0; i < batch_matrix->rowCount(); ++i)
        tw::onStateChange(batch_matrix->row(i), w, [this] { batch_matrix_CellClick(); });
    // Reacts to any change of selection, whether by mouse, by keyboard or from code, so selecting
    // a row in code also loads its picture.
    QObject::connect(ColList->selectionModel(), &QItemSelectionModel::selectionChanged, w, [this] {
        const QModelIndexList chosen = ColList->selectionModel()->selectedIndexes();
        // Clearing the selection also arrives here. Returning early leaves Crop_Input_Path and the
        // picture on view as they were.
        if (chosen.isEmpty())
            return;
        // Rows count from 0, so choosing the third picture asks Get_Item_Text() for row 2.
        const int row = chosen.front().row();
        Crop_Input_Path = Get_Item_Text(row);
        Load_Image_File(Crop_Input_Path);
    });
    // Ties a stepper and its text field to one handler, which receives the control that changed
    // and can take the number from that side.
    auto pair = [this, w](tw::Stepper* stepper, QLineEdit* text, void (Cropping_Tool::*changed)(QObject*)) {
        // valueChanged also fires when code sets a different value, so a handler that updates a
        // stepper causes a further call with that stepper as sender. Setting the value it already
        // has emits nothing, which ends such a chain.
        QObject::connect(stepper, &QSpinBox::valueChanged, w, [this, stepper, changed] { (this->*changed)(stepper); });
        // editingFinished comes on Return or when the field loses focus, not on each keystroke.
        // Typing 640 therefore gives one call with the full number, not calls for 6 and 64 on the
        // way.
        QObject::connect(text, &QLineEdit::editingFinished, w, [this, text, changed] { (this->*changed)(text); });
    };
    pair(width_Stepper, width_Text, &Cropping_Tool::Width_Changed);
    pair(height_Stepper, height_Text, &Cropping_Tool::Height_Changed);
    pair(Face_Size_Stepper, Face_Size_Text, &Cropping_Tool::Extend_Face_Size_Changed);
}
