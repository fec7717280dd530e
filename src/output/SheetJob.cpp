#include "output/SheetJob.h"

int32_t SheetJob::sheetCount() const {
    if (Total_Label <= 0)
        return 0;
    // Rows and columns of 0 are held at 1 rather than divided by.
    const int64_t perSheet = int64_t(rows()) * columns();
    return int32_t((int64_t(Total_Label) + perSheet - 1) / perSheet);
}
