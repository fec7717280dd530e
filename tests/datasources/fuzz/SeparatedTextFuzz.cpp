// Feeds arbitrary bytes, decoded as a text file is, to the reader of tab- and comma-separated
// cells and to the imports built on it. The first byte picks the separator and the carriage
// return's rule. Each must answer its records and values; a crash, a sanitizer report, a leak, a
// runaway allocation or a reading that never ends is a fault. With quotes kept as they stand, the
// cells of each record joined by the separator must give back its line.
#include "datasources/ImportValues.h"
#include "datasources/SeparatedCells.h"
#include "platform/Log.h"
#include "platform/TextFileReading.h"

#include <QCoreApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication app(*argc, *argv);
    tw::setLogSink([](const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    if (size == 0)
        return 0;
    std::optional<QStringList> lines =
        tw::Decode_Text_Lines(QByteArray(reinterpret_cast<const char*>(bytes) + 1, qsizetype(size - 1)));
    if (!lines)
        return 0;
    const bool comma = bytes[0] & 1;
    const QChar separator = comma ? QLatin1Char(',') : QLatin1Char('\t');
    const auto carriageReturn =
        bytes[0] & 2 ? SeparatedCells::CarriageReturn::EndsRecord : SeparatedCells::CarriageReturn::InCell;

    QStringList kept = *lines;
    SeparatedCells plain(kept, separator, SeparatedCells::CarriageReturn::InCell,
                         SeparatedCells::Quotes::Kept, false);
    QStringList cells;
    qsizetype n = 0;
    for (; plain.next(cells); ++n)
        if (n >= lines->size() || cells.join(separator) != lines->at(n))
            std::abort();
    if (n != lines->size())
        std::abort();

    QStringList read = *lines;
    SeparatedCells quoted(read, separator, carriageReturn, SeparatedCells::Quotes::Read, true);
    qsizetype records = 0;
    while (quoted.next(cells))
        if (cells.isEmpty() || ++records > lines->size()) // a decoded line holds no line end
            std::abort();

    (void)(comma ? Csv_Import_Values(*lines) : Text_Import_Values(*lines));
    return 0;
}
