#pragma once
// Picture views whose background repeats one of the main window's pictures.
//   Repeat_Image:      the banner, its tiles starting at the view's own top-left corner, so a
//                      banner strip looks the same wherever the layout puts it.
//   Promotion_Pattern: the promotion pattern, its tiles starting at the window's top-left
//                      corner, so neighbouring patterned areas join without a seam.
// Both then draw their own picture, as a plain picture view does.
#include "platform/ControlStandIns.h"

class Repeat_Image : public tw::ImageView {
    Q_OBJECT

  public:
    explicit Repeat_Image(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class Promotion_Pattern : public tw::ImageView {
    Q_OBJECT

  public:
    explicit Promotion_Pattern(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
