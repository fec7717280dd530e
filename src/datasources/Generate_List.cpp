/*
 * Builds one reusable modal window that turns the user's choices into a series rule, then makes
 * the rule's values in a background job. Open_Wnd resets the controls and runs the window;
 * OKPressed reads the rule, prepares the destination and starts the job, and the job's finish
 * closes the window with 1. The values stream into a series file or collect in a list for the
 * wizard, depending on file_name_required, which has to be set before Open_Wnd. One shared
 * GenerateRun carries rule, destination and failure between the GUI thread and the job, while
 * generating_ keeps OK and Cancel idle until the job has ended.
 */
#include "datasources/Generate_List.h"

#include "datasources/BatchWizard.h"
#include "datasources/DataTableView.h"
#include "datasources/SeriesBound.h"
#include "datasources/SeriesControls.h"
#include "datasources/SeriesGenerator.h"
#include "datasources/SeriesStore.h"
#include "model/Alerts.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/StringHelpers.h"
#include "progress/ProgressOwner.h"
#include "progress/ProgressRunner.h"
#include "platform/ButtonState.h"
#include "platform/AccessibleNames.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"
#include "platform/ModalRunner.h"
#include "platform/OneLineText.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <exception>

namespace {

// The answer to a failed Append when the writer does not report the size bound as the cause.
const QString kErrorInFileAccessing = QStringLiteral("Error in file accessing.");

// What one run makes and where it goes. Fixed when OK starts it; `values` and `failure` are
// written by the job's thread and read on the GUI thread once the job has ended.
struct GenerateRun {
    SeriesRule rule;
    QString name;
    std::unique_ptr<Series_Stream_Writer> writer; // a new series file, or none for the wizard
    QStringList values;
    // Empty as long as the run is good. The first failure stays, since later items return before
    // they could overwrite it.
    QString failure;
};

} // namespace

QString Leading_Zeros_Help_Title() {
    return QCoreApplication::translate("Generate_List", "Maintain number of Digits By adding 0's before smaller values. ");
}

QString Leading_Zeros_Help_Text() {
    return QStringLiteral(
        "For example:\r\nIf you have to generate a series having values from '0' to '200', this option "
        "automatically converts small values such as '1' to '001' and '11' to '011' to maintain number of digits "
        "same as the highest value in the series.\r\n\r\nSimilarly, if you have selected a series starting from "
        "'001' to '00200', this option automatically converts small values such as '001' to '00001' and '0011' to "
        "'00011' to maintain number of digits same as the highest value in the series.");
}

// The instance is created on first use, so QApplication must exist by then, and it is not deleted:
// no widget is torn down during static destruction, after the application object has gone.
Generate_List& Generate_List::defaultInstance() {
    static Generate_List* made = new Generate_List;
    return *made;
}

// Defined here because the header only forward-declares ProgressOwner, and destroying the
// unique_ptr to it needs the complete type.
Generate_List::~Generate_List() = default;

// Creates the widgets and connections once; the starting values come from reset() at each opening.
// The calls that take controls() must stay below the creation of the widgets, because it copies
// the pointers as they are at that moment and would pass nulls on.
Generate_List::Generate_List() {
    window = Make_Data_Window("Generate_List", QStringLiteral("Create Series"));
    window->setMinimumWidth(460);
    auto* column = new QVBoxLayout(window);

    auto* modes = new QHBoxLayout;
    radioButton_Sequntial = new QRadioButton(QStringLiteral("Sequential"));
    radioButton_Constant = new QRadioButton(QStringLiteral("Constant"));
    radioButton_Random = new QRadioButton(QStringLiteral("Random"));
    radioButton_Sequntial->setObjectName(QStringLiteral("radioButton_Sequntial"));
    radioButton_Constant->setObjectName(QStringLiteral("radioButton_Constant"));
    radioButton_Random->setObjectName(QStringLiteral("radioButton_Random"));
    for (QRadioButton* radio : {radioButton_Sequntial, radioButton_Constant, radioButton_Random}) {
        // Each is a button of its own: the mode actions set all three.
        radio->setAutoExclusive(false);
        radio->setAccessibleName(radio->text());
        modes->addWidget(radio);
    }
    modes->addStretch();
    column->addLayout(modes);

    // One variable serves all three boxes: each make::box call points it at the new box's form, so
    // a box's fields have to be added before the next box is made.
    QFormLayout* form = nullptr;
    QGroupBox* sequential = make::box(window, QStringLiteral("Sequential"), "sequential_box", &form);
    seq_file_name = make::field(form, QStringLiteral("Series name:"), "seq_file_name");
    prefix_txt = make::field(form, QStringLiteral("Prefix:"), "prefix_txt");
    suffix_txt = make::field(form, QStringLiteral("Suffix:"), "suffix_txt");
    from_txt = make::field(form, QStringLiteral("From:"), "from_txt");
    to_txt = make::field(form, QStringLiteral("To:"), "to_txt");
    manage_digit_chk = new QCheckBox(QStringLiteral("Leading zeros"));
    manage_digit_chk->setObjectName(QStringLiteral("manage_digit_chk"));
    manage_digit_chk->setAccessibleName(manage_digit_chk->text());
    form->addRow(manage_digit_chk);
    help_btn = make::helpBeside(manage_digit_chk, "help_btn", QStringLiteral("Leading zeros help"));
    column->addWidget(sequential);

    QGroupBox* constant = make::box(window, QStringLiteral("Constant"), "constant_box", &form);
    const_file_name = make::field(form, QStringLiteral("Series name:"), "const_file_name");
    value_txt = make::field(form, QStringLiteral("Value:"), "value_txt");
    count_stepper = make::fieldWithStepper(form, QStringLiteral("Count:"), "count_txt", "count_stepper", &count_txt);
    column->addWidget(constant);

    QGroupBox* random = make::box(window, QStringLiteral("Random"), "random_box", &form);
    rndm_file_name = make::field(form, QStringLiteral("Series name:"), "rndm_file_name");
    rand_prefix_txt = make::field(form, QStringLiteral("Prefix:"), "rand_prefix_txt");
    rand_suffix_txt = make::field(form, QStringLiteral("Suffix:"), "rand_suffix_txt");
    rand_length_stepper = make::fieldWithStepper(form, QStringLiteral("Digits:"), "rand_length_txt",
                                                 "rand_length_stepper", &rand_length_txt);
    rand_count_stepper = make::fieldWithStepper(form, QStringLiteral("Count:"), "rand_count_txt",
                                                "rand_count_stepper", &rand_count_txt);
    column->addWidget(random);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn = new QPushButton(QStringLiteral("Cancel"));
    cancel_btn->setObjectName(QStringLiteral("CancelPressed"));
    ok_btn = new QPushButton(QStringLiteral("OK"));
    ok_btn->setObjectName(QStringLiteral("OKPressed"));
    ok_btn->setDefault(true);
    for (QPushButton* button : {cancel_btn, ok_btn}) {
        button->setAccessibleName(button->text());
        buttons->addWidget(button);
    }
    column->addLayout(buttons);

    // This needs every control in place. The three name fields are not part of SeriesControls,
    // which is why they get their own treatment just below.
    Series_Limit_Controls(controls());
    for (QLineEdit* name : {seq_file_name, const_file_name, rndm_file_name})
        tw::keepOneLine(name);

    // A click on a mode sets its fields up again even when it is already chosen: an action.
    QObject::connect(radioButton_Sequntial, &QRadioButton::clicked, window, [this] { Sequintial_Radio_Pressed(); });
    QObject::connect(radioButton_Constant, &QRadioButton::clicked, window, [this] { Constant_Radio_Pressed(); });
    QObject::connect(radioButton_Random, &QRadioButton::clicked, window, [this] { Random_Radio_Pressed(); });
    QObject::connect(help_btn, &QPushButton::clicked, window, [this] { Help_btn_Pressed(); });
    QObject::connect(ok_btn, &QPushButton::clicked, window, [this] { OKPressed(); });
    QObject::connect(cancel_btn, &QPushButton::clicked, window, [this] { CancelPressed(); });
    // Each stepper's count is shown in its field; a typed count reaches the stepper when the edit
    // ends (Series_Limit_Controls).
    const auto follow = [this](tw::Stepper* stepper, void (Generate_List::*action)(QObject*)) {
        // The window is the connection's context object, so the connection ends with it. The
        // stepper passes itself as the sender its action expects.
        QObject::connect(stepper, &QSpinBox::valueChanged, window, [this, stepper, action] { (this->*action)(stepper); });
    };
    follow(count_stepper, &Generate_List::Count_Stepper_Pressed);
    follow(rand_length_stepper, &Generate_List::Random_Length_Stepper_Pressed);
    follow(rand_count_stepper, &Generate_List::Random_Count_Stepper_Pressed);

    tw::nameControlsByTheirCaptions(window);
    // counters_ is declared before progress_ in the class, so it is built first and destroyed
    // last; keep that order, as the owner is given the counters here.
    progress_ = std::make_unique<ProgressOwner>(window, counters_, progressTextOfBegun);
}

// Reads file_name_required to decide whether the name fields show. OKPressed reads the flag again,
// so changing it while the window is open could demand a name from a field the user cannot see.
void Generate_List::reset() {
    const bool named = file_name_required == 1;
    for (QLineEdit* field : {seq_file_name, const_file_name, rndm_file_name}) {
        field->clear();
        field->setVisible(named);
        // The caption is a separate widget in the form's layout; hiding just the field would leave
        // its label standing alone.
        if (auto* form = qobject_cast<QFormLayout*>(field->parentWidget()->layout()))
            if (QWidget* caption = form->labelForField(field))
                caption->setVisible(named);
    }
    // Only the sequential field is named here, as that mode is the one selected at opening. The
    // other two get their default when their mode is clicked.
    if (named)
        seq_file_name->setText(QStringLiteral("Untitled"));
    Series_Reset_Controls(controls());
    // Called directly rather than through Sequintial_Radio_Pressed, which would also write a
    // default name when none is wanted.
    enableMode(kSeriesSequential);
    prefix_txt->setFocus();
}

// Besides Cancel, 0 is the answer when the window is already running or its reset threw, so
// callers can take 1 alone as a completed run.
int Generate_List::Open_Wnd() {
    // Opened again while it runs (its menu item and its toolbar button): brought to the front as it is.
    if (tw::raiseIfRunningModal(*window))
        return 0;
    try {
        reset();
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
        return 0;
    }
    // The same dialog serves every opening; without this the 1 of an earlier successful run could
    // still be its result.
    window->setResult(0);
    const int code = tw::runModal(*window);
    window->hide();
    return code;
}

// The values are matched to the members of SeriesControls by position. Many share one type, so two
// swapped line edits would still compile and quietly read the wrong field.
SeriesControls Generate_List::controls() const {
    return {radioButton_Sequntial, radioButton_Constant, radioButton_Random, prefix_txt, suffix_txt, from_txt,
            to_txt, manage_digit_chk, help_btn, value_txt, count_txt, count_stepper, rand_prefix_txt,
            rand_suffix_txt, rand_length_txt, rand_length_stepper, rand_count_txt, rand_count_stepper};
}

void Generate_List::enableMode(int mode) {
    // One list per mode, in the order sequential, constant, random, holding the name field that
    // SeriesControls does not carry.
    const QList<QWidget*> names[3] = {{seq_file_name}, {const_file_name}, {rndm_file_name}};
    Series_Switch_Mode(controls(), mode, names);
}

namespace {
// Fills in a default only where the trimmed name is empty: a name of two spaces becomes
// "Untitled", while "Labels" stays. When no name is required the text lands in a hidden field that
// OKPressed does not read.
void nameUntitled(QLineEdit* name) {
    if (Trim_Str(name->text()).isEmpty())
        name->setText(QStringLiteral("Untitled"));
}
} // namespace

void Generate_List::Sequintial_Radio_Pressed() {
    nameUntitled(seq_file_name);
    enableMode(kSeriesSequential);
}

void Generate_List::Constant_Radio_Pressed() {
    nameUntitled(const_file_name);
    enableMode(kSeriesConstant);
}

void Generate_List::Random_Radio_Pressed() {
    nameUntitled(rndm_file_name);
    enableMode(kSeriesRandom);
}

void Generate_List::Count_Stepper_Pressed(QObject* sender) { Series_Follow_Stepper(sender, count_stepper, count_txt); }
void Generate_List::Random_Length_Stepper_Pressed(QObject* sender) {
    Series_Follow_Stepper(sender, rand_length_stepper, rand_length_txt);
}
void Generate_List::Random_Count_Stepper_Pressed(QObject* sender) {
    Series_Follow_Stepper(sender, rand_count_stepper, rand_count_txt);
}

void Generate_List::Help_btn_Pressed() { Series_Show_Help(Leading_Zeros_Help_Text()); }

// Each check returns before generating_ is set, so a refused rule, name, replacement or file
// leaves the window open and usable for another try.
void Generate_List::OKPressed() {
    if (generating_)
        return;
    SeriesRule rule;
    if (!Series_Rule_From_Controls(controls(), &rule))
        return;

    // Shared because both job callbacks keep it, and they may run after this function has
    // returned.
    auto run = std::make_shared<GenerateRun>();
    run->rule = rule;
    if (file_name_required == 1) {
        // The modes are tested in turn, with random as what remains when neither of the others is
        // checked.
        QLineEdit* nameField = radioButton_Sequntial->isChecked()  ? seq_file_name
                               : radioButton_Constant->isChecked() ? const_file_name
                                                                   : rndm_file_name;
        const QString name = Typed_File_Name(nameField->text());
        if (name.isEmpty())
            return Show_MessageBox(QStringLiteral("Please enter valid series name."));
        // Replacing is agreed to here; the old series goes only when the new one is complete.
        if (Series_File_Exists(Data_Folder_Path, name) &&
            !Show_YES_NO_MessageBox(
                QStringLiteral("Batch Processing Series already exists. Do you want to replace it?")))
            return;
        run->name = name;
        run->writer = std::make_unique<Series_Stream_Writer>(Data_Folder_Path, name);
        QString reason;
        // On failure the run, with its writer, is dropped on return; no job has started.
        if (!run->writer->Open(&reason)) {
            Show_NSLog_Message(reason);
            return Show_MessageBox(File_Access_Error_Message(reason));
        }
    }
    // Set before the job starts and cleared when it finishes; in between a second OK cannot start
    // another job on the same progress_, nor can Cancel end the window.
    generating_ = true;
    const int64_t count = Series_Value_Count(rule);
    ProgressJob job;
    job.total = int(count);
    // Makes one value per call. If Append fails at index 4, that call stores the message and asks
    // for a stop; should index 5 still arrive, it returns at once and adds nothing after the gap.
    job.item = [run](int index) {
        if (!run->failure.isEmpty())
            return;
        // An exception is kept as text here, so it does not leave the job's callback and can be
        // shown later on the GUI thread.
        try {
            const QString value = Series_Value_At(run->rule, index);
            if (!run->writer)
                run->values.append(value);
            else if (!run->writer->Append(value))
                // A series over the bound is refused before it replaces anything.
                run->failure = run->writer->Over_Bound() ? Series_Too_Large_To_Save_Message(run->name)
                                                         : kErrorInFileAccessing;
        } catch (const std::exception& failure) {
            run->failure = QString::fromUtf8(failure.what());
        }
        if (!run->failure.isEmpty())
            Stop_Processing_Now = 1;
    };
    job.finished = [this, run](const ProgressOutcome& outcome) {
        // Message boxes, the wizard and the window belong to the GUI thread, so the end of the job
        // is handled there.
        tw::runOnGuiThreadAndWait([this, run, outcome] {
            // Cleared first, so that each return below leaves OK and Cancel working. The failure
            // is looked at before outcome.stopped because a failing item requests the stop itself;
            // in the other order its message would be lost.
            generating_ = false;
            // A stopped or failed run drops its new file and its values: nothing changes.
            if (!run->failure.isEmpty())
                return Show_MessageBox(run->failure);
            if (outcome.stopped)
                return;
            if (run->writer) {
                QString reason;
                // The new series takes effect here. A failed commit returns before endRun, so the
                // window stays open with its entries.
                if (!run->writer->Commit(&reason)) {
                    Show_NSLog_Message(reason);
                    return Show_MessageBox(File_Access_Error_Message(reason));
                }
            } else {
                BatchWizard::defaultInstance().Create_Value_List(run->values);
            }
            // Comes after the commit, so that the rebuilt list can find the new series.
            if (file_name_Insert == 1)
                BatchWizard::defaultInstance().Fill_List();
            endRun(1);
        });
    };
    Start_Progress_Job(*progress_, std::move(job));
}

void Generate_List::CancelPressed() {
    if (generating_)
        return;
    endRun(0);
}

// The code ends the modal run and becomes Open_Wnd's answer. The window is a QPointer, which turns
// null if the dialog has been destroyed meanwhile.
void Generate_List::endRun(int code) {
    if (window)
        window->done(code);
}
