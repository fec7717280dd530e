#pragma once
// The row editor of the value list (`Update_List_Item_Window`): one row's value, header, footer,
// print quantity and its index, run modally. OK writes the row back through the list's replace
// primitive; Cancel leaves it. The quantity field is kept short while typing.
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
    // The quantity field while typing: above 1000 it becomes "1000"; five or more characters
    // are cut to the first three.
    void controlTextDidChange();

  private:
    void emptyFields();
    ValueListModel& list_;
};
