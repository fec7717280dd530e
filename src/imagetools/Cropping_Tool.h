#pragma once
// The crop tool: one modal window that crops a picture by a rectangle drawn on it, resizes it to
// a given size or crops it to the face it shows, for one picture file, every picture of a folder
// or every picture of a series, and writes the results as picture files (and, for a series, a new
// or replaced series of them). Opened as the full tool on its first screen, or directly on a
// picture object's file or series (the picture panel's crop command), where it answers 1 with the
// new file or series.
#include "imagetools/CropBatch.h"
#include "progress/ProgressCounters.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>

class MSSCanvas;
class MSSCanvasController;
class MSSScaledImage;
class ProgressOwner;
class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class CropListModel;
class QWidget;
namespace tw {
class RadioMatrix;
class Stepper;
} // namespace tw

// A row of the picture list.
struct CropListRow {
    QString SNO;
    QString Image_Path;
    QString IMG_NAME;
};

class Cropping_Tool {
  public:
    static Cropping_Tool& defaultInstance();

    QPointer<QDialog> window;
    // The picture on display: the file's preview, at most 800 pixels on its longer side.
    tw::Picture User_Picture;
    MSSScaledImage* Modified_image = nullptr;
    QComboBox* camera_list = nullptr;
    MSSCanvas* canvas = nullptr;
    std::unique_ptr<MSSCanvasController> canvasController;
    bool Find_Face = false;
    tw::Rect Find_Face_Rect;
    tw::RadioMatrix* input_option_matrix = nullptr;
    tw::RadioMatrix* output_option_matrix = nullptr;
    tw::RadioMatrix* cropping_option_matrix = nullptr;
    tw::RadioMatrix* batch_matrix = nullptr;
    QWidget* File_Box = nullptr;
    QWidget* Folder_Box = nullptr;
    QWidget* Camera_Box = nullptr;
    QLineEdit* file_path = nullptr;
    QLineEdit* folder_path = nullptr;
    QLineEdit* output_path = nullptr;
    QLineEdit* output_custom_name = nullptr;
    QComboBox* output_format_combo = nullptr;
    QWidget* Main_Screen_Box = nullptr;
    QWidget* Crop_Screen_Box = nullptr;
    QWidget* Croping_option_Box = nullptr;
    QWidget* cropping_wid_size = nullptr;
    QString Crop_Input_Path;
    QString Crop_Output_Path;
    QString Crop_Direct_Path;
    QString Crop_Direct_Series;
    QPushButton* Back_Btn = nullptr;
    QPushButton* Next_Btn = nullptr;
    QLabel* Used_Option = nullptr;
    QList<CropListRow> ListData;
    QTableView* ColList = nullptr;
    CropListModel* listModel = nullptr;
    int crop_num = 0;
    tw::Rect Crop_Rect;
    QPushButton* crop_btn = nullptr;
    QPushButton* crop_all_btn = nullptr;
    tw::Stepper* width_Stepper = nullptr;
    QLineEdit* width_Text = nullptr;
    tw::Stepper* height_Stepper = nullptr;
    QLineEdit* height_Text = nullptr;
    QCheckBox* aspect_ratio_chk = nullptr;
    tw::Stepper* Face_Size_Stepper = nullptr;
    QLineEdit* Face_Size_Text = nullptr;
    // 0 the full tool, 1 a picture object's file, 2 a picture object's series.
    int crop_direct = 0;
    QPushButton* Open_Folder_Btn = nullptr;
    QWidget* button_box = nullptr;
    QPushButton* Cancel_Btn = nullptr;
    QPushButton* Crop_direct_Btn = nullptr;
    QPushButton* Close_direct_Btn = nullptr;
    QPushButton* File_Browse_Btn = nullptr;
    QPushButton* Folder_Browse_Btn = nullptr;
    QPushButton* Output_Browse_Btn = nullptr;
    QPushButton* Image_reset_Btn = nullptr;
    QPushButton* Help_Btn = nullptr;
    // The file the last crop wrote.
    QString croped_file;
    // The batch's counters and the progress panel over the tool.
    ProgressCounters counters;
    std::unique_ptr<ProgressOwner> progress;

    // The openings: each resets the window, runs it modally on `parent` and answers the run's
    // code (1 done, 0 closed). While the tool is open they only bring it to the front (0).
    int Open_Wnd(QWidget* parent = nullptr);
    int Open_Wnd_Direct_To_Crop(const QString& path, QWidget* parent = nullptr);
    int Open_Wnd_Direct_Crop_Series(const QString& series, QWidget* parent = nullptr);

    // The screens.
    void OK_Btn_Clicked();
    bool Load_for_Next_Screen();
    void Back_Btn_Clicked();
    void Load_Image_File(const QString& path);
    MSSScaledImage::Ratio originalImageRatio() const;
    // False, with the reason shown, when the series is there but cannot be read.
    bool Load_file_Func(const QString& series);
    void Set_Default_Cropping_Option();
    void Update_Image_With_Settings();
    void Image_reset_Button();
    void HelpPressed();
    void Crop_Direct_Image_Clicked();
    void Close_Direct_Image_Clicked();
    void Cancel_Btn_Clicked();

    // The picture list.
    void Create_List(const QString& path);
    QString Get_Item_Text(int row) const;
    void Mark_List_New_Selection(int row);

    // The option buttons, browse buttons and size fields.
    void input_option_CellClick();
    void output_option_CellClick();
    void cropping_option_CellClick();
    void batch_matrix_CellClick() {}
    void File_Browse_Clicked();
    void Folder_Browse_Clicked();
    void Output_Browse_Clicked();
    void Open_Output_Folder_Clicked();
    void Width_Changed(QObject* sender);
    void Height_Changed(QObject* sender);
    void Extend_Face_Size_Changed(QObject* sender);

    // The crops.
    // Crops the picture on display by the chosen option and writes it; the path written, or
    // empty when nothing was. A crop that could not be written is told, with its reason.
    QString Crop_Image_Function(const QString& tag);
    void Crop_Single_Image_Clicked();
    void Crop_All_Clicked();
    void Find_Face_Function_In_Image();
    void Face_Rect_Draw_Function();
    // Whether a batch is running (the window does not close meanwhile).
    bool batchRunning() const { return batchRunning_.load(); }

  private:
    Cropping_Tool();
    Cropping_Tool(const Cropping_Tool&) = delete;
    Cropping_Tool& operator=(const Cropping_Tool&) = delete;
    ~Cropping_Tool();
    static void destroyDefaultInstance();

    void build();
    QWidget* buildFirstScreen();
    QWidget* buildCropScreen();
    QWidget* buildButtons();
    void connectControls();
    // Steps every opening shares, and the modal run that ends it.
    bool raiseIfOpen();
    void resetForOpening(int mode);
    int runWindow(QWidget* parent);
    void endRun(int code);
    void refillSeriesCombo();
    void redrawList();
    // The selection made ready for a crop by the selection: one at 10, 10, 100 x 100 when there is
    // none, every one drawn and chosen.
    void showSelections();
    // The current selection's frame, or none.
    bool takeSelectionFrame();
    CropSettings cropSettings() const;
    CropNaming cropNaming() const;
    void setFaceMarginEnabled(bool enabled);
    // The batch (the worker's body and its ends).
    void startBatch();

    std::atomic<bool> batchRunning_{false};
};
