#pragma once
// The dialog that names a print profile and its printer, then asks for the page setup.
#include <QDialog>
#include <QString>

class QComboBox;
class QLineEdit;
class QPushButton;

// The confirmed dialog's printer and cleaned profile name.
extern QString custom_profile_Printer;
extern QString custom_print_profile_name;

class Add_Print_Profile : public QDialog {
    Q_OBJECT
  public:
    explicit Add_Print_Profile(QWidget* parent = nullptr);

    // The installed printers, the first chosen.
    void fillPrinters();
    // Checks the printer and the name in order, then runs the page layout panel; ends with 1
    // when that is confirmed. A failed check says why and leaves the dialog open.
    void OKPressed();
    void CancelPressed();

    QLineEdit* Profile_name = nullptr;
    QLineEdit* pass_profile_name = nullptr; // the name of the profile being edited; empty when adding
    QComboBox* Printer_ComboBox = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
};
