#pragma once
// The QR front end the rest of the program calls: text to module grid, grid to picture.
// Both run on the caller's thread and share no state; failures answer nothing, never throw.
#include "platform/Color.h"
#include "platform/Picture.h"
#include "symbology/QRDataMatrix.h"

#include <QString>
#include <cstdint>
#include <optional>

class QREncoder {
  public:
    // Level 0 L, 1 M, 2 Q, 3 H; version -1 (or 0) automatic, else 1 to 40 and raised when the text
    // needs more; the mask is the one with the lowest penalty. Nothing when the text is empty, too
    // long for any version at the level, or the level or version is out of range.
    static std::optional<DataMatrix> encodeWithECLevel(int32_t level, int32_t version, const QString& string);
    // The same for bytes already in hand, which end at their NUL.
    static std::optional<DataMatrix> encodeCStringWithECLevel(int32_t level, int32_t version,
                                                              const char* cstring);

    // A picture of imageDimension x imageDimension points: modules of floor(D / N) pixels, the rest
    // split into transparent margins (the extra pixel right and bottom). Light modules take the
    // background colour, or are transparent when transp_bg is set. Unless Type_draw_2d_flag is set
    // the picture is then redrawn at USED_DPI_VALUE. Nothing for an empty grid, for a side smaller
    // than the grid or too large to hold.
    static tw::Picture renderDataMatrix(const DataMatrix& matrix, int32_t imageDimension,
                                        const tw::Color& barcode_clr, const tw::Color& bar_bg_clr,
                                        bool transp_bg);
};
