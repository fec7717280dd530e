#pragma once
// The small dialog that asks for the product number a custom label stock is saved under.
#include <QDialog>
#include <QString>

class QLineEdit;
class QPushButton;

// The cleaned product number of the last confirmed dialog (a name safe as a file name).
extern QString custom_prod_name;

class Custom_Product_Label : public QDialog {
    Q_OBJECT
  public:
    explicit Custom_Product_Label(QWidget* parent = nullptr);

    // A number is required, and one that is still a name once cleaned for a file name. Another
    // stock of that number is replaced only after a Yes; No goes back to the number.
    void OKPressed();
    void CancelPressed();

    QLineEdit* prod_number = nullptr;
    // The stock shown when the dialog opened: saved under its own number without a question.
    QString shown_number;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
};
