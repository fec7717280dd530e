/*
 * Builds and runs a modal window that writes a generated series into the chosen columns of a value
 * list. Open_Wnd resets the controls, lends the caller's list to the object through list_ for the
 * length of the run and returns the code the dialog ended with. The mode and stepper handlers pass
 * the window's controls on to the shared Series functions. OKPressed turns the controls into a
 * rule, writes its values into a working copy of the rows and gives that copy to the list. Endings
 * by OK or Cancel pass through endRun, which closes the dialog with 1 or 0.
 */
#include "export/Generate_List_Barcode.h"
#include "export/ValueListWindowParts.h"

#include "datasources/DataTableView.h"
#include "datasources/Generate_List.h"
#include "export/PrintQuantityCheck.h"
#include "export/ValueList.h"
#include "model/Alerts.h"
#include "model/Log.h"
#include "platform/AccessibleNames.h"
#include "platform/ButtonState.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <exception>

QString Value_List_Leading_Zeros_Help_Text() {
    return QStringLiteral("For example:\r\nIf you have to generate a series of barcodes having values from "
                          "'0' to '200', this option "
                          "automatically converts small values such as '1' to '001' and '11' to '011' to "
                          "maintain number of digits "
                          "same as the highest value in the series.\r\n\r\nSimilarly, if you have selected a "
                          "series starting from "
                          "'001' to '00200', this option automatically converts small values such as '001' "
                          "to '00001' and '0011' to "
                          "'00011' to maintain number of digits same as the highest value in the series.");
}

Generate_List_Barcode* Generate_List_Barcode::defaultInstance() {
    // Made on the first call, so a QApplication must exist by then, since the constructor builds
    // widgets. It is never deleted, so its destructor does not run at process exit.
    static Generate_List_Barcode* made = new Generate_List_Barcode;
    return made;
}

namespace {
// Takes the spoken name from the widget's caption, so it suits widgets that have text() and were
// given their caption beforehand.
template <typename T> T* named(T* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    widget->setAccessibleName(widget->text());
    return widget;
}
} // namespace

Generate_List_Barcode::Generate_List_Barcode() {
    window = Make_Data_Window("Generate_List_Barcode", QStringLiteral("Create List"));
    window->setMinimumWidth(460);
    auto* column = new QVBoxLayout(window);

    auto* modes = new QHBoxLayout;
    radioButton_Sequntial = named(new QRadioButton(QStringLiteral("Sequential")), "radioButton_Sequntial");
    radioButton_Constant = named(new QRadioButton(QStringLiteral("Constant")), "radioButton_Constant");
    radioButton_Random = named(new QRadioButton(QStringLiteral("Random")), "radioButton_Random");
    // Qt groups radio buttons by parent and refuses setChecked(false) on the checked button of an
    // auto-exclusive group. With that left on, code could not clear a mode directly.
    for (QRadioButton* radio : {radioButton_Sequntial, radioButton_Constant, radioButton_Random}) {
        // Each is a button of its own: the mode actions set all three.
        radio->setAutoExclusive(false);
        modes->addWidget(radio);
    }
    modes->addStretch();
    column->addLayout(modes);

    // One variable serves all three boxes: the fields made after a make::box call go to the form
    // that call left here. Moving a field past the next box call would put it in the wrong group.
    QFormLayout* form = nullptr;
    column->addWidget(make::box(window, QStringLiteral("Sequential"), "sequential_box", &form));
    prefix_txt = make::field(form, QStringLiteral("Prefix:"), "prefix_txt");
    suffix_txt = make::field(form, QStringLiteral("Suffix:"), "suffix_txt");
    from_txt = make::field(form, QStringLiteral("From:"), "from_txt");
    to_txt = make::field(form, QStringLiteral("To:"), "to_txt");
    manage_digit_chk = named(new QCheckBox(QStringLiteral("Leading zeros")), "manage_digit_chk");
    form->addRow(manage_digit_chk);
    help_btn = make::helpBeside(manage_digit_chk, "help_btn", QStringLiteral("Leading zeros help"));

    column->addWidget(make::box(window, QStringLiteral("Constant"), "constant_box", &form));
    value_txt = make::field(form, QStringLiteral("Value:"), "value_txt");
    count_stepper =
        make::fieldWithStepper(form, QStringLiteral("Count:"), "count_txt", "count_stepper", &count_txt);

    column->addWidget(make::box(window, QStringLiteral("Random"), "random_box", &form));
    rand_prefix_txt = make::field(form, QStringLiteral("Prefix:"), "rand_prefix_txt");
    rand_suffix_txt = make::field(form, QStringLiteral("Suffix:"), "rand_suffix_txt");
    rand_length_stepper = make::fieldWithStepper(form, QStringLiteral("Digits:"), "rand_length_txt",
                                                 "rand_length_stepper", &rand_length_txt);
    rand_count_stepper = make::fieldWithStepper(form, QStringLiteral("Count:"), "rand_count_txt",
                                                "rand_count_stepper", &rand_count_txt);

    const ColumnBoxes boxes = Add_Column_Boxes_Row(column);
    chk_value = boxes.value;
    chk_header = boxes.header;
    chk_footer = boxes.footer;
    chk_pq = boxes.pq;
    const WriteRowsRadios where = Add_Write_Rows_Box(column);
    radioButton_At_Start = where.atStart;
    radioButton_At_End = where.atEnd;
    const OkCancelButtons buttons = Add_Ok_Cancel_Row(column);
    ok_btn = buttons.ok;
    cancel_btn = buttons.cancel;

    // Has to follow the creation of the fields and steppers, because controls() copies the
    // pointers as they stand and would hand over nulls earlier.
    Series_Limit_Controls(controls());
    // A click on a mode sets its fields up again even when it is already chosen: an action.
    QObject::connect(radioButton_Sequntial, &QRadioButton::clicked, window, [this] { Sequintial_Radio_Pressed(); });
    QObject::connect(radioButton_Constant, &QRadioButton::clicked, window, [this] { Constant_Radio_Pressed(); });
    QObject::connect(radioButton_Random, &QRadioButton::clicked, window, [this] { Random_Radio_Pressed(); });
    tw::onStateChange(radioButton_At_Start, window, [this] { Start_Radio_Pressed(); });
    tw::onStateChange(radioButton_At_End, window, [this] { End_Radio_Pressed(); });
    QObject::connect(help_btn, &QPushButton::clicked, window, [this] { Help_btn_Pressed(); });
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    // Each stepper's count is shown in its field; a typed count reaches the stepper when the edit
    // ends (Series_Limit_Controls).
    const auto follow = [this](tw::Stepper* stepper, void (Generate_List_Barcode::*action)(QObject*)) {
        // The inner lambda holds its own copies of the stepper and the member pointer, so it stays
        // valid after this helper and the constructor are gone. With window as context, Qt drops
        // the connection when the dialog is destroyed.
        QObject::connect(stepper, &QSpinBox::valueChanged, window, [this, stepper, action] { (this->*action)(stepper); });
    };
    follow(count_stepper, &Generate_List_Barcode::Count_Stepper_Pressed);
    follow(rand_length_stepper, &Generate_List_Barcode::Random_Length_Stepper_Pressed);
    follow(rand_count_stepper, &Generate_List_Barcode::Random_Count_Stepper_Pressed);

    tw::nameControlsByTheirCaptions(window);
}

SeriesControls Generate_List_Barcode::controls() const {
    // Filled by position, so the order must match the fields of SeriesControls. Neighbours such as
    // prefix, suffix, from and to share one type, and a swapped pair would still compile.
    return {radioButton_Sequntial,
            radioButton_Constant,
            radioButton_Random,
            prefix_txt,
            suffix_txt,
            from_txt,
            to_txt,
            manage_digit_chk,
            help_btn,
            value_txt,
            count_txt,
            count_stepper,
            rand_prefix_txt,
            rand_suffix_txt,
            rand_length_txt,
            rand_length_stepper,
            rand_count_txt,
            rand_count_stepper};
}

// Clears the four column boxes, so the user has to tick at least one before OKPressed goes on, and
// selects At Start.
void Generate_List_Barcode::reset() {
    Series_Reset_Controls(controls());
    for (QCheckBox* box : {chk_value, chk_header, chk_footer, chk_pq})
        box->setChecked(false);
    Start_Radio_Pressed();
}

// Borrows the list: it must outlive this call, and there is one list_ for the whole object, so
// runs cannot be nested.
int Generate_List_Barcode::Open_Wnd(ValueListModel& list) {
    // A failure while resetting is logged and the window still opens, with the controls as far as
    // the reset got.
    try {
        reset();
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
    list_ = &list;
    // The same dialog is used for each run and would otherwise still hold the code of the last
    // one.
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    // From here on OKPressed returns at its first test, so no late click can reach a list the
    // caller may have destroyed.
    list_ = nullptr;
    return code;
}

void Generate_List_Barcode::Sequintial_Radio_Pressed() {
    Series_Switch_Mode(controls(), kSeriesSequential);
}
void Generate_List_Barcode::Constant_Radio_Pressed() {
    Series_Switch_Mode(controls(), kSeriesConstant);
}
void Generate_List_Barcode::Random_Radio_Pressed() {
    Series_Switch_Mode(controls(), kSeriesRandom);
}

// Checks the new choice before clearing the other: in an exclusive Qt pair, the checked button
// cannot be cleared until its partner takes over.
void Generate_List_Barcode::Start_Radio_Pressed() {
    radioButton_At_Start->setChecked(true);
    radioButton_At_End->setChecked(false);
}

void Generate_List_Barcode::End_Radio_Pressed() {
    radioButton_At_End->setChecked(true);
    radioButton_At_Start->setChecked(false);
}

void Generate_List_Barcode::Count_Stepper_Pressed(QObject* sender) {
    Series_Follow_Stepper(sender, count_stepper, count_txt);
}
void Generate_List_Barcode::Random_Length_Stepper_Pressed(QObject* sender) {
    Series_Follow_Stepper(sender, rand_length_stepper, rand_length_txt);
}
void Generate_List_Barcode::Random_Count_Stepper_Pressed(QObject* sender) {
    Series_Follow_Stepper(sender, rand_count_stepper, rand_count_txt);
}

void Generate_List_Barcode::Help_btn_Pressed() {
    Series_Show_Help(Value_List_Leading_Zeros_Help_Text());
}

// Each early return here leaves the dialog open for another try; the paths that reach endRun close
// it.
void Generate_List_Barcode::OKPressed() {
    if (!list_)
        return;
    SeriesRule rule;
    if (!Series_Rule_From_Controls(controls(), &rule))
        return;
    // Without this test, At End would add a row for each value with none of the values in it.
    if (!chk_value->isChecked() && !chk_header->isChecked() && !chk_footer->isChecked() &&
        !chk_pq->isChecked()) {
        Show_MessageBox(QStringLiteral("Please select at least one from 'Create List Option'."));
        chk_value->setFocus();
        return;
    }
    // The rows are written aside and taken by the list in one step: a long sequence is not a
    // million single insertions into the shown table. A value that is no print quantity writes
    // nothing and the window stays open for the values to be changed; a failure keeps the rows
    // already written.
    ValueListModel work;
    work.setRows(list_->rows());
    PrintQuantityCheck quantities(Created_Quantities());
    // Counts the rows before the run and stays fixed while rows are added. With 3 rows and 5
    // values, At Start replaces rows 0 to 2 and adds 2, giving 5 rows; At End starts at 3 and adds
    // all 5, giving 8, if the list refuses none.
    const int n = work.size();
    int i = radioButton_At_Start->isChecked() ? 0 : n;
    try {
        const int64_t count = Series_Value_Count(rule);
        for (int64_t k = 0; k < count; ++k, ++i) {
            const QString value = Series_Value_At(rule, k);
            // Starting from the present row keeps the columns that are not ticked; past row n they
            // keep the defaults of a new row.
            BarcodeValueRow row = i < n ? work.row(i) : BarcodeValueRow{};
            if (chk_value->isChecked())
                row.value = value;
            if (chk_header->isChecked())
                row.header = value;
            if (chk_footer->isChecked())
                row.footer = value;
            // A refused value does not stop the loop; the refusal is asked for once, after the
            // last value.
            if (chk_pq->isChecked())
                row.printQuantity = quantities.take(value, QString());
            // The insert position is work.size() and not i: if the append at i = 3 is refused, the
            // size stays 3 while i goes on to 4.
            if (i < n)
                work.Replace_Item_List(row.value, row.header, row.footer, row.printQuantity, i);
            else // after the last row, whatever the list refused before
                work.Create_Item_List(row.value, row.header, row.footer, row.printQuantity, work.size());
        }
    } catch (const std::exception& failure) {
        // This ending also closes with 1, so the code alone does not tell the caller that the
        // whole series was written.
        list_->setRows(work.rows());
        Show_MessageBox(QString::fromUtf8(failure.what()));
        return endRun(1);
    }
    // Comes before setRows, so a refusal drops the working copy and the list keeps the rows it
    // had.
    if (const QString refused = quantities.failure(); !refused.isEmpty()) {
        Show_MessageBox(refused);
        return;
    }
    list_->setRows(work.rows());
    // A notice does not hold anything back: the rows are already in the list when it is shown.
    if (const QString notice = quantities.notice(); !notice.isEmpty())
        Show_MessageBox(notice);
    endRun(1);
}

void Generate_List_Barcode::CancelPressed() {
    endRun(0);
}

// window is a QPointer and turns null if the dialog has been destroyed. done() stores the code as
// the dialog's result and hides it.
void Generate_List_Barcode::endRun(int code) {
    if (window)
        window->done(code);
}
