/*
 * Turns the nine alignment buttons into a number from 1 to 9, counted row by row from the top
 * left, and back into the pictures the buttons show. A click stores its number in the layout and
 * answers whether to redraw; Set_Reset_Alignemnt_Image then gives the pictures for that number.
 * The numbers in the click functions and the order of kButtons must stay in step, since entry i
 * stands for alignment i + 1.
 */
#include "output/Alignment.h"

namespace {

// One button's object name with its picture for the unchosen and for the chosen state.
struct AlignmentButton {
    const char* button;
    const char* normal;
    const char* chosen;
};

// The resource names are the shipped pictures' own, spelling included.
constexpr AlignmentButton kButtons[9] = {
    {"top_left_btn", "top_left", "top_left - sel"},
    {"top_center_btn", "top_center", "top_center - sel"},
    {"top_rite_btn", "top_right", "top_right - sel"},
    {"mid_left_btn", "middle_left", "middle_left - sel"},
    {"mid_center_btn", "middle_center", "middle_center_sel"},
    {"mid_rite_btn", "middle_right", "middle_right - sel"},
    {"bot_left_btn", "bootom_left", "bootom_left - sel"},
    {"bot_center_btn", "bootom_center", "bootom_center - sel"},
    {"bot_rite_btn", "boottom_right", "boottom_right - sel"},
};

// The value is stored even when the answer is false, so a choice made while fit to frame is on is
// still in the layout once it is turned off.
bool choose(SheetLayout& layout, SheetWindow window, int32_t value) {
    layout.label_align_val = value;
    return window == SheetWindow::Pdf || !layout.Fit_Picture_To_Frame;
}

} // namespace

// The numbers are also a position in the grid: (value - 1) / 3 is the row and (value - 1) % 3 the
// column, both from 0. SheetCellPlacer takes them apart this way, so they can't be renumbered here
// alone.
bool Top_left_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 1); }
bool Top_center_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 2); }
bool Top_rite_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 3); }
bool Mid_left_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 4); }
bool Mid_center_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 5); }
bool Mid_rite_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 6); }
bool Bot_left_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 7); }
bool Bot_center_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 8); }
bool Bot_rite_btn_clicked(SheetLayout& l, SheetWindow w) { return choose(l, w, 9); }

std::optional<QList<AlignmentButtonPicture>> Set_Reset_Alignemnt_Image(int32_t value) {
    if (value < 1 || value > 9)
        return std::nullopt;
    QList<AlignmentButtonPicture> pictures;
    // Every button gets an entry, not just the chosen one, so the button chosen before goes back
    // to its normal picture. For value 5, entry 4 gets "middle_center_sel" and the other eight
    // their normal names.
    for (int i = 0; i < 9; ++i) {
        const AlignmentButton& b = kButtons[i];
        pictures.append({QLatin1String(b.button), QLatin1String(i + 1 == value ? b.chosen : b.normal)});
    }
    return pictures;
}
