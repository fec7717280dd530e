#pragma once
// What each cell of sheet n holds: a record's picture, the job's own picture, "Invalid Data" or
// nothing. Records are taken row by row from Print_Start and continue over the sheets. A sheet's
// cells follow from the job and the sheet's number alone, so a sheet drawn twice or out of order
// (a preview repainting as it zooms) shows the same records.
#include "output/SheetJob.h"

#include <map>
#include <vector>

struct SheetCell {
    enum class Kind { Empty, Picture, InvalidData };
    Kind kind = Kind::Empty;
    int record = -1; // the record drawn; -1 for the job's own picture
    // The record's picture, made once while the sheet was planned: checking a record draws it,
    // and the drawing is kept for the sheet rather than made again.
    tw::Picture picture;
};

class SheetPlan {
  public:
    explicit SheetPlan(const SheetJob& job) : job_(job) {}

    // The cells of sheet `sheet` (from 0), row by row, rows × columns of them.
    std::vector<SheetCell> cellsOfSheet(int sheet);
    // Whether the job's last label lands on sheet `sheet` (the Part's counters reach the total).
    bool lastLabelOn(int sheet);

  private:
    // The counters as a sheet begins: `count` the record the next cell takes, `barcode_counter`
    // the records placed or skipped.
    struct Counters {
        int count = 0;
        int barcode_counter = 0;
        bool ended = false; // the record list ran out: the rest of the job stays empty
    };
    Counters startOf(int sheet);
    Counters walk(Counters at, std::vector<SheetCell>* cells);
    // Whether record `record` has a picture; when `made` is given, the picture itself (drawn
    // again only for a record known from an earlier sheet's planning).
    bool hasPicture(int record, tw::Picture* made = nullptr);

    const SheetJob& job_;
    std::vector<Counters> starts_;
    std::map<int, bool> pictures_;
};
