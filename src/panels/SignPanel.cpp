/*
 * Builds the controls for a signature's picture file and border, and carries values both ways
 * between them and the selected graphics. fill copies one signature into the controls; the
 * handlers adjust dependent controls and then call Update_Sign_Graphics, which reads the controls
 * afresh and writes them to the selected signatures. The controls are thus the only state passed
 * between handlers, and a handler must update them before the write-back.
 */
#include "panels/SignPanel.h"

#include "model/ChosenPictureFile.h"
#include "model/SKTSignature.h"
#include "panels/ChangeRoad.h"
#include "panels/PanelHost.h"
#include "panels/PanelRows.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/Controls.h"
#include "platform/FileChooser.h"
#include "platform/WidgetMaker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

SignPanel::SignPanel(PanelHost& host, QWidget* page) : QObject(page), host_(host) {
    // A path field already in the page is reused; otherwise one is created under the same object
    // name, so a later lookup by that name finds it.
    Sign_image_path = page->findChild<QPlainTextEdit*>(QStringLiteral("Sign_image_path"));
    QFormLayout* form = panels::pageColumn(page);
    if (!Sign_image_path) {
        Sign_image_path = new QPlainTextEdit;
        Sign_image_path->setObjectName(QStringLiteral("Sign_image_path"));
    }
    // Room for two lines of text: a line spacing of 16 gives 8 + 2 * 16 = 40 pixels.
    Sign_image_path->setFixedHeight(8 + 2 * Sign_image_path->fontMetrics().lineSpacing());
    form->addRow(QStringLiteral("Picture:"), Sign_image_path);
    Sign_Browse_btn = make::button(form, QStringLiteral("Browse…"), "Sign_Browse_btn");
    Sign_border_chk = make::check(form, QStringLiteral("Border"), "Sign_border_chk");
    QFormLayout* border = nullptr;
    Sign_Border_Box = make::box(form, QString(), "Sign_Border_Box", &border);
    panels::nameFor(Sign_Border_Box, QStringLiteral("Border settings"));
    Sign_bordr_clr = panels::wellRow(border, QStringLiteral("Colour:"), "Sign_bordr_clr");
    Sign_bor_Stepper = panels::wholeNumberRow(border, QStringLiteral("Width:"), "Sign_bor_Text", "Sign_bor_Stepper",
                                              &Sign_bor_Text, 0, 100);
    Sign_border_style = make::combo(border, QStringLiteral("Style:"), "Sign_border_style", panels::borderStyleTitles());
    panels::nameUnnamedControls(page);

    connect(Sign_Browse_btn, &QPushButton::clicked, this, [this] { Sign_Browse_Btn(); });
    panels::onState(Sign_border_chk, [this] { Sign_Border_ChkBox(); });
    connect(Sign_bordr_clr, &tw::ColorWell::colorChanged, this, [this](const QColor& c) { Set_SignControl_Clr(c); });
    panels::onNumber(Sign_bor_Stepper, Sign_bor_Text, [this](QObject* s) { Sign_Border_Changed(s); });
}

void SignPanel::fill(const SKTGraphic& signature) {
    {
        // Keeps the field's change signals quiet, so loading a path is not taken for an edit by
        // the user.
        const QSignalBlocker quiet(Sign_image_path);
        Sign_image_path->setPlainText(signature.FilePath());
    }
    Sign_border_chk->setChecked(signature.drawingStrokeSetting());
    // The width is cut to a whole number, so 2.75 appears as 2 in both the stepper and the field.
    Sign_bor_Stepper->setValue(int(signature.strokeWidth()));
    Sign_bor_Text->setText(QString::number(int(signature.strokeWidth())));
    Sign_bordr_clr->setColor(signature.strokeColor().toQColor());
    // A border type without a list entry gives a negative index and leaves the combo as it is.
    if (const int style = panels::borderStyleIndex(signature.strokeBorderType()); style >= 0)
        Sign_border_style->setCurrentIndex(style);
    SetObjEnabled(Sign_Border_Box, Sign_border_chk->isChecked());
}

void SignPanel::Update_Sign_Graphics() {
    panels::writeSelected(host_, GraphicKind::Signature, [this](SKTGraphic& g, int) {
        // The check box is assigned from outside and may be null; the print flag is then left
        // alone. A partly checked box counts as 0.
        if (print_object_chk)
            g.print_object = print_object_chk->checkState() == Qt::Checked ? 1 : 0;
        const bool border = Sign_border_chk->isChecked();
        g.writeDrawingStroke(border);
        // Colour and width are written only while the border is on, so switching it off keeps the
        // stored ones for later.
        if (border) {
            g.writeStrokeColor(tw::Color::fromQColor(Sign_bordr_clr->color()));
            g.writeStrokeWidth(Sign_bor_Stepper->value());
        }
        g._stroke_border_type = panels::Return_Border_Style_Str_On_index(Sign_border_style->currentIndex());
        // The cast has no run-time check: it relies on GraphicKind::Signature selecting only
        // SKTSignature objects.
        static_cast<SKTSignature&>(g).setFilePath(Sign_image_path->toPlainText());
    });
}

void SignPanel::Sign_Browse_Btn() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Choose a signature picture");
    request.extensions = {QStringLiteral("png"), QStringLiteral("PNG")};
    const QString path = tw::runFileChooser(request);
    // An empty path or an unreadable picture ends here, with field and graphics unchanged.
    if (path.isEmpty() || !Chosen_Picture_Readable(path))
        return;
    {
        const QSignalBlocker quiet(Sign_image_path);
        Sign_image_path->setPlainText(path);
    }
    Update_Sign_Graphics();
}

void SignPanel::Sign_Border_ChkBox() {
    SetObjEnabled(Sign_Border_Box, Sign_border_chk->isChecked());
    Update_Sign_Graphics();
}

void SignPanel::Sign_Border_Changed(QObject* sender) {
    // Only a stepper change is copied to the field; a typed number already stands there.
    if (panels::isStepper(sender))
        Sign_bor_Text->setText(QString::number(Sign_bor_Stepper->value()));
    Update_Sign_Graphics();
}

void SignPanel::Set_SignControl_Clr(const QColor& color) {
    // The write-back takes the colour from the well, not from this argument.
    panels::Fill_And_Set_Color_Event_Generator(host_, color);
    Update_Sign_Graphics();
}
