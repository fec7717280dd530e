/*
 * Keeps the colours, sizes, line widths and dashing of the selection as plain values with
 * defaults; getters hand out copies and setters overwrite. The setters neither check what they are
 * given nor announce a change, so redrawing is left to whoever changes a record. By default the
 * selected and unselected looks differ in their fill alone. The picker colours start as copies of
 * the selected ones and are independent from then on.
 */
#pragma once
// The looks of the crop selection: one record for the selectors and one for their corner
// handles, shared by every selector of a canvas when the canvas's delegate supplies them.
#include "platform/Color.h"
#include "platform/Geometry.h"

class MSSHandleStyle {
  public:
    tw::Color strokeColor() const { return strokeColor_; }
    void setStrokeColor(const tw::Color& colour) { strokeColor_ = colour; }
    tw::Color fillColor() const { return fillColor_; }
    void setFillColor(const tw::Color& colour) { fillColor_ = colour; }
    tw::Size size() const { return size_; }
    void setSize(const tw::Size& size) { size_ = size; }

  private:
    tw::Color strokeColor_ = tw::Color::white();
    // Single-precision constants widened, as the look was first tuned.
    tw::Color fillColor_ = tw::Color::rgb(double(0.1054f), double(0.4531f), double(0.7929f), 1.0);
    tw::Size size_{8.5, 8.5};
};

class MSSSelectorStyle {
  public:
    double minHeight() const { return minHeight_; }
    // Stored as given: zero or a negative number is not refused here, nor in setMinWidth.
    void setMinHeight(double value) { minHeight_ = value; }
    double minWidth() const { return minWidth_; }
    void setMinWidth(double value) { minWidth_ = value; }
    tw::Color strokeColorPicker() const { return strokeColorPicker_; }
    void setStrokeColorPicker(const tw::Color& colour) { strokeColorPicker_ = colour; }
    tw::Color fillColorPicker() const { return fillColorPicker_; }
    void setFillColorPicker(const tw::Color& colour) { fillColorPicker_ = colour; }
    tw::Color strokeColorSelected() const { return strokeColorSelected_; }
    // Leaves strokeColorPicker_ as it was; to change both, call setStrokeColorPicker as well. The
    // fill colours work the same way.
    void setStrokeColorSelected(const tw::Color& colour) { strokeColorSelected_ = colour; }
    tw::Color strokeColorUnselected() const { return strokeColorUnselected_; }
    void setStrokeColorUnselected(const tw::Color& colour) { strokeColorUnselected_ = colour; }
    tw::Color fillColorSelected() const { return fillColorSelected_; }
    void setFillColorSelected(const tw::Color& colour) { fillColorSelected_ = colour; }
    tw::Color fillColorUnselected() const { return fillColorUnselected_; }
    void setFillColorUnselected(const tw::Color& colour) { fillColorUnselected_ = colour; }
    double lineWidthSelected() const { return lineWidthSelected_; }
    void setLineWidthSelected(double value) { lineWidthSelected_ = value; }
    double lineWidthUnselected() const { return lineWidthUnselected_; }
    void setLineWidthUnselected(double value) { lineWidthUnselected_ = value; }
    bool lineDashedSelected() const { return lineDashedSelected_; }
    void setLineDashedSelected(bool dashed) { lineDashedSelected_ = dashed; }
    bool lineDashedUnselected() const { return lineDashedUnselected_; }
    void setLineDashedUnselected(bool dashed) { lineDashedUnselected_ = dashed; }

  private:
    // Three equal channels of 2/3, which is 170 on a scale of 255.
    static tw::Color lightGrey() { return tw::Color::rgb(2.0 / 3.0, 2.0 / 3.0, 2.0 / 3.0); }
    double minHeight_ = 20.0;
    double minWidth_ = 20.0;
    tw::Color strokeColorSelected_ = lightGrey();
    tw::Color strokeColorUnselected_ = lightGrey();
    // Widened, 0.2f is about 0.200000003, so writing 0.2 would alter the stored colour slightly.
    // The alpha of about 0.1 lets the picture show through.
    tw::Color fillColorSelected_ = tw::Color::rgb(0.0, double(0.2f), 1.0, double(0.1f));
    tw::Color fillColorUnselected_ = tw::Color::clear();
    // Members are initialised in the order of their declaration, so the picker colours must stay
    // below the selected ones; moved above them, they would copy colours that are not yet set.
    tw::Color strokeColorPicker_ = strokeColorSelected_;
    tw::Color fillColorPicker_ = fillColorSelected_;
    double lineWidthSelected_ = 1.0;
    double lineWidthUnselected_ = 1.0;
    bool lineDashedSelected_ = true;
    bool lineDashedUnselected_ = true;
};
