#pragma once
// Which series and spreadsheet columns a design's objects use, how many records that makes, and
// what record N puts on each bound object. Widget-free: the main window calls these with its
// front objects on the GUI thread, and a batch worker calls them with its own copies of them.
#include "datasources/SpreadsheetTable.h"
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class SKTGraphic;

using BoundGraphics = std::vector<std::shared_ptr<SKTGraphic>>;

// The per-series value table (`data_table_content`): one entry per series of the series list
// at the last recompute, in list order, holding the values once the series is loaded.
struct SeriesValueTable {
    QStringList names;
    std::vector<std::optional<QStringList>> values;
    // The bound series whose file is there but could not be read (not UTF-8, over the bound, not
    // a regular file): no series of no values, which a label would take for empty ones.
    QStringList unreadable;

    int size() const { return int(names.size()); }
    bool isLoaded(int index) const { return index >= 0 && index < size() && values[size_t(index)].has_value(); }
};

// YES when a printed text, picture or barcode is bound to a series by at least one name.
bool Check_Front_Side_Dataset_Is_Used(const BoundGraphics& graphics);
// YES when a text, picture or barcode is bound to a spreadsheet column (printed or not).
bool Check_Front_Side_Excel_Binding_Is_Used(const BoundGraphics& graphics);
// The series names of `folder`, then the values of every series the objects are bound to (the
// header and footer series of barcodes too).
SeriesValueTable Create_Dataset_binding_table(const QString& folder, const BoundGraphics& graphics);
// Loads one series into its entry, the index found again from the name; a missing file loads
// nothing and leaves the entry a name, and a file that cannot be read is noted as unreadable.
void Add_dataset_col_in_binding_table(SeriesValueTable& table, const QString& folder, const QString& name);
// The number of values of the longest loaded series; 0 when none is loaded.
int Calculate_data_table_rows(const SeriesValueTable& table);
// Value `row` of the loaded series at `index`, untrimmed; "" out of range or not loaded.
QString Get_sel_row_col_value_of_dataset(const SeriesValueTable& table, int row, int index);
// The record count: the larger of the two row counts, at least 1.
int Record_Count(int dataTableRows, int excelTableRows);

// What no label of the design can be made without, whatever its record: a series a printed object
// is bound to that does not exist or cannot be read, a workbook column it is bound to that the
// design's table does not have, the file of a printed picture that is not bound to a record or of
// a printed signature (gone, or holding no picture where no picture of it is held), the logo file
// of a QR code drawn afresh for each record, or the label's background picture.
// The object would otherwise go out with what it last showed, with a file's icon or with nothing;
// the QR code without its logo; the label without its background.
enum class SourceFault {
    None,
    SeriesGone,
    SeriesUnreadable,
    ColumnGone,
    PictureMissing,
    PictureUnreadable,
    LogoMissing,
    LogoUnreadable,
    BackgroundMissing,
    BackgroundUnreadable
};

// Why a record's picture file, the path its record gives a printed picture, cannot be drawn: no
// file is there, or what is there holds no picture the program reads. The label would go out
// with the picture's border alone, or with a file's icon in its place.
enum class PictureFault { None, Missing, Unreadable };

// A record's barcode that cannot be drawn whole on the label: its value, and whether it is wider or
// taller than the label itself, or cannot be drawn at all because its symbology cannot encode the
// value (an empty value too: it leaves the label without its barcode), and then why, as the
// barcode window says it ("EAN-13 takes digits only"; empty when no particular reason is known).
// Or, with `source` set, an object (or the label's background) whose source is gone: `sourceName`
// is the series' name, the column's number or the picture's path. Or, with `picture` set, a
// record's picture that cannot be drawn: `value` is the path the record gives. Or, with
// `textLonger` set, a record's text longer than its box, whose lines past the box's bottom drawing
// leaves out: `value` is the text.
struct SymbolNotWhole {
    QString value;
    bool wider = false;
    bool taller = false;
    bool unencodable = false;
    QString reason;
    SourceFault source = SourceFault::None;
    QString sourceName;
    PictureFault picture = PictureFault::None;
    bool textLonger = false;

    bool sourceGone() const { return source != SourceFault::None; }
};

// How a source that is gone is named to the user: "the series “MTXT” does not exist".
QString Source_Fault_Text(const SymbolNotWhole& fault);
// How a record's picture fault is named: "the picture file “/x/p.png” is missing"; empty for none.
QString Picture_Fault_Text(const SymbolNotWhole& fault);

// What one assignment reads besides the objects.
struct RecordSources {
    bool useSeries = false;      // Use_Data_Sheet_Values
    bool useSpreadsheet = false; // Use_Excel_Binding_Values
    const SeriesValueTable* table = nullptr;
    const QList<SpreadsheetTableRow>* rows = nullptr;
    int excelTableRows = 0; // Excel_table_rows
    // Whether the named series' file exists now.
    std::function<bool(const QString&)> seriesExists;
    // The picture of a barcode object for a value, header and footer, from the object's own
    // settings; null when the value is not valid for its symbology.
    std::function<tw::Picture(SKTGraphic&, const QString&, const QString&, const QString&)> renderBarcode;
    // Why a barcode object's own settings cannot encode a value; empty when no reason is known.
    std::function<QString(SKTGraphic&, const QString&)> valueFault;
    // The QR logo a barcode object's record pictures are drawn with; when not given, read from
    // its file.
    std::function<tw::Picture(const SKTGraphic&)> barcodeLogo;
    // Whether the file holds a picture the program reads; when not given, the file is read.
    std::function<bool(const QString&)> pictureReadable;
    // The columns of the spreadsheet table, the row-number column not counted; -1: not known.
    int spreadsheetColumns = -1;
    // The label, in the objects' coordinates: a record's barcode is kept on it. Empty: none known.
    tw::Rect label;
};

// Puts record `row` on the objects, in order. Objects of other kinds, and bindings whose
// source is not in use, are left as they are. A failure ends the assignment at the failing
// object (thrown); the objects after it keep their content. Answers the record's barcodes that
// are wider or taller than the label or whose value their symbology cannot encode, its printed
// pictures whose file is missing or cannot be read, its printed texts longer than their box, and
// the printed objects whose source is gone (which keep their content), in the objects' order.
std::vector<SymbolNotWhole> Assign_Batch_Values_To_Control(int row, const BoundGraphics& graphics,
                                                           const RecordSources& sources);
// What is gone of what the design's printed objects use, as a record's assignment would find it,
// each once and in the objects' order; asked of each object without putting a record on any, so
// that the objects may be the design's own. Any thread that may read them.
std::vector<SymbolNotWhole> Sources_Gone(const BoundGraphics& graphics, const RecordSources& sources);
// The origin that centres a picture of `size` on `frame`, computed in single precision.
tw::Point Centred_Barcode_Origin(const tw::Rect& frame, tw::Size size);
// Where a record's barcode picture of `size` goes: centred on `frame`, then, along each axis in
// which its part `kept` (in the picture's own points; the whole picture when not given) fits on
// `label` but would run past an edge of it, moved inward just far enough for that part to lie
// wholly on it. An empty label, or an axis in which the part is longer than the label, keeps the
// centred place.
tw::Point Placed_Barcode_Origin(const tw::Rect& frame, tw::Size size, const tw::Rect& label);
tw::Point Placed_Barcode_Origin(const tw::Rect& frame, tw::Size size, const tw::Rect& label, const tw::Rect& kept);
