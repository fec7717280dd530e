// The two-dimensional path: header band, the ready symbol picture at its own size centred on
// the picture width the window sized for, the centre logo (no larger than the symbol can lose),
// and the footer band.
#include "symbology/BarcodeLayout.h"
#include "symbology/BarcodeLayoutBands.h"

#include <algorithm>
#include <cmath>

BarcodeLayout Layout_2D_Barcode(const tw::Picture& picture, const BarcodeRenderSettings& settings,
                                int32_t logoDivider, const tw::Rect& bounds) {
    BarcodeLayout layout;
    layout.bounds = bounds;
    layout.background = settings.fill_transparent ? tw::Color::clear() : settings.bar_back_clr;
    layout.picture = picture;

    const float pictureWidth = float(picture.size().width);
    const float pictureHeight = float(picture.size().height);
    const float headerHeight = settings.printsHeader ? float(settings.headerHeight * 72) : 0;
    const float boundsTop = float(bounds.y() + bounds.height());

    float headerTop = boundsTop - settings.TB_margin;
    if (settings.printsHeader) {
        headerTop = boundsTop - headerHeight - settings.TB_margin;
        layout.header = Barcode_Text_Band(settings.header, settings.header_font, settings.bar_hdr_clr,
                                          settings.align_hdr, bounds.x(), headerTop, bounds.width());
    }

    // The window's width is that of the whole picture the view was made for. In label design a
    // width of 0 makes the view as wide as the symbol, so the symbol is centred on its own width.
    float centringWidth = settings.width;
    if (!Is_Setting_Mode(settings.mode) && settings.width == 0)
        centringWidth = pictureWidth;
    layout.pictureRect =
        tw::Rect((centringWidth - pictureWidth) / 2.0f, headerTop - pictureHeight - settings.header_margin,
                 pictureWidth, pictureHeight);

    if (logoDivider > 0 && Barcode_Logo_Wanted(settings)) {
        float side = pictureWidth / float(logoDivider);
        // Never more than the symbol can lose and still be read.
        if (settings.qr_logo_share)
            side = std::min(side, pictureWidth * float(*settings.qr_logo_share));
        float backing = 0;
        const float module = pictureWidth * float(settings.qr_module_share);
        const int margin = settings.qr_logo_margin;
        if (margin > 0 && module > 0 && side > 0) {
            // The logo's square becomes its light margin and the logo moves inside it, so no more
            // of the symbol is hidden than before. The square is the nearest odd number of whole
            // modules round the centre module, within the room.
            const int room = settings.qr_logo_share
                                 ? int(std::lround(*settings.qr_logo_share / settings.qr_module_share))
                                 : int(std::lround(1.0 / settings.qr_module_share));
            int modules = 2 * int(std::lround((side / module - 1) / 2)) + 1;
            modules = std::min(modules, room - (room + 1) % 2);
            backing = float(modules) * module;
            side = float(modules - 2 * margin) * module;
        }
        if (side > 0) {
            const auto centred = [&](float square) {
                return tw::Rect(layout.pictureRect.x() + (pictureWidth - square) / 2.0f,
                                layout.pictureRect.y() + (pictureHeight - square) / 2.0f, square, square);
            };
            layout.logo = settings.qr_logo;
            layout.logoRect = centred(side);
            if (backing > 0)
                layout.logoBacking = centred(backing);
        }
    }

    if (settings.printsFooter)
        layout.footer = Barcode_Text_Band(settings.footer, settings.footer_font, settings.bar_ftr_clr,
                                          settings.align_ftr, bounds.x(), settings.TB_margin, bounds.width());
    return layout;
}
