// The crop tool's openings, its two screens and the controls around the picture.
#include "imagetools/Cropping_Tool.h"

#include "canvas/TypedNumber.h"
#include "datasources/SeriesStore.h"
#include "imagetools/CropListModel.h"
#include "imagetools/MSSCanvas.h"
#include "imagetools/MSSCanvasController.h"
#include "imagetools/MSSScaledImage.h"
#include "imagetools/ModalOnCaller.h"
#include "model/Alerts.h"
#include "model/FileHelpers.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/MainWindowServices.h"
#include "model/StringHelpers.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/FileChooser.h"
#include "platform/ModalRunner.h"
#include "platform/PicturePreview.h"
#include "platform/Workspace.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QHash>
#include <QTableView>
#include <QUrl>
#include <exception>

namespace {
// In canvas points with y upwards, so it starts near the lower-left corner. It is used whenever
// the canvas has no selector to show.
const tw::Rect kFirstSelection(10, 10, 100, 100);

// The suffix is lower-cased before the lookup, so "A.JPG" is found as "jpg". A folder whose name
// ends like a picture's is refused.
bool isAcceptedPicture(const QFileInfo& file) {
    return file.exists() && !file.isDir() && Allowd_Image_fileTypes_List().contains(file.suffix().toLower());
}

template <typename Step>
bool guarded(Step&& step) {
    // True means only that the step did not throw: a step that returns early counts as done.
    // Callers that need to know more carry their own flag, as the direct openings do with `ready`.
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
        return false;
    }
}
} // namespace

// ---- Openings ------------------------------------------------------------------------------

void Cropping_Tool::resetForOpening(int mode) {
    // The window and its controls are reused, so every opening starts by undoing the last one.
    // Mode 0 is the ordinary tool, 1 the crop of one given picture, 2 the crop of a given series;
    // crop_direct keeps it for the later steps, which branch on it.
    crop_num = 0;
    crop_direct = mode;
    if (mode != 1)
        Crop_Direct_Path.clear();
    Crop_Rect = tw::Rect();
    output_custom_name->setText(QStringLiteral("Untitled"));
    Next_Btn->setEnabled(true);
    Back_Btn->setEnabled(false);
    ListData.clear();
    // The table model only refers to ListData, so it has to be told each time the rows change.
    redrawList();
    if (mode == 1)
        ColList->hide();
    else if (mode == 2)
        ColList->show();
    output_format_combo->setCurrentIndex(0);
    // Load_for_Next_Screen reads its kind of input from this row, so the direct modes pick it here
    // on the user's behalf: row 0 for one picture, row 2 for a series.
    input_option_matrix->selectRow(mode == 2 ? 2 : 0);
    output_option_matrix->selectRow(0);
    cropping_option_matrix->selectRow(0);
    if (mode != 1)
        batch_matrix->selectRow(0);
    // With no selector left, the next picture cropped by selection starts from kFirstSelection and
    // not from a frame of the previous opening.
    canvasController->removeAllSelectorsFromCanvas();
    file_path->clear();
    folder_path->clear();
    output_path->clear();
    User_Picture = tw::Picture();
    Modified_image->setImage(tw::Picture());
    Modified_image->setFileURL(QUrl());
    SetObjEnabled(File_Box, true);
    SetObjEnabled(Folder_Box, false);
    SetObjEnabled(Camera_Box, false);
    setFaceMarginEnabled(false);
    Set_Default_Cropping_Option();
    SetObjEnabled(output_custom_name, false);
    if (mode != 1)
        refillSeriesCombo();
    // The ordinary tool begins on the main screen. The direct modes already have their input, so
    // they go straight to the crop screen and get their own crop and close buttons in place of the
    // usual ones.
    Main_Screen_Box->setVisible(mode == 0);
    Crop_Screen_Box->setVisible(mode != 0);
    button_box->setVisible(mode == 0);
    crop_btn->setVisible(mode == 0);
    Open_Folder_Btn->setVisible(mode == 0);
    if (mode != 1)
        crop_all_btn->setVisible(mode == 0);
    Crop_direct_Btn->setVisible(mode != 0);
    Close_direct_Btn->setVisible(mode != 0);
}

// Asked for again while it is open (its own toolbar item, a picture's crop command behind it):
// the open tool comes to the front with what the user has done in it.
bool Cropping_Tool::raiseIfOpen() {
    // The window is tested first, as it is dereferenced for the second check.
    return window && tw::raiseIfRunningModal(*window);
}

int Cropping_Tool::Open_Wnd(QWidget* parent) {
    if (raiseIfOpen())
        return 0;
    if (!guarded([&] { resetForOpening(0); }))
        return 0;
    return runWindow(parent);
}

int Cropping_Tool::Open_Wnd_Direct_To_Crop(const QString& path, QWidget* parent) {
    if (raiseIfOpen())
        return 0;
    // Load_for_Next_Screen answers false when it has nothing to crop, and then the window does not
    // open at all. It catches its own standard exceptions and answers true, so a false from
    // guarded comes from the reset before it.
    bool ready = false;
    if (!guarded([&] {
            resetForOpening(1);
            Crop_Input_Path = path;
            ready = Load_for_Next_Screen();
        }))
        ready = true; // the window still opens on what was prepared
    if (!ready)
        return 0;
    return runWindow(parent);
}

int Cropping_Tool::Open_Wnd_Direct_Crop_Series(const QString& series, QWidget* parent) {
    if (raiseIfOpen())
        return 0;
    bool ready = false;
    if (!guarded([&] {
            resetForOpening(2);
            // A count of 1 is the placeholder alone. Series start at row 1 of the combo, hence
            // index + 1: the third series, index 2 in the array, is row 3. With the placeholder
            // left chosen, no series is read and loading ends with the message for an empty list.
            if (camera_list->count() > 1) {
                const int index = Series_Index_In(Get_datasheet_File_Name_Array(Data_Folder_Path), series);
                camera_list->setCurrentIndex(index + 1);
            }
            ready = Load_for_Next_Screen();
        }))
        ready = true;
    if (!ready)
        return 0;
    return runWindow(parent);
}

int Cropping_Tool::runWindow(QWidget* parent) {
    return Run_Modal_On_Caller(*window, parent);
}

void Cropping_Tool::endRun(int code) {
    // The code tells how the run ended: 1 after a direct crop or a complete direct series was
    // written, 0 when the window is closed or cancelled or the series did not go through.
    if (window)
        window->done(code);
}

void Cropping_Tool::refillSeriesCombo() {
    // The placeholder always goes in first, so row 0 means that no series is chosen, and the
    // checks for a row of at least 1 depend on it. Refilling loses the current choice; a caller
    // that wants to keep it has to read it before and set it again after, as the end of a batch
    // does.
    camera_list->clear();
    camera_list->setEditText(QString());
    camera_list->addItem(combo_first_Select);
    camera_list->addItems(Get_datasheet_File_Name_Array(Data_Folder_Path));
}

// ---- First screen and Next -----------------------------------------------------------------

void Cropping_Tool::OK_Btn_Clicked() {
    // A return in here leaves only the step. Since Load_for_Next_Screen is the last call, any
    // refused field keeps the main screen up with what the user typed.
    guarded([&] {
        croped_file.clear();
        QString input;
        switch (input_option_matrix->selectedRow()) {
        case 0:
            input = Trim_Str(file_path->text());
            if (input.isEmpty()) {
                Show_MessageBox(QStringLiteral("Please select input image file path."));
                return;
            }
            ColList->hide();
            break;
        case 1:
            input = Trim_Str(folder_path->text());
            if (input.isEmpty()) {
                Show_MessageBox(QStringLiteral("Please select input folder path."));
                return;
            }
            ColList->show();
            break;
        default:
            // Row 0 is the placeholder, so its text must not be taken for a series name.
            input = Trim_Str(camera_list->currentIndex() >= 1 ? camera_list->currentText() : QString());
            if (input.isEmpty()) {
                Show_MessageBox(QStringLiteral("Please select batch series."));
                return;
            }
            ColList->show();
            break;
        }
        // For a folder or a series this is not yet a picture: Load_for_Next_Screen replaces it
        // with the path of the first row once the list is filled.
        Crop_Input_Path = input;
        Crop_Output_Path = Trim_Str(output_path->text());
        if (Crop_Output_Path.isEmpty()) {
            Show_MessageBox(QStringLiteral("Please select output folder path."));
            return;
        }
        // A name that cleans to nothing would write a file called ".JPG".
        if (output_option_matrix->selectedRow() == 1 && Cropped_Custom_Name(output_custom_name->text()).isEmpty()) {
            Show_MessageBox(QStringLiteral("Please select output file custom name."));
            return;
        }
        Load_for_Next_Screen();
    });
}

// Prepares the crop screen from the chosen input: fills the list, loads the first picture and only
// then swaps the screens. False means that there is nothing to crop, the series could not be read
// or the user declined, and the crop screen is not to be used. An exception is shown and still
// answers true, so a direct opening goes on with what was prepared.
bool Cropping_Tool::Load_for_Next_Screen() {
    try {
        // A face belongs to one picture. It is forgotten before another is loaded, and
        // Load_Image_File searches again when the face option is chosen.
        Find_Face = false;
        // For one direct picture the options stay hidden, so the crop is by selection, the row
        // resetForOpening chose.
        Croping_option_Box->setVisible(crop_direct != 1);
        const int input = input_option_matrix->selectedRow();
        const bool series = input != 0 && input != 1;
        // A single file shows this button only in the ordinary tool; in direct mode it stays
        // hidden as the reset left it. A folder offers both buttons, one for the picture on
        // display and one for the whole list, while a series can only be cropped as a whole.
        if (input != 0)
            crop_btn->setVisible(input == 1);
        else if (crop_direct == 0)
            crop_btn->show();
        crop_all_btn->setVisible(input == 1 || (series && crop_direct == 0));
        if (input == 0)
            Used_Option->setText(QStringLiteral("Crop Single File"));
        else if (input == 1)
            Used_Option->setText(QStringLiteral("Crop Files in Folder"));
        else
            Used_Option->setText(QStringLiteral("Crop Images of Batch Series"));
        if (!series)
            Modified_image->show();

        if (input == 0) {
            ListData.clear();
            Create_List(Crop_Input_Path);
            redrawList();
            Load_Image_File(Crop_Input_Path);
        } else if (input == 1) {
            // A folder starts its output numbers again. For a file or a series the count runs on
            // through Back and Next until the tool is opened anew, so a second crop of "a" becomes
            // "a_1".
            crop_num = 0;
            ListData.clear();
            const QString folder = folder_path->text();
            for (const QString& name : Get_Files_Array_At_Path(folder, false)) {
                const QString path = QDir(folder).filePath(name);
                if (isAcceptedPicture(QFileInfo(path)))
                    Create_List(path);
            }
            redrawList();
            if (ListData.isEmpty()) {
                // Going back comes before the message, so the main screen, where the input can be
                // changed, already stands behind it.
                Back_Btn_Clicked();
                Show_MessageBox(QStringLiteral("The selected folder does not contains any image with supported extension."));
                return false;
            }
            Crop_Input_Path = Get_Item_Text(0);
            Load_Image_File(Crop_Input_Path);
        } else {
            ListData.clear();
            redrawList();
            // A false answer has already shown its reason, so no second message follows. With the
            // placeholder chosen nothing is read, and the empty list below reports it.
            if (camera_list->currentIndex() >= 1 && !Load_file_Func(camera_list->currentText())) {
                Back_Btn_Clicked();
                return false;
            }
            if (ListData.isEmpty()) {
                Back_Btn_Clicked();
                Show_MessageBox(QStringLiteral("The selected series does not contains any image with supported extension."));
                return false;
            }
            // The direct series crop asks its own question when its crop button is pressed. A No
            // here returns before the screens are swapped, so the main screen stays, although the
            // list is already filled.
            if (crop_direct == 0) {
                const QString question =
                    batch_matrix->selectedRow() == 0
                        ? QStringLiteral("This action will create new batch series with all new cropped images.\nAre you sure you want to continue?")
                        : QStringLiteral("This action will replace selected batch series items with all new cropped images.\nAre you sure you want to continue?");
                if (!Show_YES_NO_MessageBox(question))
                    return false;
            }
            Crop_Input_Path = Get_Item_Text(0);
            Load_Image_File(Crop_Input_Path);
        }

        // Reached only once a list and its first picture were handled, so Next and Back change
        // state together with the screens.
        Next_Btn->setEnabled(false);
        Back_Btn->setEnabled(true);
        Main_Screen_Box->hide();
        Crop_Screen_Box->show();
        if (cropping_option_matrix->selectedRow() == CropBySelection)
            showSelections();
        return true;
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
        return true;
    }
}

void Cropping_Tool::Back_Btn_Clicked() {
    Next_Btn->setEnabled(true);
    Back_Btn->setEnabled(false);
    // Showing a screen lays the window out at once: the one going is hidden first, or the window
    // grows to hold both, taller than a small screen.
    Crop_Screen_Box->hide();
    Main_Screen_Box->show();
    // Hidden, not removed: the frame is kept, and showSelections brings it back on the next visit
    // to the crop screen.
    if (MSSSelector* current = canvasController->currentSelector())
        current->Set_selector_show_or_not(false);
}

// Appends the series' accepted pictures to ListData, which the caller has emptied. Only a read
// failure answers false. A series without values answers true with no rows, and an exception is
// logged and keeps the rows gathered so far, so the caller must still check for an empty list.
bool Cropping_Tool::Load_file_Func(const QString& series) {
    try {
        const SeriesRead read = Read_Series_Checked(Data_Folder_Path, series);
        if (!read.failure.isEmpty()) {
            Show_MessageBox(read.failure);
            return false;
        }
        if (!read.values)
            return true;
        // A series may name one picture many times: each file is looked at once.
        QHash<QString, bool> accepted;
        for (const QString& line : *read.values) {
            // Only the file check is shared. A picture named five times is looked up on disk once
            // but still gets five rows, in the order of the series.
            auto known = accepted.find(line);
            if (known == accepted.end())
                known = accepted.insert(line, isAcceptedPicture(QFileInfo(line)));
            if (*known)
                Create_List(line);
        }
        redrawList();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
    return true;
}

// ---- The picture -----------------------------------------------------------------------------

void Cropping_Tool::showSelections() {
    if (!canvasController->hasSelectors() || !canvasController->currentSelector())
        canvasController->addSelectorWithFrame(kFirstSelection);
    // The frame of the last selector in the list wins, the same rule as in takeSelectionFrame, and
    // the current selector takes it over. What the user sees selected is thus what will be
    // cropped.
    tw::Rect last;
    for (const auto& selector : canvasController->selectors()) {
        last = selector->frame();
        selector->Set_selector_show_or_not(true);
    }
    canvasController->markAllSelected(false);
    if (MSSSelector* current = canvasController->currentSelector()) {
        current->Set_Selector_frame(last);
        current->Set_selector_show_or_not(true);
    }
    canvas->update();
}

void Cropping_Tool::Load_Image_File(const QString& path) {
    guarded([&] {
        // A path that is no file empties the view without a message. User_Picture is then null,
        // which the crop commands for a single picture test before they start.
        if (!QFileInfo(path).isFile()) {
            User_Picture = tw::Picture();
            Modified_image->setImage(tw::Picture());
            Modified_image->setFileURL(QUrl());
            return;
        }
        // Not the file icon that stands in elsewhere: cropping it would write the icon under
        // the picture's name.
        User_Picture = tw::previewOfPictureFile(path, Crop_Image_Size);
        // The view and its file are cleared as well, or the previous picture would remain on
        // display while there is none to crop.
        if (User_Picture.isNull()) {
            Modified_image->setImage(tw::Picture());
            Modified_image->setFileURL(QUrl());
            Show_MessageBox(tw::unreadablePictureMessage(path));
            return;
        }
        Modified_image->setFileURL(QUrl::fromLocalFile(path));
        // The picture has to be in the view before the ratio is read below, as the ratio depends
        // on how the view draws it.
        Update_Image_With_Settings();
        // During a batch the face search is left out here, because Crop_Batch_Picture searches
        // each picture itself on the worker.
        const int option = cropping_option_matrix->selectedRow();
        if (option == CropBySelection) {
            if (!canvasController->hasSelectors() || !canvasController->currentSelector())
                canvasController->addSelectorWithFrame(kFirstSelection);
            canvasController->currentSelector()->Set_selector_show_or_not(true);
            const tw::Rect frame = canvasController->currentSelector()->frame();
            const MSSScaledImage::Ratio ratio = originalImageRatio();
            const tw::Size size = User_Picture.size();
            // The frame's lower-left corner in picture pixels: x = 10 at a ratio of 0.5 is pixel
            // 20. Only this corner is tested, so a selection may reach past the upper or right
            // edge and still stay where it is. A ratio of 0 puts the corner at 0 instead of
            // dividing by it.
            const double px = ratio.width > 0 ? frame.x() / ratio.width : 0;
            const double py = ratio.height > 0 ? frame.y() / ratio.height : 0;
            // Lower and left edges count as inside, upper and right ones outside.
            const bool inside = px >= 0 && py >= 0 && px < size.width && py < size.height;
            if (!inside) {
                // The selection keeps its size and moves to the canvas's upper-right corner: 100 x
                // 100 in a canvas of 400 x 300 goes to (300, 200), y running upwards. `frame` is a
                // copy, so it outlives the selectors removed next.
                const tw::Rect area = canvasController->canvasFrame();
                canvasController->removeAllSelectorsFromCanvas();
                canvasController->addSelectorWithFrame(tw::Rect(area.width() - frame.width(),
                                                                area.height() - frame.height(), frame.width(),
                                                                frame.height()));
                canvasController->currentSelector()->Set_selector_show_or_not(true);
            }
            canvas->update();
        } else if (option == CropByFace && !batchRunning()) {
            // Each picture shown is searched for its own face.
            Find_Face_Function_In_Image();
        }
    });
}

void Cropping_Tool::Update_Image_With_Settings() {
    Modified_image->setImage(User_Picture);
}

MSSScaledImage::Ratio Cropping_Tool::originalImageRatio() const {
    // A failure becomes a ratio of 0, which Crop_Region_Of_Selection turns into an empty region,
    // so a crop by selection yields no picture.
    try {
        return Modified_image->originalImageRatio();
    } catch (const std::exception& e) {
        Show_MessageBox(QString::fromUtf8(e.what()));
        return {0, 0};
    }
}

void Cropping_Tool::Image_reset_Button() {
    if (!Show_YES_NO_MessageBox(QStringLiteral("Are you sure you want to continue?")))
        return;
    Main_Window_Or_Defaults().Reset_Image_Editing_Controls();
    Update_Image_With_Settings();
}

void Cropping_Tool::HelpPressed() {
    Open_Help_File();
}

// ---- The picture list --------------------------------------------------------------------------

void Cropping_Tool::Create_List(const QString& path) {
    const QString trimmed = Trim_Str(path);
    if (trimmed.isEmpty())
        return;
    // The number is taken before the row is added, so rows count from 1 in the order they arrive.
    // Only ListData changes here; the table follows at the next redrawList, which lets callers add
    // many rows and reset the table once.
    ListData.append(CropListRow{QString::number(ListData.size() + 1), trimmed, QFileInfo(trimmed).fileName()});
}

QString Cropping_Tool::Get_Item_Text(int row) const {
    // An index outside the list is logged and answered with an empty path, which callers would
    // load as a missing file.
    if (row < 0 || row >= ListData.size()) {
        Show_NSLog_Message(QStringLiteral("No picture in row %1 of the list").arg(row));
        return {};
    }
    return ListData.at(row).Image_Path;
}

void Cropping_Tool::Mark_List_New_Selection(int row) {
    if (row < 0 || row >= listModel->rowCount())
        return;
    // Clearing first makes the next call a real change even for the row already selected, so the
    // selection model reports it again.
    ColList->clearSelection();
    ColList->selectRow(row);
    ColList->scrollTo(listModel->index(row, 0));
}

void Cropping_Tool::redrawList() {
    // Reloading resets the model and drops the selection. The selection model's signals are
    // blocked until this function returns, so nothing connected to them acts on a list still being
    // rebuilt.
    const QSignalBlocker quiet(ColList->selectionModel());
    listModel->Reload();
}

// ---- Options, browsing and sizes -----------------------------------------------------------------

void Cropping_Tool::input_option_CellClick() {
    const int row = input_option_matrix->selectedRow();
    SetObjEnabled(File_Box, row == 0);
    SetObjEnabled(Folder_Box, row == 1);
    // Whatever is neither a file nor a folder counts as a series, the same split
    // Load_for_Next_Screen makes.
    SetObjEnabled(Camera_Box, row != 0 && row != 1);
}

void Cropping_Tool::output_option_CellClick() {
    // Mirrors Cropped_File_Name, where row 0 takes the input picture's name and any other row the
    // typed one.
    SetObjEnabled(output_custom_name, output_option_matrix->selectedRow() != 0);
}

void Cropping_Tool::setFaceMarginEnabled(bool enabled) {
    SetObjEnabled(Face_Size_Text, enabled);
    SetObjEnabled(Face_Size_Stepper, enabled);
}

void Cropping_Tool::cropping_option_CellClick() {
    guarded([&] {
        // The view gets the whole picture back first, then the controls of the chosen option are
        // enabled and those of the other two disabled.
        Update_Image_With_Settings();
        const int row = cropping_option_matrix->selectedRow();
        if (row == CropBySelection) {
            showSelections();
            SetObjEnabled(cropping_wid_size, false);
            setFaceMarginEnabled(false);
        } else if (row == CropByFace) {
            SetObjEnabled(cropping_wid_size, false);
            setFaceMarginEnabled(true);
            // The search runs each time the option is chosen and sets Find_Face, without which the
            // single crop refuses to start.
            Find_Face_Function_In_Image();
        } else {
            // A resize uses no selection, so the selectors are hidden and unmarked but kept;
            // choosing the selection option shows them again where they were.
            for (const auto& selector : canvasController->selectors())
                selector->Set_selector_show_or_not(false);
            canvasController->markAllUnselected(false);
            if (MSSSelector* current = canvasController->currentSelector())
                current->Set_selector_show_or_not(false);
            setFaceMarginEnabled(false);
            SetObjEnabled(cropping_wid_size, true);
        }
        canvas->update();
        Modified_image->update();
    });
}

void Cropping_Tool::Set_Default_Cropping_Option() {
    cropping_option_matrix->selectRow(0);
    SetObjEnabled(cropping_wid_size, false);
    aspect_ratio_chk->setChecked(false);
    // cropSettings reads the steppers, not the texts, so both are set to the same 50 and the user
    // sees the size that will be used.
    for (tw::Stepper* stepper : {width_Stepper, height_Stepper})
        stepper->setValue(50);
    width_Text->setText(QStringLiteral("50"));
    height_Text->setText(QStringLiteral("50"));
}

void Cropping_Tool::File_Browse_Clicked() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Input file");
    request.extensions = Allowd_Image_fileTypes_List();
    const QString chosen = tw::runFileChooser(request);
    // An empty answer means nothing was chosen, and the path already in the field stays.
    if (!chosen.isEmpty())
        file_path->setText(chosen);
}

void Cropping_Tool::Folder_Browse_Clicked() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Folder;
    request.title = QStringLiteral("Input folder");
    const QString chosen = tw::runFileChooser(request);
    if (!chosen.isEmpty())
        folder_path->setText(chosen);
}

void Cropping_Tool::Output_Browse_Clicked() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Folder;
    request.title = QStringLiteral("Output folder");
    const QString chosen = tw::runFileChooser(request);
    if (!chosen.isEmpty())
        output_path->setText(chosen);
}

void Cropping_Tool::Open_Output_Folder_Clicked() {
    // With no folder chosen there is nothing to show.
    const QString folder = Trim_Str(output_path->text());
    if (!folder.isEmpty())
        tw::openWithDefaultApplicationOrSay(folder);
}


void Cropping_Tool::Width_Changed(QObject* sender) {
    Keep_Whole_Pair(sender, width_Stepper, width_Text, QStringLiteral("px"));
}

void Cropping_Tool::Height_Changed(QObject* sender) {
    Keep_Whole_Pair(sender, height_Stepper, height_Text, QStringLiteral("px"));
}

void Cropping_Tool::Extend_Face_Size_Changed(QObject* sender) {
    // The pair is brought into line first; the selection is redrawn only if that succeeded and
    // there is a face. Face_Rect_Draw_Function starts from the stored Find_Face_Rect, so margins
    // do not add up: going from 20 to 30 percent grows the face by 30, not by 30 on top of 20.
    if (Keep_Whole_Pair(sender, Face_Size_Stepper, Face_Size_Text, QStringLiteral("%")) && Find_Face)
        Face_Rect_Draw_Function();
}

// ---- Direct modes --------------------------------------------------------------------------------

void Cropping_Tool::Crop_Direct_Image_Clicked() {
    guarded([&] {
        // Flags left over from an earlier crop are cleared before anything is written, as the
        // other crop commands do; a stop flag still set would otherwise carry over into this run.
        Msg_Apply_All_Chk = 0;
        Msg_Apply_All_Chk_for_in_use = 0;
        Stop_Processing_Now = 0;
        replace_keep_file_flag = 0;
        if (cropping_option_matrix->selectedRow() == CropBySelection && !takeSelectionFrame()) {
            Show_MessageBox(QStringLiteral("Please select area to crop."));
            return;
        }
        if (crop_direct == 1) {
            if (User_Picture.isNull()) {
                Show_MessageBox(QStringLiteral("There is no image to crop."));
                return;
            }
            Crop_Output_Path = Cropped_Img_Path;
            if (!Create_Folder_Or_Say(Crop_Output_Path))
                return;
            // Set before the crop, because in direct mode Crop_Image_Function writes to
            // Crop_Direct_Path and ignores the naming options.
            Crop_Direct_Path = Direct_Crop_Path(Cropped_Img_Path, Crop_Input_Path);
            const QString written = Crop_Image_Function(QStringLiteral("S"));
            // Empty covers a missing face, an empty selection and a failed write alike. The path
            // is cleared, so it does not name a file that was not written, and the window stays
            // open for another try.
            if (written.isEmpty()) {
                Crop_Direct_Path.clear();
                return;
            }
            Crop_Direct_Path = written;
            endRun(1);
        } else if (crop_direct == 2) {
            const QString question =
                cropping_option_matrix->selectedRow() == CropToSize
                    ? QStringLiteral("This action will create new batch series with all new 'Resized Images'.\n\nAre you sure you want to continue?")
                    : QStringLiteral("This action will create new batch series with all new 'Cropped Images'.\n\nAre you sure you want to continue?");
            if (!Show_YES_NO_MessageBox(question))
                return;
            replace_keep_file_flag = 0;
            // startBatch appends the new series' name to this path, so it is set afresh each time;
            // otherwise a second attempt would nest its folder inside the first one's.
            Crop_Output_Path = Cropped_Img_Path;
            // The window is not closed here: the batch's finishing step calls endRun, with 1 only
            // if the series was written completely.
            startBatch();
        }
    });
}

void Cropping_Tool::Close_Direct_Image_Clicked() {
    endRun(0);
}

void Cropping_Tool::Cancel_Btn_Clicked() {
    endRun(0);
}
