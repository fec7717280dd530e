// Feeds arbitrary bytes to the catalogue reader and reads every record as the stock owners do.
// A crash, a sanitizer report, a leak or a runaway allocation is a fault.
#include "mainwindow/formats/CatalogueReader.h"
#include "mainwindow/formats/StockLayout.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const Stock_Catalogue c = Read_XML_Data(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (c.prod_list.size() != c.display_items.size())
        __builtin_trap();
    for (const Product_Details& p : c.prod_list) {
        (void)Product_Label_Size_MM(p);
        (void)Read_Stock_Sheet_Layout(p);
    }
    return 0;
}
