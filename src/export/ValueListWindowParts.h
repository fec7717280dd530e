#pragma once
// What the value list's import and generator windows share: the four column boxes of "Create
// List Option", the "Write rows" box with At Start and At End, and the Cancel and OK row. Each
// control carries its object name and, as its accessible name, its caption.
class QBoxLayout;
class QCheckBox;
class QPushButton;
class QRadioButton;

struct ColumnBoxes {
    QCheckBox* value = nullptr;
    QCheckBox* header = nullptr;
    QCheckBox* footer = nullptr;
    QCheckBox* pq = nullptr;
};

// The four boxes in a row of the group "Create List Option", added to `column`.
ColumnBoxes Add_Column_Boxes_Row(QBoxLayout* column);

struct WriteRowsRadios {
    QRadioButton* atStart = nullptr;
    QRadioButton* atEnd = nullptr;
};

WriteRowsRadios Add_Write_Rows_Box(QBoxLayout* column);

struct OkCancelButtons {
    QPushButton* ok = nullptr; // the default button
    QPushButton* cancel = nullptr;
};

// Cancel then OK, at the right of a row added to `column`.
OkCancelButtons Add_Ok_Cancel_Row(QBoxLayout* column);
