/*
 * Brings the design mode into the state that `kind` names, mostly by working the panels' own
 * controls so that their handlers change the label. All kinds share a start: design mode, one text
 * on the canvas and the properties shown for no graphic. The picture and signature kinds then add
 * a graphic of their own and select it before showing its tab, while the others set up the label
 * page itself. An unknown kind stops after the shared start.
 */
#include "LabelPageScenarios.h"

#include "canvas/SKTGraphicView.h"
#include "imagetools/FilterChain.h"
#include "model/ImageProcesser.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "model/SKTImage.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "panels/LabelPagePanel.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

namespace {

// Finds the page by its object name; when no widget has that name, the current tab stays in front.
void showTab(SKTWindowController& c, const char* name) {
    if (auto* page = c.window()->findChild<QWidget*>(QLatin1String(name)))
        c.design.sett_tab->setCurrentWidget(page);
}

// Draws a blue disc and a red rectangle that overlap between x = 90 and x = 100, and writes them
// to one fixed path in the temporary folder, replacing the file of an earlier run. It goes through
// a file because the image graphic is given a path.
QString samplePicture() {
    const QString path = QDir::temp().filePath(QStringLiteral("tagwright-scenario-picture.png"));
    QImage image(160, 100, QImage::Format_ARGB32);
    image.fill(QColor(250, 220, 120));
    QPainter painter(&image);
    painter.setBrush(QColor(40, 110, 200));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(20, 10, 80, 80));
    painter.setBrush(QColor(200, 60, 60));
    painter.drawRect(QRectF(90, 40, 60, 50));
    painter.end();
    image.save(path);
    return path;
}

// Appends the graphic and selects it. With the one text already there, it goes in at index 1, and
// the size of 2 afterwards gives the same index for the selection. The properties are shown for it
// last, once it is the selected one.
void selectObject(SKTWindowController& c, const std::shared_ptr<SKTGraphic>& graphic) {
    SKTGraphicView* view = c.graphicView();
    view->insertGraphics({graphic}, {int(view->graphics().size())});
    c.Show_RHS_Properties(nullptr);
    const int index = int(view->graphics().size()) - 1;
    view->changeSelectionIndexes({index});
    c.Show_RHS_Properties(graphic.get());
}

} // namespace

void labelPageScenario(SKTWindowController& c, const char* kind) {
    const QString which = QLatin1String(kind);
    c.Designing_Mode_Select();
    LabelPagePanel& page = *c.labelPagePanel();
    auto text = std::make_shared<SKTText>();
    text->setBounds({{30, 30}, {140, 30}});
    text->Set_text_value(QStringLiteral("Fresh Herbs"));
    c.graphicView()->insertGraphics({text}, {0});
    c.Show_RHS_Properties(nullptr);
    if (which == QLatin1String("label-panel") || which == QLatin1String("side-area")) {
        page.card_name->setText(QStringLiteral("Shelf label"));
        page.matrix_card_shape->row(1)->click();
        // A click toggles the box, so it is sent only when the border is off; otherwise it would
        // switch the border off.
        if (!page.Card_border_chk->isChecked())
            page.Card_border_chk->click();
        page.Card_bordr_clr->chooseColor(QColor(30, 90, 160));
        showTab(c, "card_info_tab");
    } else if (which == QLatin1String("label-watermark")) {
        page.enable_watermark_chk->click();
        page.watermark_text->setText(QStringLiteral("SAMPLE"));
        // Text set from code does not count as typing, so the controller is told of the change by
        // hand.
        c.controlTextDidChange(page.watermark_text);
        page.wm_alignment_combo->setCurrentIndex(1);
        page.watermark_color->chooseColor(QColor(200, 40, 40));
        page.wm_transp_slider->setValue(35);
        showTab(c, "card_info_tab");
    } else if (which == QLatin1String("label-fill-gradient")) {
        // As with the border, a box that is already on must not be clicked, or the fill would go
        // off.
        if (!page.Card_fill_chk->isChecked())
            page.Card_fill_chk->click();
        page.Card_fill_Grd_1_clr->chooseColor(QColor(255, 250, 220));
        page.Card_fill_Grd_2_clr->chooseColor(QColor(120, 180, 240));
        page.Card_gradient_fill_rd->click();
        page.Card_grad_Stepper->setValue(45);
        showTab(c, "card_bkgd_tab");
    } else if (which == QLatin1String("panel-picture")) {
        // The program's own filters, as it installs them at start.
        static FilterChainProcesser filters;
        Set_Image_Processer(&filters);
        auto picture = std::make_shared<SKTImage>();
        picture->setBounds({{40, 80}, {160, 100}});
        picture->setFilePath(samplePicture());
        selectObject(c, picture);
        // Clicked after the picture is selected, so that the change applies to it and not to the
        // text.
        if (auto* grey = c.window()->findChild<QCheckBox*>(QStringLiteral("Image_Gray_Scale_chk")))
            grey->click();
        showTab(c, "image_tab");
    } else if (which == QLatin1String("panel-signature")) {
        auto signature = std::make_shared<SKTSignature>();
        signature->Set_Sign_Or_FP(QStringLiteral("S"));
        // Resource_Path must be set before this scenario runs, as the sample signature is looked
        // up under it.
        signature->setFilePath(Resource_Path + QStringLiteral("/sign_sample.png"));
        signature->setBounds({{40, 80}, {160, 60}});
        selectObject(c, signature);
        showTab(c, "sign_tab");
    }
}
