// Drawing and measuring of a text object.
#include "model/SKTText.h"

#include "model/MainWindowServices.h"
#include "model/StringHelpers.h"
#include "platform/Handles.h"
#include "platform/Path.h"
#include "platform/TextCase.h"

#include <QTimer>

namespace {

// The stored paragraph alignment code: 0 left, 1 right, 2 centre, 3 justified, 4 natural.
Qt::Alignment alignmentForCode(int code) {
    switch (code) {
    case TextAlignmentLeft:
        return Qt::AlignLeft;
    case TextAlignmentRight:
        return Qt::AlignRight;
    case TextAlignmentCenter:
        return Qt::AlignHCenter;
    case TextAlignmentJustified:
        return Qt::AlignJustify;
    default:
        return Qt::Alignment(); // natural: by the writing direction
    }
}

} // namespace

// The storage is held by the base class and outlives this body, so its pointer back to this object
// is cleared here. A text whose storage was never made has nothing to detach.
SKTText::~SKTText() {
    if (_Text_contents)
        _Text_contents->setDelegate(nullptr);
}

// --- Contents -------------------------------------------------------------------------------

TextStorage& SKTText::contents() {
    followStorageEdits();
    return Text_contents();
}

// The text goes in before the delegate is set. An object that did not follow its storage until now
// therefore gets no height fit from the loading itself, only from later edits.
void SKTText::adoptContents(const TextStorage& storage) {
    Text_contents().setAttributedString(storage.string(), storage.attributes());
    followStorageEdits();
}

void SKTText::followStorageEdits() {
    Text_contents().setDelegate(this);
}

void SKTText::textStorageDidProcessEditing(TextStorage&) {
    if (heightFitPending_)
        return;
    // Further edits in the same pass find the flag set and return, so a burst of edits costs one
    // measurement.
    heightFitPending_ = true;
    later([this] {
        // Cleared before the fit, so that an edit arriving while the fit runs can still ask for
        // another one.
        heightFitPending_ = false;
        setHeightToMatchContents();
    });
}

void SKTText::later(std::function<void()> call) {
    if (!deferredCalls_)
        deferredCalls_ = std::make_unique<QObject>();
    // The calls capture this object. Naming deferredCalls_ as the timer's context makes Qt drop a
    // call that is still waiting when the text is destroyed; without it the call would run on a
    // dead object.
    QTimer::singleShot(0, deferredCalls_.get(), std::move(call));
}

// --- Drawing and measuring ------------------------------------------------------------------

QString SKTText::drawnString() const {
    // Until a storage exists the plain Text_Value is drawn, so drawing and measuring do not need
    // to make one.
    const TextStorage* storage = textStorageIfMade();
    const QString trimmed = Trim_Str(storage ? storage->string() : Text_Value);
    return tw::applyTextCase(trimmed, tw::textCaseFromCode(text_transfrom_case));
}

tw::TextStyle SKTText::drawnTextStyle() const {
    tw::TextStyle style;
    style.font = Text_Font_value();
    style.color = Text_Color_Value();
    style.alignment = alignmentForCode(text_alignmnet);
    style.kerning = text_kerning;
    if (Drawing_Shadow) {
        tw::Color color = Shadow_Color;
        // Shadow_transparency is used directly as the alpha, replacing the one in Shadow_Color:
        // the larger the value, the more opaque the shadow.
        color.alpha = Shadow_transparency;
        style.shadow = tw::Shadow{color, tw::Point{Shadow_offset_X, Shadow_offset_Y}, Shadow_blur};
    }
    return style;
}

void SKTText::drawContentsInView(tw::DrawingContext& context, bool isBeingCreateOrEdited) {
    if (!ctrl_is_visible)
        return;
    const tw::Rect box = bounds();
    if (isBeingCreateOrEdited) {
        context.frameRect(tw::insetRect(box, -1, -1), tw::knobColor(), 1.0);
    } else {
        if (isDrawingFill()) {
            const tw::Path path = tw::Path::rect(box);
            if (fill_type() == QStringLiteral("G")) {
                // The gradient keeps the alpha of its own two colours; alpha_val applies to the
                // plain fill alone.
                context.fill(path, fill_Grad_clr1());
                context.fillLinearGradient(path, fill_Grad_clr1(), fill_Grad_clr2(), fill_grad_angle());
            } else {
                tw::Color fill = fillColor();
                fill.alpha = alpha_val;
                context.fill(path, fill);
            }
        }
        const QString text = drawnString();
        if (!text.isEmpty()) {
            const tw::TextStyle style = drawnTextStyle();
            // Only a text set to the bottom or the middle needs its height.
            double top = box.y();
            // With a box at y 10 of height 100 and a text 30 high, code 1 (bottom) starts the text
            // at 10 + 70 = 80 and code 2 (middle) at 10 + 35 = 45. Other codes leave it at the
            // top.
            if (text_alignmnet_Vert == 1)
                top = box.y() + (box.height() - tw::measureText(text, style).height);
            else if (text_alignmnet_Vert == 2)
                top = box.y() + (box.height() - tw::measureText(text, style).height) / 2;
            const tw::Rect into(float(box.x()), float(top), box.width(), box.height());
            tw::drawText(context, text, style, into);
            if (isDrawingStroke())
                context.stroke(tw::Path::rect(box), strokeColor(),
                               tw::StrokeStyle::forBorder(strokeWidth(), strokeBorderType()));
        }
    }
}

tw::Size SKTText::naturalSize() const {
    return tw::measureWrappedText(drawnString(), drawnTextStyle(), width());
}

bool SKTText::drawnWhole() const {
    return tw::textDrawnWhole(drawnString(), drawnTextStyle(), bounds().size);
}

void SKTText::makeNaturalSize() {
    if (ctrl_is_locked)
        return;
    // The size goes through setBounds with "bounds" still among the undo keys, unlike in
    // setHeightToMatchContents.
    tw::Rect r = bounds();
    r.size = naturalSize();
    setBounds(r);
}

void SKTText::setHeightToMatchContents() {
    // keysForValuesToObserveForUndo leaves out "bounds" while the flag is set. The flip is
    // announced as a change of the undo keys, so that observers can take up the shorter set before
    // setBounds runs.
    willChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
    _boundsBeingChangedToMatchContents = true;
    didChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);

    tw::Rect r = bounds();
    r.size.height = naturalSize().height;
    setBounds(r);

    // The key comes back only after setBounds; restoring it earlier would let the automatic height
    // change count as an undoable one.
    willChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
    _boundsBeingChangedToMatchContents = false;
    didChangeValueForKey(SKTGraphicKeysForValuesToObserveForUndoKey);
}
