#pragma once
// The 3 x 3 alignment of the block of cells: nine actions, one per button, and the pictures
// the buttons show for the current choice.
#include "output/SheetLayout.h"

#include <QList>
#include <QString>
#include <optional>

// Each action sets label_align_val and answers whether the window redraws its preview: the
// PDF window always, the print window only while fit to frame is off.
bool Top_left_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Top_center_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Top_rite_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Mid_left_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Mid_center_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Mid_rite_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Bot_left_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Bot_center_btn_clicked(SheetLayout& layout, SheetWindow window);
bool Bot_rite_btn_clicked(SheetLayout& layout, SheetWindow window);

struct AlignmentButtonPicture {
    QString button;   // object name of the button
    QString resource; // picture resource it shows
};

// The picture of each of the nine buttons (in the order 1..9): the chosen picture on the
// button of `label_align_val`, the normal one on the others. Nothing for a value outside 1..9,
// which leaves the buttons as they are.
std::optional<QList<AlignmentButtonPicture>> Set_Reset_Alignemnt_Image(int32_t label_align_val);
