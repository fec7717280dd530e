#pragma once
// The label page itself, painted under and over the label's objects. Every picture of a
// label goes through these two: the canvas, and the off-screen drawing for printing, PDF and
// image export. Call them in this order in one drawing context, in the label's (flipped)
// space: the base, then the objects, then the watermark and border. The base leaves the
// outline as the clip, so the objects, the watermark and the border are all cut at it.
// Widget-free and stateless: safe wherever a label is drawn.
#include "model/Card_Property.h"
#include "platform/DrawingContext.h"
#include "platform/Geometry.h"

// White inside the outline of `cardShape` (the global Card_Shape) over `label`, then the
// page's fill ("S" solid, "G" gradient, "H" hatch picture, "I" background picture; any other
// style solid), and the outline added to the clip. The hatch picture is read from the
// resource folder at each call. A failure is logged and ends the call; what was painted stays.
void drawLabelPageBase(tw::DrawingContext& context, const Card_Property& page, int cardShape,
                       const tw::Rect& label);

// The page's watermark text (when used), then its border (when on) along the outline of
// `cardShape`. The border is centred on the outline, so under the base's clip only its inner
// half shows. A failure is logged and ends the call.
void drawLabelPageWatermarkAndBorder(tw::DrawingContext& context, const Card_Property& page, int cardShape,
                                     const tw::Rect& label);
