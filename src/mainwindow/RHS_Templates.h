#pragma once
// The templates pane of the main window: every shipped template, then the user's, as a grid
// of previews. Choosing one hands its design file to the window, which loads it as a new
// design; the choice is cleared at once so the same template can be chosen again.
#include "imagetools/MyImageObject.h"

#include <QList>
#include <QWidget>
#include <functional>

class TemplateBrowser;
class QScrollArea;
class QScrollBar;

class RHS_Templates : public QWidget {
  public:
    explicit RHS_Templates(QWidget* parent = nullptr);
    ~RHS_Templates() override;
    static RHS_Templates* defaultInstance();

    void Fill_Templates();
    void addImageWithPath(const QString& path, const QString& name, const QString& identifier);
    void imageBrowserSelectionDidChange();
    void Templates_clicked() {}

    // Runs after a choice has set Selected_Template_Path: the window's prompt and load.
    std::function<void()> templateChosen;

    QList<MyImageObject> images;
    TemplateBrowser* imageBrowser = nullptr;
    QScrollArea* idImagesclview = nullptr;
    QScrollBar* Image_Scroller = nullptr;
};

// The pane once the main window has loaded it (null before).
extern RHS_Templates* RHS_Temp_OBJ;
