#pragma once
// The series wizard's value editor: one value changed in place. The wizard fills its three fields
// (the value to edit, the value as it was, and its row) and runs it.
#include <QPointer>

class QDialog;
class QLineEdit;
class QPushButton;

class Update_Ex_Num {
  public:
    Update_Ex_Num();

    QPointer<QDialog> window;
    QLineEdit* m_ex_num_str = nullptr;   // the value being edited
    QLineEdit* m_s_number = nullptr;     // hidden: the value as it was
    QLineEdit* m_ex_num_index = nullptr; // hidden: its row
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;

    // Runs the editor; answers 1 when the value was changed.
    int Open_Wnd();
    void OKPressed();
    void CancelPressed();

  private:
    void clearFields();
};
