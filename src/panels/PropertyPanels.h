#pragma once
// The program's object panels: built into the attached window's property tabs, they decide
// which tabs stand there for the object the canvas passes (Show_RHS_Properties) and fill them.
#include "panels/ImagePanel.h"
#include "panels/LayoutPanel.h"
#include "panels/LinePanel.h"
#include "panels/ObjectPanels.h"
#include "panels/ShapePanel.h"
#include "panels/SignPanel.h"
#include "panels/TextPanel.h"

#include <QPointer>
#include <QString>

class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

class PropertyPanels final : public ObjectPanels {
  public:
    void Attach_Window(PanelHost& host) override;
    void Detach_Window(PanelHost& host) override;
    void Show_RHS_Properties(SKTGraphic* graphic) override;
    void Update_Graphics(Panel panel) override;
    void Reset_Image_Editing_Controls() override;
    void Set_Control_Pos_And_Size(SKTGraphic& graphic) override;
    std::optional<double> Layout_Panel_Value(LayoutPanelField field) const override;

    // The panels of the attached window (null without one).
    ShapePanel* shapePanel() const { return shape_; }
    LinePanel* linePanel() const { return line_; }
    TextPanel* textPanel() const { return text_; }
    LayoutPanel* layoutPanel() const { return layout_; }
    ImagePanel* imagePanel() const { return image_; }
    SignPanel* signPanel() const { return sign_; }

  private:
    bool attached() const { return host_ && layout_; }
    void showTabs(SKTGraphic& graphic);
    void addTab(const char* tabName, const QString& label);
    // Whether the source tab is offered: not a fixed-value start, exactly one object selected,
    // and for a text not the QR-only edition.
    bool sourceCondition(bool text) const;
    void showSourceTab(const QString& title);
    // The source combos take the object's binding.
    void fillSource(const SKTGraphic& graphic);
    QWidget* windowControl(const char* name) const;

    PanelHost* host_ = nullptr;
    QPointer<ShapePanel> shape_;
    QPointer<LinePanel> line_;
    QPointer<TextPanel> text_;
    QPointer<LayoutPanel> layout_;
    QPointer<ImagePanel> image_;
    QPointer<SignPanel> sign_;
    QPointer<QLabel> lockMessage_;
    QPointer<QLineEdit> selControlName_;
};

// Removes every tab item of the tab view, keeping the pages.
void Remove_All_Tab_Items(QTabWidget* tabs);
