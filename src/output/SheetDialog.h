#pragma once
// What the print window and the PDF export window share: the labels on the paper (size, rows,
// columns, gaps, the alignment buttons, auto-centre), the paper's margins, the record total and
// range with the batch and print-quantity boxes, the sheet preview, and the handlers behind them.
// Each window builds its own controls around these pieces and states where it differs through
// the few virtual calls below; the handlers themselves exist once.
#include "datasources/RecordFit.h"
#include "output/SheetControls.h"
#include "output/SheetLayout.h"
#include "platform/ButtonState.h"
#include "platform/Picture.h"

#include <QDialog>
#include <QSizeF>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <set>

class QAbstractSpinBox;
class QCheckBox;
class QDoubleSpinBox;
class QFormLayout;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QVBoxLayout;
class PrintHost;
class ProgressOwner;
class Sample_Preview;
struct FittingInputs;
struct PrinterValues;
struct PrinterValuesInputs;
struct SamplePreviewState;
struct SheetJob;
namespace tw {
class Stepper;
}

class SheetDialog : public QDialog {
    Q_OBJECT
  public:
    ~SheetDialog() override;

    // Totals and range.
    // `Set_Tot_Value`: "TOT" the Total, "TO" the To, "A" both (and From 1 without the batch);
    // without the batch every count may go up to 999999.
    void Set_Tot_Value(int value, int max, const QString& set_for);
    // The end of an edit of the Total, To or From field: a whole number its arrows can hold (1 to
    // the records in use, any count up to 999999 without the batch) is taken, any other text
    // refused with the range while the field shows the number in use.
    bool controlTextDidEndEditing(QLineEdit* field);
    void Print_Qty_Checked();
    void Print_With_Batch_Changed();
    void Verify_Card_Count();
    void All_print_RD_Clicked();
    void Sel_Print_RD_Clicked();
    void Set_Enable_Diable_Range_Box();

    // The labels on the paper: a field or its arrows changed (`sender` is the one that did). False
    // when the field's text was refused.
    bool Row_Changed(QObject* sender);
    bool Col_Changed(QObject* sender);
    bool Horz_Margin_Changed(QObject* sender);
    bool Vert_Margin_Changed(QObject* sender);
    bool Width_Changed(QObject* sender);
    bool Height_Changed(QObject* sender);
    void Auto_Center_Checked();
    void Skip_Inavlid_Checked();
    void Show_Margin_Checked();
    // The gaps, rows and columns remembered before a mode forces one cell without gaps.
    void Capture_Last_Values();
    // One cell, no gaps, their arrows disabled (the caller remembers the values first).
    void Disable_for_fit_or_duplex();
    // The remembered gaps, rows and columns back, their arrows enabled.
    void Normal_Printing_Is_Selected();
    void alignmentClicked(int value);
    // The nine buttons' pictures for `label_align_val`.
    void showAlignment();
    // The fitting pass over the window's fields, its counts written back, the preview redrawn.
    void Check_Max_Cell_Value();
    // The shared page setup's paper and margins into the window.
    void Set_values_From_Printer();
    // The platform's page-layout panel; on OK the paper's values and the fitting pass.
    void Run_Page_Setup();
    void Refresh_Preview();
    // `test_image_view` shows the preview's snapshot.
    void showSnapshot(const QImage& snapshot);

    ProgressOwner& progressOwner() { return *progress_; }

    // The layout and job state the window keeps between its runs.
    SheetLayout layout;
    int Total_Label = 1;
    int Total_Label_Wd_PQ = 1;
    int Total_Label_Real = 1;
    int Print_Start = 0;
    int Print_End = 0;
    bool skip_invalid_barcode = false;
    bool print_wd_pq_opt = false;
    bool Use_Barocde_In_Center = false;
    tw::Picture Barcode_Image;
    float LAST_Side_Mar = 0, LAST_Horz_Mar = 0, LAST_Vert_Mar = 0;
    int LAST_Row = 1, LAST_Column = 1;

    QLabel *l_mar_id = nullptr, *r_mar_id = nullptr, *t_mar_id = nullptr, *b_mar_id = nullptr;
    QPushButton* page_setup_btn = nullptr;
    QGroupBox* card_align_box = nullptr;
    QLineEdit *horz_mar_Text = nullptr, *vert_mar_Text = nullptr, *width_Text = nullptr,
              *height_Text = nullptr;
    QDoubleSpinBox *horz_mar_Stepper = nullptr, *vert_mar_Stepper = nullptr, *width_Stepper = nullptr,
                   *height_Stepper = nullptr;
    QLineEdit *Row_Text = nullptr, *Col_Text = nullptr;
    tw::Stepper *Row_Stepper = nullptr, *Col_Stepper = nullptr;
    QGroupBox* align_Gp_Bx = nullptr;
    std::array<QPushButton*, 9> alignButtons{};
    QCheckBox* Auto_Center_chk_bx = nullptr;
    QCheckBox* Show_Margins = nullptr;
    QCheckBox* skip_inavlid_chk = nullptr;
    QCheckBox* print_qty_chk = nullptr;
    QCheckBox* print_with_batch_chk = nullptr;
    QLabel* barcode_font_name_label = nullptr;
    QLineEdit* barcode_font_name = nullptr;
    QGroupBox* export_range_box = nullptr;
    QRadioButton* All_print_rd = nullptr;
    QRadioButton* Sel_print_rd = nullptr;
    QLabel *tot_label = nullptr, *from_label = nullptr, *to_label = nullptr;
    QLineEdit *Total_Text = nullptr, *from_Text = nullptr, *To_Text = nullptr;
    tw::Stepper *Total_Stepper = nullptr, *from_Stepper = nullptr, *To_Stepper = nullptr;
    Sample_Preview* PrintView = nullptr;
    QScrollArea* Print_sclview = nullptr;
    QLabel* test_image_view = nullptr;

  signals:
    // A job's worker ended (on the GUI thread).
    void jobFinished();

  protected:
    SheetDialog(QWidget* parent, SheetWindow kind, const QString& objectName, const QString& title);

    // The pieces each window lays out, in its own order.
    // The four margin values and the page setup button, rows of `form`.
    void addMarginRows(QFormLayout* form);
    // The alignment area (`card_align_box`) appended to `settings`; its column, for the sheet's
    // boxes and the alignment buttons.
    QVBoxLayout* addAlignmentArea(QVBoxLayout* settings);
    // Label width, height, rows, columns and the two gaps, rows of `form`.
    void addSheetRows(QFormLayout* form);
    void addAlignmentButtons(QVBoxLayout* column);
    // Auto-centre, show margins and skip invalid, made but not laid out.
    void makeOptionBoxes();
    void addSymbologyRow(QVBoxLayout* settings);
    // The batch and print-quantity boxes, the range radios, Total, From and To in a box.
    void addRangeBox(QVBoxLayout* settings, const QString& caption);
    // The sheet preview and its snapshot, a column of `outer`.
    // The settings column, made as a widget, scrolls beside the sheet; its buttons stay below it,
    // in sight whatever the screen's height.
    void addSettingsColumn(QHBoxLayout* outer, QWidget* column, QLayout* buttons);
    void addSheetColumn(QHBoxLayout* outer);
    void connectSheetControls();
    // A box or choice acts on its state however it changes (a click, the keyboard, an
    // assistive client's toggle), except while the window fills its controls itself: opening
    // and a print profile set them in their own order and call what follows.
    template <typename Act> void onState(QAbstractButton* button, Act act) {
        tw::onStateChange(button, this, [this, act] {
            if (!filling_)
                act();
        });
    }
    bool filling_ = false;
    // A field and its arrows: the end of editing and each step call `handler` with the one that
    // changed. Enter on a text the handler refuses (answers false) stays in the field, and a job
    // takes a text whose edit never ended when it starts (Take_Unended_Edits).
    void connectPair(QLineEdit* field, QAbstractSpinBox* stepper,
                     const std::function<bool(QObject*)>& handler);

    template <typename T> static T* named(T* widget, const char* name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    static QDoubleSpinBox* decimalPair(QFormLayout* form, const QString& caption, const char* fieldName,
                                       const char* stepperName, QLineEdit** field);
    static tw::Stepper* wholePair(QFormLayout* form, const QString& caption, const char* fieldName,
                                  const char* stepperName, QLineEdit** field, int maximum = 999);
    static QLabel* valueLabel(QFormLayout* form, const QString& caption, const char* name);

    // Where the windows differ.
    struct WholePair {
        QLineEdit* field;
        QSpinBox* stepper;
    };
    struct DecimalPair {
        QLineEdit* field;
        QDoubleSpinBox* stepper;
        bool twoPlaces;
    };
    struct EditedFields {
        WholePair rows, cols;
        DecimalPair horz, vert, width, height;
    };
    // The fields the layout is edited in: the ones above, unless the window has others in use.
    virtual EditedFields editedFields() const;
    // True while a window option of its own holds the sheet at one cell.
    virtual bool sheetHeldByWindow() const { return false; }
    // Whether the alignment area stays usable while the sheet is forced to one cell.
    virtual bool alignmentWhileForced() const { return false; }
    virtual void addFittingInputs(FittingInputs&) const {}
    virtual void addPrinterInputs(PrinterValuesInputs&) const {}
    // The paper's values the window shows besides the margins.
    virtual void showPrinterValues(const PrinterValues& values) = 0;
    virtual void addPreviewState(SamplePreviewState&) const {}

    // The alignment area on or off; on, the buttons follow auto-centre.
    void enableAlignmentArea(bool enabled);

    // Opening: the options and the range as every opening starts them (one cell, no gaps, every
    // record, auto-centre off, margins shown).
    void Reset_Sheet_Options();
    // Opening: the counts, boxes and label picture for `mode` and the binding; the label's size
    // in points.
    QSizeF Set_Counts_For_Mode(PrintHost& host, int mode, bool bound);
    // Opening: the label's size into the fields, one cell, no gaps, top left.
    void Reset_Sheet_Fields(QSizeF labelSize);
    // Opening: the range box hidden in the QR-only edition, then `prepare` with the main window
    // and its mode, then the window run modally. A failure while preparing is logged and shown
    // and the window not run. Whether the run ended with code 0 or 1.
    bool Run_Prepared(const std::function<void(PrintHost& host, int mode)>& prepare);

    // The range as chosen: every record (`from` 1 and `to` the Total) or From to To. A field whose
    // edit has not ended (an assistive tool's set, OK pressed with the focus still in it) is read
    // by the same rule as at the end of an edit; a refused field or a range running backwards
    // gives the message and nothing.
    struct RangeChoice {
        bool all = true;
        int from = 1;
        int to = 0;
        int total = 0; // the Total field; 0 for a range
    };
    std::optional<RangeChoice> Read_Range();
    // The binding switches as the batch box says.
    void Apply_Batch_Choice() const;
    // The sheet job of the window as it is now (GUI thread).
    SheetJob sheetJob() const;
    // A batch of the design mode: its records of [first, end) whose barcode cannot be drawn whole
    // on the label are named to the user, who may go on without them (their numbers into
    // `leftOut`); false when the job is not to start. Without the batch, the chosen record's
    // label is every cell's: such a record is named and the job does not start.
    bool Go_On_Past_Records_Not_Whole(int first, int end, RecordsLeftOut& leftOut) const;

    bool batchOn() const;
    bool jobRunning() const { return *running_; }

    static constexpr int kUnbounded = 999999;
    const SheetWindow kind_;
    std::unique_ptr<ProgressOwner> progress_;
    std::shared_ptr<bool> running_;

  private:
    // A count or a size field or its arrows changed: the pair follows, then the fitting pass
    // (a count also sets an unbound Total to rows x columns).
    bool countChanged(QObject* sender, const WholePair& count);
    bool sizeChanged(QObject* sender, const DecimalPair& size);
    // The barcode setting mode's total by the batch and print-quantity boxes.
    int barcodeModeTotal();
};
