#pragma once
// The template browsers' picture grid: plain previews without titles, one item always chosen
// once there is one, nothing can be reordered or dragged out.
#include "imagetools/ImageBrowser.h"

class TemplateBrowser : public ImageBrowser {
  public:
    explicit TemplateBrowser(QWidget* parent = nullptr) : ImageBrowser(ImageBrowserLook{}, parent) {}
};

// The design file of a template preview: its path with the extension "zqr", matched against
// the folder's real entries ignoring case ("My_Template.ZQR" is found for "My_Template.png").
QString Template_Design_File(const QString& previewPath);
// Preview pictures of a template folder: "png" or "jpg" in any case.
bool Is_Template_Preview(const QString& fileName);
