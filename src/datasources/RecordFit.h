#pragma once
// Records whose barcode cannot be drawn whole on the label: larger than the label, or a value its
// symbology cannot encode; records whose picture file is missing or cannot be read; and records
// whose text is longer than its box. A barcode cut at the label's edge reads as nothing, a label
// without its barcode or picture is no label, and a code cut short reads as another, so no output
// draws one: each output finds these records before it
// writes anything, names them to the user and, if the user goes on, leaves them out and says so at
// its end.
#include "datasources/RecordJob.h"

#include <QString>
#include <memory>
#include <set>
#include <vector>

struct RecordNotWhole {
    int record = 0;        // from 0
    SymbolNotWhole symbol; // the first of the record's barcodes, pictures or texts that cannot be drawn whole
    // What is gone that no record can be made without (a series, a column, a picture or QR logo
    // file), each once; such a record stands for every record of the output.
    std::vector<SymbolNotWhole> gone;
};

// Why records were left out: which of the faults they have.
struct RecordFaults {
    bool larger = false;            // a barcode wider or taller than the label
    bool unencodable = false;       // a value the barcode's symbology cannot encode
    bool pictureMissing = false;    // a picture file that is not there
    bool pictureUnreadable = false; // a picture file that holds no picture the program reads
    bool textLonger = false;        // a text longer than its box
};

// The records an output leaves out as the user agreed, by number from 0, and why.
struct RecordsLeftOut {
    std::set<int> numbers;
    RecordFaults faults;

    size_t count(int record) const { return numbers.count(record); }
    size_t size() const { return numbers.size(); }
    bool empty() const { return numbers.empty(); }
};

// The records of [first, end) of `job` with a barcode that cannot be drawn whole on the label, a
// picture whose file is missing or cannot be read, or a text longer than its box, in order. When a source of the design is gone, no record can be made: the answer is then the first
// record alone, with what is gone. Any thread; the job's design is copied, never touched.
std::vector<RecordNotWhole> Records_Not_Whole(const std::shared_ptr<const RecordJob>& job, int first, int end);

// The records' numbers and faults.
RecordsLeftOut Records_Left_Out(const std::vector<RecordNotWhole>& records);

// The user told which records (the first ten, then how many more) and why: for a value, the
// reason the barcode window gives for it. When they are some of the `due` records, asked whether
// to go on without them (true: go on); when they are all, told that there is nothing to output
// (false). When a source of the design is gone, told what is gone and that nothing is output
// (false). Any thread.
bool Go_On_Without_Records_Not_Whole(const std::vector<RecordNotWhole>& records, int due);
// The text of that message.
QString Records_Not_Whole_Text(const std::vector<RecordNotWhole>& records, bool askToGoOn);
// The message naming what is gone, before an output (nothing is output) or when the design is
// opened (it opens, and its labels wait for what is gone).
QString Sources_Gone_Text(const std::vector<SymbolNotWhole>& gone, bool opening);

// An output's end when it left `count` records out: `done` ("Labels have been exported") without
// them, and why.
QString Records_Left_Out_Text(const QString& done, int count, RecordFaults why);
