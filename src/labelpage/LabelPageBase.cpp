// The label's background: white in the outline, then the page's fill, and the outline kept
// as the clip for everything drawn after it.
#include "labelpage/LabelPageDrawing.h"

#include "model/CardOutline.h"
#include "model/Log.h"
#include "model/Shape_Control.h"

#include <exception>

namespace {

// Works on its own copy, so the page's colour stays as it was. The colour's former alpha is
// replaced, not multiplied.
tw::Color withAlpha(tw::Color color, double alpha) {
    color.alpha = alpha;
    return color;
}

void fillGradient(tw::DrawingContext& context, const Card_Property& page, const tw::Path& outline,
                  const tw::Rect& label) {
    const double alpha = page.Card_alpha_Stepper();
    const tw::Color start = withAlpha(page.Card_fill_Grd_1_clr(), alpha);
    const tw::Color end = withAlpha(page.Card_fill_Grd_2_clr(), alpha);
    const double angle = page.Card_grad_Stepper();
    // Two coats, as saved designs have always looked: below full opacity they compound.
    context.fillLinearGradient(outline, start, end, angle);
    // This coat covers the whole rectangle and relies on the clip set in drawLabelPageBase to stay
    // within the outline. With ordinary blending, two coats at alpha 0.5 cover 0.75.
    context.fillLinearGradient(tw::Path::rect(label), start, end, angle);
}

void fillHatch(tw::DrawingContext& context, const Card_Property& page, const tw::Path& outline) {
    // The page's opacity goes into this colour; the pattern laid over it is drawn without it.
    context.fill(outline, withAlpha(page.Card_hatch_bk_clr(), page.Card_alpha_Stepper()));
    // Read at every drawing; a missing or unreadable picture leaves the background alone.
    const QString file = Shape_Control::hatchPicturePath(page.Card_hatch_style());
    if (!file.isEmpty())
        context.fillPattern(outline, tw::Picture::fromFile(file));
}

void fillPicture(tw::DrawingContext& context, const Card_Property& page, const tw::Path& outline,
                 const tw::Rect& label) {
    const tw::Picture& picture = page.Card_BG_Image();
    // Without a valid picture the white base stays visible.
    if (!picture.isValid())
        return;
    if (page.Card_BG_Image_Layout() == QLatin1String("Tile")) {
        context.fillPattern(outline, picture);
        return;
    }
    tw::PictureDrawing how;
    how.opacity = page.Card_alpha_Stepper();
    // Every layout other than "Tile" ends here, drawn into the label's rectangle and trimmed by
    // the clip.
    context.drawPicture(picture, label, how);
}

} // namespace

void drawLabelPageBase(tw::DrawingContext& context, const Card_Property& page, int cardShape,
                       const tw::Rect& label) {
    try {
        const tw::Path outline = Card_Outline_Path(label, cardShape);
        // White goes down first so that a translucent fill blends with white and not with what the
        // context held before.
        context.fill(outline, tw::Color::white());
        // Set before the fill check, so the clip also holds for a page without a fill. It is not
        // undone here; a caller that wants to draw outside the outline must save and restore the
        // context itself.
        context.clip(outline);
        if (!page.Card_fill_chk())
            return;
        const QString& style = page.Card_fill_style();
        if (style == QLatin1String("G"))
            fillGradient(context, page, outline, label);
        else if (style == QLatin1String("H"))
            fillHatch(context, page, outline);
        else if (style == QLatin1String("I"))
            fillPicture(context, page, outline, label);
        else
            context.fill(outline, withAlpha(page.Card_fill_clr(), page.Card_alpha_Stepper()));
    } catch (const std::exception& e) {
        // The failure is logged and not passed on: coats already drawn remain, and the caller gets
        // no sign of it.
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}
