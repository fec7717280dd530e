#pragma once
// The QR front end the rest of the program calls: text to module grid, grid to picture.
// Both run on the caller's thread and share no state; failures answer nothing, never throw.
#include "platform/Color.h"
#include "platform/Picture.h"
#include "symbology/QRDataMatrix.h"

#include <QString>
#include <cstdint>
#include <optional>

// How a module grid becomes a picture.
struct QRPictureRequest {
    int32_t imageDimension = 0; // D: side of the picture in points, one pixel per point
    tw::Color barcode_clr = tw::Color::black();
    tw::Color bar_bg_clr = tw::Color::white();
    bool transp_bg = false;
    // Dots per inch of the resolution pass (the caller's USED_DPI_VALUE); 0 skips it, as the live
    // preview wants while the user types (Type_draw_2d_flag).
    double resolution = 0;
};

struct QRPicture {
    tw::Picture picture; // null when none was made
    QString failure;     // the message to show the user, when the failure calls for one
};

// What becomes of a version of 1 to 40 that is too small for the text.
enum class QRVersionRule {
    RaiseToFit, // the smallest version that holds the text is taken instead
    Exact,      // the version is kept, and the text is refused
};

class QREncoder {
  public:
    // Level 0 L, 1 M, 2 Q, 3 H; version -1 (or 0) automatic, else 1 to 40, raised or kept by the
    // rule; the mask is the one with the lowest penalty. Nothing when the text is empty, too long
    // for any version at the level (or, kept exact, for the version), or the level or version is
    // out of range.
    static std::optional<DataMatrix> encodeWithECLevel(int32_t level, int32_t version, const QString& string,
                                                       QRVersionRule rule = QRVersionRule::RaiseToFit);
    // The same for bytes already in hand, which end at their NUL.
    static std::optional<DataMatrix> encodeCStringWithECLevel(int32_t level, int32_t version,
                                                              const char* cstring);

    // A picture of imageDimension x imageDimension points: modules of floor(D / N) pixels, the rest
    // split into transparent margins (the extra pixel right and bottom). Light modules take the
    // background colour, or are transparent when transp_bg is set; then the resolution pass the
    // request asks for. No picture for an empty grid, for a side smaller than the grid or too large
    // to hold; a failure the user must hear of comes back as its message, for the caller to show.
    static QRPicture renderDataMatrix(const DataMatrix& matrix, const QRPictureRequest& request);
};
