/*
 * Works out what each cell of a sheet shows by replaying the job's record counters from its first
 * sheet. startOf keeps the counters each sheet begins with, walk moves them across one sheet, and
 * both public questions are answered from these two. Because records without a picture may be
 * skipped, a sheet's first record depends on the sheets before it.
 */
#include "output/SheetPlan.h"

std::vector<SheetCell> SheetPlan::cellsOfSheet(int sheet) {
    std::vector<SheetCell> cells;
    walk(startOf(sheet), &cells);
    return cells;
}

bool SheetPlan::lastLabelOn(int sheet) {
    const Counters before = startOf(sheet);
    // A sheet that begins with the total already reached comes after the last label. With 10
    // labels on 2 × 2 sheets the counters begin at 0, 4, 8 and 10, so sheet 2 answers true and
    // sheet 3 false.
    if (before.barcode_counter >= job_.Total_Label_Real || before.ended)
        return false;
    const Counters after = walk(before, nullptr);
    return after.barcode_counter >= job_.Total_Label_Real || after.ended;
}

SheetPlan::Counters SheetPlan::startOf(int sheet) {
    if (starts_.empty())
        starts_.push_back(Counters{job_.Print_Start, 0, false});
    while (int(starts_.size()) <= sheet)
        starts_.push_back(walk(starts_.back(), nullptr));
    return starts_[size_t(sheet)];
}

bool SheetPlan::hasPicture(int record, tw::Picture* made) {
    auto found = pictures_.find(record);
    if (found != pictures_.end() && (!made || !found->second))
        return found->second;
    tw::Picture picture = job_.recordPicture ? job_.recordPicture(record) : tw::Picture();
    const bool has = picture.isValid();
    pictures_[record] = has;
    if (made)
        *made = std::move(picture);
    return has;
}

SheetPlan::Counters SheetPlan::walk(Counters c, std::vector<SheetCell>* cells) {
    const int perSheet = job_.rows() * job_.columns();
    const bool barcodeMode = job_.mode == 0;
    for (int k = 0; k < perSheet; ++k) {
        SheetCell cell;
        bool filled = false;
        while (!filled && !c.ended && c.barcode_counter < job_.Total_Label_Real) {
            if (!job_.bound()) {
                cell.kind = SheetCell::Kind::Picture;
                filled = true;
                break;
            }
            // A record at or past the grid's end is no record: the engine would answer the
            // current barcode for it.
            if (barcodeMode && c.count >= job_.Total_Label_Wd_PQ) {
                c.ended = true;
                break;
            }
            tw::Picture made;
            if (hasPicture(c.count, cells ? &made : nullptr)) {
                cell = SheetCell{SheetCell::Kind::Picture, c.count, std::move(made)};
                filled = true;
            } else if ((barcodeMode && job_.skip_invalid_barcode) || job_.mode == 1) {
                // Skipped: the same cell tries the next record.
                ++c.count;
                // A skipped record uses up one of the job's labels. With a total of 3 and record 1
                // skipped, the cells show records 0 and 2 and then stay empty.
                ++c.barcode_counter;
            } else {
                cell = SheetCell{SheetCell::Kind::InvalidData, c.count, tw::Picture()};
                filled = true;
            }
        }
        if (filled) {
            ++c.count;
            ++c.barcode_counter;
        }
        // Empty cells are added too, so a cell's index still gives its row and column.
        if (cells)
            cells->push_back(cell);
    }
    return c;
}
