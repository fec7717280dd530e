/*
 * Runs a modal dialog on one QR barcode's content and leaves the result in its own members for the
 * caller. The caller sets the kind label, `Final_adv_qr_val` and `DisP_adv_qr_val`, opens the
 * window and, on 1, reads the new payload and `SEL_QR_DISPLAY_VALUE`. Inside, the forms' values
 * are composed into a payload, which is shown in the read-only view and then saved with the values
 * in the memory of the current kind. Choosing a kind runs the other way, from memory into the
 * forms, with `ADV_QR_Var_loading` on so that half-loaded values are not saved.
 */
#include "qrcontent/forms/Edit_ADV_QR_Type.h"

#include "model/Alerts.h"
#include "model/Log.h"
#include "platform/AccessibleNames.h"
#include "platform/Clock.h"
#include "platform/ModalRunner.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrKindPictures.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrReadBack.h"
#include "qrcontent/QrValidation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>

namespace {

QString heading(const QString& kind) {
    return QStringLiteral("Generate QR Code for %1").arg(kind);
}

// Black text and caret on white, whatever the desktop's appearance.
void lightLook(QPlainTextEdit* view) {
    // Starts from the view's own palette, so roles other than Base and Text keep their colours.
    QPalette p = view->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    view->setPalette(p);
}

// Clears a flag on every way out of a scope.
struct ClearOnExit {
    // A reference, so the flag must outlive this object. The destructor also runs when an
    // exception leaves the scope.
    bool& flag;
    ~ClearOnExit() { flag = false; }
};

} // namespace

// The order counts: `build` makes the shelf that the forms are created on and the payload view
// that `awakeFromNib` colours. The `Qr_` members are shortcuts to the forms held in `forms_`.
Edit_ADV_QR_Type::Edit_ADV_QR_Type(QrFormHost& formHost, QWidget* parent) : QDialog(parent) {
    build();
    forms_ = QrFormPanels::editorSet(formHost, shelf_, tw::currentClock().currentMoment());
    Qr_Text = forms_.text;
    Qr_SMS = forms_.sms;
    Qr_vCard = forms_.contact;
    Qr_Social = forms_.social;
    Qr_Email = forms_.email;
    Qr_Zoom = forms_.zoom;
    Qr_Wifi = forms_.wifi;
    Qr_Location = forms_.location;
    Qr_Event = forms_.event;
    Qr_UPI = forms_.upi;
    Qr_Bitcoin = forms_.coin;
    memory = qrcontent::Qr_Memory_Start();
    Edit_qr_def_inst = this;
    awakeFromNib();
}

Edit_ADV_QR_Type::~Edit_ADV_QR_Type() {
    // A window made later may have taken the global over; only a global that still names this
    // window is cleared.
    if (Edit_qr_def_inst == this)
        Edit_qr_def_inst = nullptr;
    if (EDIT_QR_var == this)
        EDIT_QR_var = nullptr;
}

Edit_ADV_QR_Type* Edit_ADV_QR_Type::defaultInstance() {
    return Edit_qr_def_inst;
}

void Edit_ADV_QR_Type::awakeFromNib() {
    EDIT_QR_var = this;
    lightLook(adv_qr_final_value);
}

void Edit_ADV_QR_Type::build() {
    setObjectName(QStringLiteral("Edit_ADV_QR_Type"));
    setWindowTitle(QStringLiteral("Edit QR Code"));
    setAccessibleName(windowTitle());
    setModal(true);
    auto* layout = new QVBoxLayout(this);

    // One button per kind, with its picture; the older name of a renamed kind has none.
    auto* kinds = new QWidget;
    kinds->setObjectName(QStringLiteral("QR_Kind_Buttons_box"));
    auto* grid = new QGridLayout(kinds);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    for (const QString& kind : qrcontent::qrContentKinds()) {
        if (qrcontent::canonicalKind(kind) != kind)
            continue;
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("QR_Kind_Button_") + kind);
        button->setText(kind);
        // Named apart from the fields of the kind's form ("Text" is both a kind and a field).
        button->setAccessibleName(QStringLiteral("QR Code for ") + kind);
        button->setToolTip(heading(kind));
        button->setIcon(QIcon(QPixmap::fromImage(qrcontent::Get_Qr_Cat_Image_Acc_to_Category(kind))));
        button->setIconSize(QSize(24, 24));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setCheckable(true);
        button->setAutoExclusive(true);
        button->setFixedSize(82, 50);
        // Taken from the buttons made so far, so a skipped kind leaves no gap: i = 10 gives row 1,
        // column 4.
        const int i = int(kindButtons_.size());
        grid->addWidget(button, i / 6, i % 6);
        // `clicked` comes from the user and not from `setChecked`, so `setKind` can check a button
        // without starting a change of kind. The handler gets the kind from the caption, which
        // must stay the plain kind string.
        connect(button, &QToolButton::clicked, this, [this, button] { QR_Text_Clicked(button->text()); });
        kindButtons_ << button;
    }
    layout->addWidget(kinds);

    // Never shown: its text is where the dialog keeps the current kind.
    Selected_Qr_Category = new QLabel(QStringLiteral("Text"));
    Selected_Qr_Category->setObjectName(QStringLiteral("Selected_Qr_Category"));
    Selected_Qr_Category->hide();
    layout->addWidget(Selected_Qr_Category);
    Sel_Qr_Type_Label = new QLabel(heading(QStringLiteral("Text")));
    Sel_Qr_Type_Label->setObjectName(QStringLiteral("Sel_Qr_Type_Label"));
    QFont bold = Sel_Qr_Type_Label->font();
    bold.setBold(true);
    Sel_Qr_Type_Label->setFont(bold);
    layout->addWidget(Sel_Qr_Type_Label);

    QR_Input_sclview = new QScrollArea;
    QR_Input_sclview->setObjectName(QStringLiteral("QR_Input_sclview"));
    QR_Input_sclview->setAccessibleName(QStringLiteral("Content"));
    QR_Input_sclview->setWidgetResizable(true);
    QR_Input_sclview->setMinimumHeight(260);
    layout->addWidget(QR_Input_sclview, 1);
    shelf_ = new QWidget(this);
    shelf_->setObjectName(QStringLiteral("QR_Forms_shelf"));
    shelf_->hide();

    auto* encodedCaption = new QLabel(QStringLiteral("Encoded:"));
    layout->addWidget(encodedCaption);
    adv_qr_final_value = new QPlainTextEdit;
    adv_qr_final_value->setObjectName(QStringLiteral("adv_qr_final_value"));
    adv_qr_final_value->setAccessibleName(QStringLiteral("Encoded"));
    adv_qr_final_value->setReadOnly(true);
    adv_qr_final_value->setTabChangesFocus(true);
    // Room for three lines and 8 pixels for the frame and margins: a line spacing of 16 gives 56.
    adv_qr_final_value->setFixedHeight(8 + 3 * adv_qr_final_value->fontMetrics().lineSpacing());
    encodedCaption->setBuddy(adv_qr_final_value);
    layout->addWidget(adv_qr_final_value);

    auto* commands = new QHBoxLayout;
    Reset_Btn = new QPushButton(QStringLiteral("Reset"));
    Reset_Btn->setObjectName(QStringLiteral("ADV_QR_Reset_All_Btn"));
    Cancel_Btn = new QPushButton(QStringLiteral("Cancel"));
    Cancel_Btn->setObjectName(QStringLiteral("Cancel_Btn"));
    OK_Btn = new QPushButton(QStringLiteral("OK"));
    OK_Btn->setObjectName(QStringLiteral("OK_Btn"));
    OK_Btn->setDefault(true);
    commands->addWidget(Reset_Btn);
    commands->addStretch(1);
    commands->addWidget(Cancel_Btn);
    commands->addWidget(OK_Btn);
    layout->addLayout(commands);
    connect(Reset_Btn, &QPushButton::clicked, this, [this] { ADV_QR_Reset_All_Clicked(); });
    connect(Cancel_Btn, &QPushButton::clicked, this, [this] { Cancel_Clicked(); });
    connect(OK_Btn, &QPushButton::clicked, this, [this] { OK_Clicked(); });
    // Comes after the controls above are made; the kind forms do not exist until `build` has
    // returned.
    tw::nameControlsByTheirCaptions(this);
    resize(540, 640);
}

QString Edit_ADV_QR_Type::kind() const {
    return Selected_Qr_Category->text();
}

// Keeps the name as given, even an older one, while the button is found by the canonical name. A
// kind without a button leaves the checked one as it was. Heading and form are not touched;
// callers change those themselves.
void Edit_ADV_QR_Type::setKind(const QString& kind) {
    Selected_Qr_Category->setText(kind);
    for (QToolButton* button : kindButtons_)
        if (button->text() == qrcontent::canonicalKind(kind))
            button->setChecked(true);
}

void Edit_ADV_QR_Type::showForm(QrForm* form) {
    if (!form || QR_Input_sclview->widget() == form)
        return;
    // The scroll view deletes a view it lets go of by its own means; a form's global would then
    // point nowhere. The form let go waits on the shelf.
    if (QWidget* shown = QR_Input_sclview->takeWidget()) {
        shown->hide();
        // `takeWidget` leaves the form without an owner, so the shelf becomes its parent again.
        shown->setParent(shelf_);
    }
    QR_Input_sclview->setWidget(form);
    // Needed because a form that was on the shelf before was hidden explicitly.
    form->show();
}

int Edit_ADV_QR_Type::Open_ADV_QR_EDIT_Window() {
    try {
        // 1.
        showForm(Qr_Text);
        Qr_Text->Show_Hide_Open_URL_Button(true, kind());
        // 2.
        ADV_QR_Var_loading = false;
        // Done before the memory is renewed, since an edit reported during the reset could be
        // saved into it.
        Reset_All_ADV_QR_Fields();
        // 3. Nothing typed in one opening survives to the next.
        memory = qrcontent::Qr_Memory_Start();
        SEL_QR_DISPLAY_VALUE.clear();
        // The stored payload is the one a kind outside the list keeps, not the last opening's.
        showPayload(Final_adv_qr_val);
        // 4.
        setKind(kind());
        // Puts the stored payload into the forms, which the composition after it reads.
        Set_Text_On_Controls();
        // Also saves the values just read back under this kind. The next call loads from memory,
        // and without this step it would put the values of a fresh memory over the stored content.
        Assign_QR_Value_Text_Acc_Type();
        Show_Hide_QR_Type_Panel();
        // 5. A run that ends without OK or Cancel answers 0.
        setResult(0);
        // After a cancel the payload view may still hold edited text, so the caller has to go by
        // the returned code.
        const int code = tw::runModal(*this);
        hide();
        // 6.
        if (code != 1)
            return 0;
        // Composes once more, so that payload and display text match the forms as they were when
        // OK closed the window.
        Assign_QR_Value_Text_Acc_Type();
        return 1;
    } catch (const std::exception& e) {
        // 7.
        hide();
        Show_NSLog_Message(QString::fromUtf8(e.what()));
        return 0;
    }
}

void Edit_ADV_QR_Type::OK_Clicked() {
    try {
        // A message means the values are refused: it is shown and the window stays open with the
        // input kept. No message lets `done(1)` end the run with the one code that the opening
        // method takes as confirmed.
        if (const std::optional<QString> message = qrcontent::OK_Clicked(kind(), forms_.values())) {
            Show_MessageBox(*message);
            return;
        }
        done(1);
    } catch (const std::exception& e) {
        // Caught here because Qt does not support exceptions passing through its event loop.
        Show_MessageBox(QString::fromUtf8(e.what()));
    }
}

void Edit_ADV_QR_Type::Cancel_Clicked() {
    // The same code that Escape gives, as `QDialog::Rejected` is 0.
    done(0);
}

// Serves the buttons of all kinds, not only Text. The kind is set first because loading, form
// choice and composition all ask `kind()`. The kind being left is not saved here; that happened
// when its values were last composed.
void Edit_ADV_QR_Type::QR_Text_Clicked(const QString& kind) {
    setKind(kind);
    Sel_Qr_Type_Label->setText(heading(kind));
    Show_Hide_QR_Type_Panel();
}

void Edit_ADV_QR_Type::Show_Hide_QR_Type_Panel() {
    ADV_QR_Var_loading = true;
    // Must be a named variable: a temporary would clear the flag at once. It lasts to the end of
    // the method, so the composition below is shown but not saved.
    const ClearOnExit loaded{ADV_QR_Var_loading};
    Load_Last_AQR_Values();
    // A name outside the kinds leaves the form shown as it is.
    showForm(forms_.prepareFor(kind()));
    Assign_QR_Value_Text_Acc_Type();
}

void Edit_ADV_QR_Type::Load_Last_AQR_Values() {
    // Starts from what the forms hold now, so that fields the memory does not set are written back
    // unchanged.
    qrcontent::QrFormValues values = forms_.values();
    qrcontent::Load_Last_AQR_Values(kind(), memory, values);
    forms_.fill(values);
}

void Edit_ADV_QR_Type::Save_Last_AQR_Values() {
    if (ADV_QR_Var_loading)
        return;
    // Files the values under the current kind, so the kind must not change between an edit and its
    // saving.
    qrcontent::Save_Last_AQR_Values(kind(), forms_.values(), memory);
}

void Edit_ADV_QR_Type::Reset_All_ADV_QR_Fields() {
    forms_.Reset_All_Fields(tw::currentClock().currentMoment());
}

void Edit_ADV_QR_Type::ADV_QR_Reset_All_Clicked() {
    try {
        // Answering No leaves the content, the forms and the memory as they are.
        if (!Show_YES_NO_MessageBox(QStringLiteral("Do you want to reset all QR code settings to default?")))
            return;
        showPayload(QStringLiteral("Sample Text"));
        setKind(QStringLiteral("Text"));
        Sel_Qr_Type_Label->setText(heading(QStringLiteral("Text")));
        forms_.prepareFor(QStringLiteral("Text"));
        showForm(Qr_Text);
        // The forms are reset before the memory is renewed, in the same order as on opening.
        Reset_All_ADV_QR_Fields();
        memory = qrcontent::Qr_Memory_Start();
    } catch (const std::exception& e) {
        Show_NSLog_Message(QString::fromUtf8(e.what()));
    }
}

void Edit_ADV_QR_Type::Assign_QR_Value_Text_Acc_Type() {
    // Cleared first, so a composition that throws leaves no display text of earlier content
    // behind.
    SEL_QR_DISPLAY_VALUE.clear();
    // The payload now shown goes in as well, so it has to be read before the new one replaces it.
    const qrcontent::QrComposition made = qrcontent::Assign_QR_Value_Text_Acc_Type(
        kind(), forms_.values(), Get_Adv_QR_Final_Str_Value(), qrcontent::QrPayloadHost::ContentEditor);
    SEL_QR_DISPLAY_VALUE = made.display;
    Set_Adv_Qr_Final_value(made.payload);
}

void Edit_ADV_QR_Type::Set_Adv_Qr_Final_value(const QString& payload) {
    // The function of the same name in `qrcontent` settles the text to show; showing comes before
    // saving.
    showPayload(qrcontent::Set_Adv_Qr_Final_value(payload, qrcontent::QrPayloadHost::ContentEditor));
    Save_Last_AQR_Values();
}

void Edit_ADV_QR_Type::Set_Text_On_Controls() {
    // Reads the members set by the caller, not the payload view. The forms' present values go in
    // too, and the result is written over all of them.
    const qrcontent::QrReadBack back =
        qrcontent::Set_Text_On_Controls(kind(), Final_adv_qr_val, DisP_adv_qr_val, forms_.values());
    Sel_Qr_Type_Label->setText(back.heading);
    forms_.fill(back.form);
}

QString Edit_ADV_QR_Type::Get_Adv_QR_Final_Str_Value() const {
    return payload_.of(*adv_qr_final_value);
}

void Edit_ADV_QR_Type::showPayload(const QString& payload) {
    setWholeText(adv_qr_final_value, payload_, payload);
}
