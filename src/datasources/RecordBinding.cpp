#include "datasources/RecordBinding.h"

#include "barcodegen/LogoCache.h"
#include "barcodegen/QrLogoSource.h"
#include "datasources/SeriesStore.h"
#include "model/ChosenPictureFile.h"
#include "model/Globals.h"
#include "model/Log.h"
#include "model/SKTGraphic.h"
#include "model/SKTImage.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "model/StringHelpers.h"
#include "platform/PicturePreview.h"

#include <QFileInfo>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <exception>

namespace {

bool isBindable(const SKTGraphic& g) {
    const GraphicKind kind = g.kind();
    return kind == GraphicKind::Text || kind == GraphicKind::Image || kind == GraphicKind::Barcode;
}

bool isBarcode(const SKTGraphic& g) { return g.kind() == GraphicKind::Barcode; }

// Column numbers below 1 name no column.
int columnOrNone(int column) { return column < 1 ? -1 : column; }

QString cellOf(const RecordSources& sources, int row, int column) {
    if (!sources.rows || row < 0 || row >= sources.excelTableRows || row >= sources.rows->size())
        return QString();
    // A row without an entry for the column gives the empty text.
    const SpreadsheetTableRow& entries = sources.rows->at(row);
    return entries.value(column == 0 ? QStringLiteral("Extension") : QStringLiteral("Column%1").arg(column));
}

int indexOf(const RecordSources& sources, const QString& name) {
    return sources.table ? Series_Index_In(sources.table->names, name) : -1;
}

QString seriesValue(const RecordSources& sources, int row, int index) {
    return sources.table ? Trim_Str(Get_sel_row_col_value_of_dataset(*sources.table, row, index)) : QString();
}

bool exists(const RecordSources& sources, const QString& name) {
    return !name.isEmpty() && sources.seriesExists && sources.seriesExists(name);
}

// Only what is printed needs its source: an object left off the label may keep what it shows.
bool printed(const SKTGraphic& g) { return g.print_object == 0 && g.ctrl_is_visible; }

void setContent(SKTGraphic& g, const QString& value) {
    if (g.kind() == GraphicKind::Text) {
        g.Set_text_value(value);
    } else if (auto* picture = dynamic_cast<SKTImage*>(&g)) {
        picture->setFilePath(value);
    }
}

// A printed picture that took its path from the record, checked as it loads it: a path that names
// no file, or a file that holds no picture it can read (it would draw the file's icon), leaves the
// record's label without its picture. An empty path is the record's own choice of no picture.
void checkRecordPicture(const SKTGraphic& g, const QString& value, std::vector<SymbolNotWhole>& notWhole) {
    if (g.kind() != GraphicKind::Image || !printed(g))
        return;
    const QString path = g.FilePath();
    if (path.isEmpty())
        return;
    PictureFault fault = PictureFault::None;
    if (!QFileInfo::exists(path))
        fault = PictureFault::Missing;
    else if (!Picture_File_Readable(path))
        fault = PictureFault::Unreadable;
    if (fault == PictureFault::None)
        return;
    SymbolNotWhole broken;
    broken.value = value;
    broken.picture = fault;
    broken.sourceName = path;
    notWhole.push_back(broken);
}

// A printed text that took the record's value, checked in the box it has: the lines past its bottom
// would be left out, and the label would go out with the value cut (a code missing its last
// digits reads as another).
void checkRecordText(const SKTGraphic& g, const QString& value, std::vector<SymbolNotWhole>& notWhole) {
    const auto* text = dynamic_cast<const SKTText*>(&g);
    if (!text || !printed(g) || text->drawnWhole())
        return;
    SymbolNotWhole longer;
    longer.value = value;
    longer.textLonger = true;
    notWhole.push_back(longer);
}

// A hair of slack: a picture exactly as long as the label fits whatever the rounding.
constexpr double kFitSlack = 1e-3;
// Pixels per point when a picture is looked at for what is drawn on it.
constexpr double kDrawnPartScale = 2;

// The part of a barcode picture that something is drawn on (bars, value line, header, footer), in
// the picture's points, rounded outward to whole pixels; the rest is its background margin.
tw::Rect drawnPart(const tw::Picture& picture, const SKTGraphic& g) {
    const tw::Rect whole(0, 0, picture.size().width, picture.size().height);
    const QImage pixels = picture.renderAtResolution(72 * kDrawnPartScale);
    if (pixels.isNull())
        return whole;
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32);
    // The background is clear with the fill switch on, else the object's background colour.
    const bool clear = g.drawingFillSetting();
    const QRgb background = g.barcode_back_clr_val.toQColor().rgba();
    const auto drawn = [&](QRgb p) {
        if (clear)
            return qAlpha(p) > 32;
        return std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                   std::abs(qBlue(p) - qBlue(background)) + std::abs(qAlpha(p) - qAlpha(background)) >
               48;
    };
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (!drawn(line[x]))
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0)
        return tw::Rect();
    return tw::Rect(left / kDrawnPartScale, top / kDrawnPartScale, (right + 1 - left) / kDrawnPartScale,
                    (bottom + 1 - top) / kDrawnPartScale);
}

QString faultOf(SKTGraphic& g, const RecordSources& sources, const QString& value) {
    return sources.valueFault ? sources.valueFault(g, value) : QString();
}

// A QR code drawn afresh for the record with its logo: without the logo's picture it would go out
// plain on every label.
void checkLogoFile(const SKTGraphic& g, const RecordSources& sources, std::vector<SymbolNotWhole>& notWhole) {
    if (!printed(g) || !Graphic_Names_Qr_Logo(g))
        return;
    const QString& path = g.USE_QR_LOGO_PATH;
    const QrLogoFault fault =
        Qr_Logo_Fault(path, sources.barcodeLogo ? sources.barcodeLogo(g) : Load_Fitted_Logo(path));
    if (fault == QrLogoFault::None)
        return;
    SymbolNotWhole gone;
    gone.source = fault == QrLogoFault::Missing ? SourceFault::LogoMissing : SourceFault::LogoUnreadable;
    gone.sourceName = path;
    notWhole.push_back(gone);
}

// The picture with its header, footer and value line, which all move with it. A picture longer
// than the label may still be whole on it when only its background margin runs past the edge.
void placeBarcode(SKTGraphic& g, const RecordSources& sources, const QString& value, const QString& header,
                  const QString& footer, std::vector<SymbolNotWhole>& notWhole) {
    checkLogoFile(g, sources, notWhole);
    const tw::Picture picture =
        sources.renderBarcode ? sources.renderBarcode(g, value, header, footer) : tw::Picture();
    g.Set_Barcode_image(picture);
    const tw::Size size = picture.isNull() ? tw::Size() : picture.size();
    const tw::Rect& label = sources.label;
    tw::Rect kept(0, 0, size.width, size.height);
    const bool longer = !label.isEmpty() && (size.width > label.width() + kFitSlack ||
                                              size.height > label.height() + kFitSlack);
    if (!picture.isNull() && longer) {
        const tw::Rect drawn = drawnPart(picture, g);
        if (size.width > label.width() + kFitSlack) {
            kept.origin.x = drawn.x();
            kept.size.width = drawn.width();
        }
        if (size.height > label.height() + kFitSlack) {
            kept.origin.y = drawn.y();
            kept.size.height = drawn.height();
        }
    }
    const tw::Point origin = Placed_Barcode_Origin(g.bar_image_ctrl_bounds, size, label, kept);
    g.setBounds(tw::Rect(origin.x, origin.y, g.width(), g.height()));
    if (picture.isNull()) {
        // No picture: the symbology refused the value, and the label would go out without it.
        notWhole.push_back(SymbolNotWhole{value, false, false, true, faultOf(g, sources, value)});
        return;
    }
    if (label.isEmpty())
        return;
    const bool wider = kept.width() > label.width() + kFitSlack;
    const bool taller = kept.height() > label.height() + kFitSlack;
    if (wider || taller)
        notWhole.push_back(SymbolNotWhole{value, wider, taller});
}

// A record without a value for its barcode: the label would go out without it.
void removeBarcodePicture(SKTGraphic& g, const RecordSources& sources, std::vector<SymbolNotWhole>& notWhole) {
    g.Set_Barcode_image(tw::Picture());
    notWhole.push_back(SymbolNotWhole{QString(), false, false, true, faultOf(g, sources, QString())});
}

QString fixedValue(const SKTGraphic& g) { return g.linear_or_2d != 0 ? g.two_d_font_val : g.linear_font_val; }


// A named series the object cannot take its record from: gone, or there and unreadable.
SourceFault seriesFault(const RecordSources& sources, const QString& name) {
    if (name.isEmpty())
        return SourceFault::None;
    if (!exists(sources, name))
        return SourceFault::SeriesGone;
    if (sources.table && Series_Index_In(sources.table->unreadable, name) >= 0)
        return SourceFault::SeriesUnreadable;
    return SourceFault::None;
}

// The faults of the object's named series, each series once. None for an object that is not
// printed: the label does not show it.
bool seriesGone(const SKTGraphic& g, const QStringList& names, const RecordSources& sources,
                std::vector<SymbolNotWhole>& notWhole) {
    if (!printed(g))
        return false;
    bool gone = false;
    QStringList named;
    for (const QString& name : names) {
        const SourceFault fault = seriesFault(sources, name);
        if (fault == SourceFault::None || Series_Index_In(named, name) >= 0)
            continue;
        named << name;
        SymbolNotWhole missing;
        missing.source = fault;
        missing.sourceName = name;
        notWhole.push_back(missing);
        gone = true;
    }
    return gone;
}

// Whether the object took record `row`'s value.
bool assignFromSeries(SKTGraphic& g, int row, const RecordSources& sources, std::vector<SymbolNotWhole>& notWhole) {
    if (!isBarcode(g)) {
        // An object bound to a series that is gone keeps what it shows: its label is not made.
        if (seriesGone(g, {g.batch_list_name}, sources, notWhole))
            return false;
        if (!exists(sources, g.batch_list_name))
            return false;
        const QString value = seriesValue(sources, row, indexOf(sources, g.batch_list_name));
        setContent(g, value);
        checkRecordPicture(g, value, notWhole);
        checkRecordText(g, value, notWhole);
        return true;
    }
    if (seriesGone(g, {g.batch_list_name, g.batch_hdr_list_name, g.batch_ftr_list_name}, sources, notWhole))
        return false;
    if (!exists(sources, g.batch_list_name) && !exists(sources, g.batch_hdr_list_name) &&
        !exists(sources, g.batch_ftr_list_name))
        return false;
    const int i = indexOf(sources, g.batch_list_name);
    QString value = seriesValue(sources, row, i);
    if (value.isEmpty()) {
        if (i != -1) {
            removeBarcodePicture(g, sources, notWhole);
            return true;
        }
        value = Trim_Str(fixedValue(g));
    }
    const int j = indexOf(sources, g.batch_hdr_list_name);
    QString header = seriesValue(sources, row, j);
    if (header.isEmpty() && j == -1)
        header = g.header_val;
    const int k = indexOf(sources, g.batch_ftr_list_name);
    QString footer = seriesValue(sources, row, k);
    if (footer.isEmpty() && k == -1)
        footer = g.footer_val;
    placeBarcode(g, sources, value, header, footer, notWhole);
    return true;
}

// The bound columns the design's table does not have, each once; none for an object that is not
// printed, or when the table's columns are not known.
bool columnsGone(const SKTGraphic& g, const std::vector<int>& columns, const RecordSources& sources,
                 std::vector<SymbolNotWhole>& notWhole) {
    if (!printed(g) || sources.spreadsheetColumns < 0)
        return false;
    bool gone = false;
    std::vector<int> named;
    for (const int column : columns) {
        if (columnOrNone(column) == -1 || column <= sources.spreadsheetColumns ||
            std::find(named.begin(), named.end(), column) != named.end())
            continue;
        named.push_back(column);
        SymbolNotWhole missing;
        missing.source = SourceFault::ColumnGone;
        missing.sourceName = QString::number(column);
        notWhole.push_back(missing);
        gone = true;
    }
    return gone;
}

bool assignFromSpreadsheet(SKTGraphic& g, int row, const RecordSources& sources,
                           std::vector<SymbolNotWhole>& notWhole) {
    const int column = columnOrNone(g.excel_col_indx);
    if (!isBarcode(g)) {
        if (column == -1 || columnsGone(g, {column}, sources, notWhole))
            return false;
        const QString value = Trim_Str(cellOf(sources, row, column));
        setContent(g, value);
        checkRecordPicture(g, value, notWhole);
        checkRecordText(g, value, notWhole);
        return true;
    }
    if (columnsGone(g, {g.excel_col_indx, g.batch_hdr_list_index, g.batch_ftr_list_index}, sources, notWhole))
        return false;
    const QString value = Trim_Str(column == -1 ? fixedValue(g) : cellOf(sources, row, column));
    if (value.isEmpty()) {
        removeBarcodePicture(g, sources, notWhole);
        return true;
    }
    const int headerColumn = columnOrNone(g.batch_hdr_list_index);
    const QString header = Trim_Str(headerColumn == -1 ? g.header_val : cellOf(sources, row, headerColumn));
    const int footerColumn = columnOrNone(g.batch_ftr_list_index);
    const QString footer = Trim_Str(footerColumn == -1 ? g.footer_val : cellOf(sources, row, footerColumn));
    placeBarcode(g, sources, value, header, footer, notWhole);
    return true;
}

// The file a printed picture or signature draws when no record gives it one; empty for none.
QString fixedPictureFile(const SKTGraphic& g) {
    if (!printed(g))
        return QString();
    if (g.kind() == GraphicKind::Image)
        return g.FilePath();
    if (const auto* signature = dynamic_cast<const SKTSignature*>(&g))
        return signature->pictureFilePath();
    return QString();
}

// Whether a fixed file that is there gives the label no picture: a picture object that holds none
// of it (the file held no picture when it was loaded), or a signature, which each label reads
// afresh, whose file holds none now.
bool fixedPictureUnreadable(const SKTGraphic& g, const QString& path, const RecordSources& sources) {
    if (const auto* picture = dynamic_cast<const SKTImage*>(&g))
        return picture->lacksFilePicture();
    if (sources.pictureReadable)
        return !sources.pictureReadable(path);
    return !Picture_File_Readable(path);
}

// A printed picture or signature whose path no record gives, naming a file that is not there or
// that gives no picture: every label would go out without it, or with the file's icon.
void checkPictureFile(const SKTGraphic& g, const RecordSources& sources, std::vector<SymbolNotWhole>& notWhole) {
    const QString path = fixedPictureFile(g);
    if (path.isEmpty())
        return;
    SourceFault fault = SourceFault::None;
    if (!QFileInfo(path).isFile())
        fault = SourceFault::PictureMissing;
    else if (fixedPictureUnreadable(g, path, sources))
        fault = SourceFault::PictureUnreadable;
    if (fault == SourceFault::None)
        return;
    SymbolNotWhole gone;
    gone.source = fault;
    gone.sourceName = path;
    notWhole.push_back(gone);
}

} // namespace

bool Check_Front_Side_Dataset_Is_Used(const BoundGraphics& graphics) {
    return std::any_of(graphics.begin(), graphics.end(), [](const std::shared_ptr<SKTGraphic>& g) {
        return g && isBindable(*g) && g->data_source_type == 1 && g->print_object == 0 &&
               (!g->batch_list_name.isEmpty() || !g->batch_hdr_list_name.isEmpty() ||
                !g->batch_ftr_list_name.isEmpty());
    });
}

bool Check_Front_Side_Excel_Binding_Is_Used(const BoundGraphics& graphics) {
    return std::any_of(graphics.begin(), graphics.end(), [](const std::shared_ptr<SKTGraphic>& g) {
        if (!g || !isBindable(*g) || g->data_source_type != 2)
            return false;
        if (!isBarcode(*g))
            return g->excel_col_indx != -1;
        return g->excel_col_indx != -1 || g->batch_hdr_list_index != -1 || g->batch_ftr_list_index != -1;
    });
}

SeriesValueTable Create_Dataset_binding_table(const QString& folder, const BoundGraphics& graphics) {
    SeriesValueTable table;
    try {
        table.names = Get_datasheet_File_Name_Array(folder);
        table.values.assign(size_t(table.names.size()), std::nullopt);
        for (const auto& g : graphics) {
            if (!g || !isBindable(*g) || g->data_source_type != 1)
                continue;
            Add_dataset_col_in_binding_table(table, folder, g->batch_list_name);
            if (isBarcode(*g)) {
                Add_dataset_col_in_binding_table(table, folder, g->batch_hdr_list_name);
                Add_dataset_col_in_binding_table(table, folder, g->batch_ftr_list_name);
            }
        }
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
    return table;
}

void Add_dataset_col_in_binding_table(SeriesValueTable& table, const QString& folder, const QString& name) {
    try {
        const int index = Series_Index_In(table.names, name);
        // Several objects share a series: it is read once.
        if (index < 0 || table.isLoaded(index))
            return;
        SeriesRead read = Read_Series_Checked(folder, name);
        if (read.values)
            table.values[size_t(index)] = std::move(read.values);
        else if (!read.failure.isEmpty() && Series_Index_In(table.unreadable, name) < 0)
            table.unreadable << table.names.at(index);
    } catch (const std::exception& failure) {
        Show_NSLog_Message(QString::fromUtf8(failure.what()));
    }
}

int Calculate_data_table_rows(const SeriesValueTable& table) {
    int rows = 0;
    for (const std::optional<QStringList>& values : table.values)
        if (values)
            rows = std::max(rows, int(values->size()));
    return rows;
}

QString Get_sel_row_col_value_of_dataset(const SeriesValueTable& table, int row, int index) {
    if (!table.isLoaded(index))
        return QString();
    const QStringList& values = *table.values[size_t(index)];
    return row >= 0 && row < values.size() ? values.at(row) : QString();
}

int Record_Count(int dataTableRows, int excelTableRows) {
    const int larger = std::max(dataTableRows, excelTableRows);
    return larger == 0 ? 1 : larger;
}

std::vector<SymbolNotWhole> Assign_Batch_Values_To_Control(int row, const BoundGraphics& graphics,
                                                           const RecordSources& sources) {
    std::vector<SymbolNotWhole> notWhole;
    for (const auto& g : graphics) {
        if (!g)
            continue;
        // A signature takes no record: its one file is on every label.
        if (!isBindable(*g)) {
            checkPictureFile(*g, sources, notWhole);
            continue;
        }
        const size_t before = notWhole.size();
        bool took = false;
        if (g->data_source_type == 1 && sources.useSeries)
            took = assignFromSeries(*g, row, sources, notWhole);
        else if (g->data_source_type == 2 && sources.useSpreadsheet)
            took = assignFromSpreadsheet(*g, row, sources, notWhole);
        // A path no record gives (a picture bound to a source that is gone is named by its
        // source): the same file is missing from every label.
        if (!took && notWhole.size() == before)
            checkPictureFile(*g, sources, notWhole);
    }
    return notWhole;
}

namespace {

// One object's sources as assigning a record checks them, asked of the object without putting a
// record on it: the series it names, the workbook columns, or the file of a picture no record
// gives.
void sourcesGoneOf(const SKTGraphic& g, const RecordSources& sources, std::vector<SymbolNotWhole>& gone) {
    const size_t before = gone.size();
    bool fromRecord = false;
    if (isBindable(g) && g.data_source_type == 1 && sources.useSeries) {
        const QStringList names = isBarcode(g) ? QStringList{g.batch_list_name, g.batch_hdr_list_name, g.batch_ftr_list_name}
                                               : QStringList{g.batch_list_name};
        seriesGone(g, names, sources, gone);
        fromRecord = std::any_of(names.begin(), names.end(), [&](const QString& name) { return exists(sources, name); });
    } else if (isBindable(g) && g.data_source_type == 2 && sources.useSpreadsheet) {
        if (isBarcode(g)) {
            columnsGone(g, {g.excel_col_indx, g.batch_hdr_list_index, g.batch_ftr_list_index}, sources, gone);
            fromRecord = true;
        } else if (const int column = columnOrNone(g.excel_col_indx); column != -1) {
            columnsGone(g, {column}, sources, gone);
            fromRecord = true;
        }
    }
    // A barcode drawn for each record draws its logo from the file; a fixed one keeps the picture
    // it holds, logo and all.
    if (fromRecord && isBarcode(g))
        checkLogoFile(g, sources, gone);
    if (!fromRecord && gone.size() == before)
        checkPictureFile(g, sources, gone);
}

bool sameSource(const SymbolNotWhole& a, const SymbolNotWhole& b) {
    return a.source == b.source && a.sourceName == b.sourceName;
}

} // namespace

std::vector<SymbolNotWhole> Sources_Gone(const BoundGraphics& graphics, const RecordSources& sources) {
    std::vector<SymbolNotWhole> gone;
    for (const auto& g : graphics) {
        if (!g)
            continue;
        std::vector<SymbolNotWhole> own;
        sourcesGoneOf(*g, sources, own);
        for (SymbolNotWhole& fault : own)
            if (std::none_of(gone.begin(), gone.end(), [&](const SymbolNotWhole& named) { return sameSource(named, fault); }))
                gone.push_back(std::move(fault));
    }
    return gone;
}

tw::Point Centred_Barcode_Origin(const tw::Rect& frame, tw::Size size) {
    const float x = float(frame.x()) + float(frame.width()) / 2.0f - float(size.width) / 2.0f;
    const float y = float(frame.y()) + float(frame.height()) / 2.0f - float(size.height) / 2.0f;
    return tw::Point{double(x), double(y)};
}

tw::Point Placed_Barcode_Origin(const tw::Rect& frame, tw::Size size, const tw::Rect& label) {
    return Placed_Barcode_Origin(frame, size, label, tw::Rect(0, 0, size.width, size.height));
}

tw::Point Placed_Barcode_Origin(const tw::Rect& frame, tw::Size size, const tw::Rect& label, const tw::Rect& kept) {
    tw::Point origin = Centred_Barcode_Origin(frame, size);
    if (label.isEmpty())
        return origin;
    // The kept part [from, from + length) of the picture put within [low, low + span); the near
    // edge wins a rounding tie, so a part as long as the label starts on its edge.
    const auto inward = [](double at, double from, double length, double low, double span) {
        if (length > span + kFitSlack)
            return at;
        const double first = low - from;
        const double last = double(float(low + span - from - length));
        return std::max(first, std::min(at, last));
    };
    origin.x = inward(origin.x, kept.x(), kept.width(), label.x(), label.width());
    origin.y = inward(origin.y, kept.y(), kept.height(), label.y(), label.height());
    return origin;
}

QString Source_Fault_Text(const SymbolNotWhole& fault) {
    switch (fault.source) {
    case SourceFault::None:
        return QString();
    case SourceFault::SeriesGone:
        return QStringLiteral("the series \u201C%1\u201D does not exist").arg(fault.sourceName);
    case SourceFault::SeriesUnreadable:
        return QStringLiteral("the series \u201C%1\u201D cannot be read").arg(fault.sourceName);
    case SourceFault::ColumnGone:
        return QStringLiteral("column %1 of the design's workbook does not exist").arg(fault.sourceName);
    case SourceFault::PictureMissing:
        return QStringLiteral("the picture file \u201C%1\u201D is missing").arg(fault.sourceName);
    case SourceFault::PictureUnreadable:
        return QStringLiteral("the picture file \u201C%1\u201D cannot be read").arg(fault.sourceName);
    case SourceFault::LogoMissing:
        return Qr_Logo_Fault_Text(QrLogoFault::Missing, fault.sourceName);
    case SourceFault::LogoUnreadable:
        return Qr_Logo_Fault_Text(QrLogoFault::Unreadable, fault.sourceName);
    case SourceFault::BackgroundMissing:
        return QStringLiteral("the background picture file \u201C%1\u201D is missing").arg(fault.sourceName);
    case SourceFault::BackgroundUnreadable:
        return QStringLiteral("the background picture file \u201C%1\u201D cannot be read").arg(fault.sourceName);
    }
    return QString();
}

QString Picture_Fault_Text(const SymbolNotWhole& fault) {
    switch (fault.picture) {
    case PictureFault::None:
        return QString();
    case PictureFault::Missing:
        return QStringLiteral("the picture file \u201C%1\u201D is missing").arg(fault.sourceName);
    case PictureFault::Unreadable:
        return QStringLiteral("the picture file \u201C%1\u201D cannot be read").arg(fault.sourceName);
    }
    return QString();
}
