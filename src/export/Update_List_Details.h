#pragma once
// The row editor of the value list (`Update_List_Item_Window`): one row's value, header, footer,
// print quantity and its index, run modally. OK writes the row back through the list's replace
// primitive; Cancel leaves it. The print quantity is taken as typed or refused with its range
// (ValueListModel::Is_Print_Quantity) when its edit ends and at OK: Enter on a refused quantity
// stays in the field, and OK writes nothing while it stands.
#include <QDialog>

class QLineEdit;
class QPushButton;
class ValueListModel;

class Update_List_Details : public QDialog {
  public:
    Update_List_Details(ValueListModel& list, QWidget* parent = nullptr);

    // Fills the fields with row `index`'s trimmed entries.
    void Load_Row(int index);

    // The five fields (the main window fills them by these names too) and the buttons.
    QLineEdit* m_bar_value_str = nullptr;
    QLineEdit* m_bar_hdr_str = nullptr;
    QLineEdit* m_bar_ftr_str = nullptr;
    QLineEdit* m_bar_pq_str = nullptr;
    QLineEdit* m_s_indx_str = nullptr;
    QPushButton* ok_btn = nullptr;
    QPushButton* cancel_btn = nullptr;

    void OKPressed();
    void CancelPressed();

  private:
    // True when the typed print quantity is one the list holds; else the refusal is told and the
    // field keeps the text, and the keyboard, for the user to mend.
    bool quantityTaken();
    void emptyFields();
    ValueListModel& list_;
};
