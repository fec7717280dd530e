// The start wizard's look page: border, the four fill kinds, transparency and the picture.
#include "mainwindow/CardWizardHost.h"
#include "mainwindow/Card_Wizard.h"
#include "canvas/TypedNumber.h"
#include "model/ChosenPictureFile.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>

// Keeps the look page's controls consistent with the chosen fill kind and takes its typed numbers.
// The radio handlers, card_prop_set and the reset all go through setFillKind, which alone decides
// the checked kind and which fill controls are usable. Steppers hold the border width, gradient
// angle and transparency, and their text fields mirror them. Text typed but not yet taken is
// brought into the steppers by takeLookNumbers, which finish() calls before it uses the settings.
void Card_Wizard::Reset_color_box() {
    setFillKind(FillKind::Solid);
    for (tw::ColorWell* well : {Card_fill_clr, Card_fill_Grd_1_clr, Card_fill_Grd_2_clr, Card_hatch_bk_clr})
        well->setColor(Qt::white);
    Card_grad_Stepper->setValue(0);
    // An empty style list has no row 0, so the index becomes -1.
    Card_hatch_style->setCurrentIndex(Card_hatch_style->count() > 0 ? 0 : -1);
    Card_border_chk->setChecked(true);
    Card_bordr_clr->setColor(Qt::black);
    Card_border_style->setCurrentIndex(0);
    Card_bor_Stepper->setValue(1);
    Card_Border_Box->setEnabled(true);
    Card_image_box->setEnabled(false);
    Card_Image_path->clear();
    Card_alpha_Stepper->setValue(100);
    // A stepper already at 100 emits no change, so the field is written directly to replace any
    // text left in it.
    Card_alpha_Text->setText(QString::number(100));
}

void Card_Wizard::setFillKind(FillKind kind) {
    // The four show one kind, set here as a whole; each choice's handler comes here itself.
    const QSignalBlocker quietSolid(Card_solid_fill_rd), quietGradient(Card_gradient_fill_rd),
        quietHatch(Card_Style_fill_rd), quietPicture(Card_Image_fill_rd);
    Card_solid_fill_rd->setChecked(kind == FillKind::Solid);
    Card_gradient_fill_rd->setChecked(kind == FillKind::Gradient);
    Card_Style_fill_rd->setChecked(kind == FillKind::Hatch);
    Card_Image_fill_rd->setChecked(kind == FillKind::Picture);

    // Only solid and hatch fills offer transparency. Hiding the controls does not change the
    // value: a 40 set under hatch is still 40 after switching to picture.
    const bool transparency = kind == FillKind::Solid || kind == FillKind::Hatch;
    Card_alpha_lbl->setVisible(transparency);
    Card_alpha_Stepper->setVisible(transparency);
    Card_alpha_Text->setVisible(transparency);

    // Disabled controls keep their settings, so the user can switch kinds and come back; finish()
    // drops the settings of the kinds not chosen.
    Card_fill_clr->setEnabled(kind == FillKind::Solid);
    for (QWidget* w : std::initializer_list<QWidget*>{Card_fill_Grd_1_clr, Card_fill_Grd_2_clr, Card_grad_Stepper,
                                                      Card_grad_Text})
        w->setEnabled(kind == FillKind::Gradient);
    Card_hatch_style->setEnabled(kind == FillKind::Hatch);
    Card_hatch_bk_clr->setEnabled(kind == FillKind::Hatch);
    Card_image_box->setEnabled(kind == FillKind::Picture);
}

// Any code other than "G", "H" or "I", including an empty one, selects solid.
void Card_Wizard::card_prop_set(const QString& style) {
    if (style == QLatin1String("G"))
        setFillKind(FillKind::Gradient);
    else if (style == QLatin1String("H"))
        setFillKind(FillKind::Hatch);
    else if (style == QLatin1String("I"))
        setFillKind(FillKind::Picture);
    else
        setFillKind(FillKind::Solid);
    Card_Border_Box->setEnabled(Card_border_chk->isChecked());
}

void Card_Wizard::Card_Solid_RD_Sel() {
    setFillKind(FillKind::Solid);
}

void Card_Wizard::Card_Gradient_RD_Sel() {
    setFillKind(FillKind::Gradient);
}

void Card_Wizard::Card_Hatch_RD_Sel() {
    setFillKind(FillKind::Hatch);
}

void Card_Wizard::Card_Image_RD_Sel() {
    setFillKind(FillKind::Picture);
}

void Card_Wizard::Card_Border_ChkBox() {
    Card_Border_Box->setEnabled(Card_border_chk->isChecked());
}

void Card_Wizard::Card_Fill_Chk_Box() {
    if (Card_fill_chk->isChecked()) {
        Card_Fill_Box->setEnabled(true);
    } else {
        Card_Fill_Box->setEnabled(false);
        if (!Card_Image_fill_rd->isChecked())
            Card_image_box->setEnabled(false);
    }
    // The kind is taken from the host's current label page, not from the radio buttons. The
    // neutral host answers "S", so without a main window this selects solid.
    card_prop_set(host_->currentCardFillStyle());
}

// The paired steppers keep their fields showing their whole value.
void Card_Wizard::Card_Border_Changed() {
    Card_bor_Text->setText(QString::number(Card_bor_Stepper->value()));
}

void Card_Wizard::Card_Gradient_Changed() {
    Card_grad_Text->setText(QString::number(Card_grad_Stepper->value()));
}

void Card_Wizard::Card_Alpha_Changed() {
    Card_alpha_Text->setText(QString::number(Card_alpha_Stepper->value()));
}

void Card_Wizard::Card_Image_Browse_Btn() {
    tw::FileChooserRequest request;
    request.kind = tw::FileChooserKind::Open;
    request.title = QStringLiteral("Select Picture");
    request.extensions = host_->Allowd_Image_fileTypes();
    const QString path = tw::runFileChooser(request);
    // The tests run in this order so that a cancelled chooser shows no message and the size is
    // checked before the file is read. When one fails, the earlier path stays in place.
    if (path.isEmpty() || host_->Image_Is_Over_Size(path, true) || !Chosen_Picture_Readable(path))
        return;
    Card_Image_path->setPlainText(path);
}

void Card_Wizard::Card_Image_Library_Btn() {
    const QString path = host_->Open_Image_Library_Window(QStringLiteral("B"));
    // A cancelled or unreadable choice leaves the earlier path as it was.
    if (!path.isEmpty() && Chosen_Picture_Readable(path))
        Card_Image_path->setPlainText(path);
}

// The order matters to takeLookNumbers, which stops at the first refusal: border width, then
// angle, then transparency.
std::array<Card_Wizard::LookNumber, 3> Card_Wizard::lookNumbers() const {
    return {LookNumber{Card_bor_Text, Card_bor_Stepper, QString()},
            LookNumber{Card_grad_Text, Card_grad_Stepper, QString()},
            LookNumber{Card_alpha_Text, Card_alpha_Stepper, QStringLiteral("%")}};
}

// The stepper's present value is passed along as text, and the stepper changes only when a number
// came back. After a refusal it still holds the last accepted value.
bool Card_Wizard::takeLookNumber(const LookNumber& look) {
    const std::optional<double> typed = Take_Typed_Number(look.field, Stepper_Range(look.stepper, look.unit), true,
                                                          QString::number(look.stepper->value()));
    if (!typed)
        return false;
    look.stepper->setValue(int(*typed));
    return true;
}

// Only a field whose text differs from its stepper is read. With the border stepper at 1 and "3"
// typed, "3" is taken and the stepper becomes 3, while a transparency field showing "100" beside a
// stepper at 100 is skipped. Numbers taken before a refusal stay taken.
bool Card_Wizard::takeLookNumbers() {
    for (const LookNumber& look : lookNumbers())
        if (look.field->text() != QString::number(look.stepper->value()) && !takeLookNumber(look))
            return false;
    return true;
}
