// The forms with a choice between two ways of saying the same thing: a meeting by link or by
// credentials, a place by link or by coordinates, and a Wi-Fi network visible or hidden.
#include "platform/ButtonState.h"
#include "platform/Controls.h"
#include "qrcontent/forms/QrForms.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The group makes its radios exclusive but does not own them; they get their parent through the
// row's layout.
QRadioButton* radio(const QString& caption, const char* name, QButtonGroup* group, QLayout* row) {
    auto* button = new QRadioButton(caption);
    button->setObjectName(QLatin1String(name));
    group->addButton(button);
    row->addWidget(button);
    return button;
}

// Returns the box and hands its empty form layout back through `form`, replacing what the pointer
// held.
QGroupBox* box(QVBoxLayout* column, const QString& title, const char* name, QFormLayout** form) {
    auto* b = new QGroupBox(title);
    b->setObjectName(QLatin1String(name));
    *form = new QFormLayout(b);
    column->addWidget(b);
    return b;
}

} // namespace

QrMeetingForm::QrMeetingForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* column = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    Zoom_URL_radio = radio(QStringLiteral("Meeting link"), "Zoom_URL_radio", group, radios);
    Zoom_Crd_radio = radio(QStringLiteral("Meeting ID and password"), "Zoom_Crd_radio", group, radios);
    radios->addStretch(1);
    column->addLayout(radios);
    // Points to the layout of the box made last, so the link field must be added before the
    // credentials box is made.
    QFormLayout* form = nullptr;
    URL_Box = box(column, QStringLiteral("Link"), "URL_Box", &form);
    URL_Path_Field = reportingField(form, QStringLiteral("Meeting URL :"), "URL_Path_Field");
    Cred_Box = box(column, QStringLiteral("Credentials"), "Cred_Box", &form);
    ID_Field = reportingField(form, QStringLiteral("Meeting ID :"), "ID_Field");
    Pwd_Field = reportingField(form, QStringLiteral("Password :"), "Pwd_Field");
    tw::onStateChange(Zoom_URL_radio, this, [this] { URL_radio_Clicked(); });
    tw::onStateChange(Zoom_Crd_radio, this, [this] { Cred_radio_Clicked(); });
    Zoom_URL_radio->setChecked(true);
    // Matches the link radio checked above, the same pairing that `choose` keeps later.
    SetObjEnabled(Cred_Box, false);
    finishLoading();
}

void QrMeetingForm::choose(bool link) {
    // In an exclusive group the checked radio cannot be unchecked directly. With `link` false this
    // line has no effect on a checked link radio; the next line checks the other one, and the
    // group then clears this one.
    Zoom_URL_radio->setChecked(link);
    Zoom_Crd_radio->setChecked(!link);
    // A disabled box keeps its text, so going to the other choice and back loses nothing typed.
    SetObjEnabled(URL_Box, link);
    SetObjEnabled(Cred_Box, !link);
}

void QrMeetingForm::URL_radio_Clicked() {
    // The choice is settled before the change is reported, so whoever reads the form on the report
    // finds radios and boxes in agreement.
    choose(true);
    controlTextDidChange();
}

void QrMeetingForm::Cred_radio_Clicked() {
    choose(false);
    controlTextDidChange();
}

void QrMeetingForm::readInto(qrcontent::QrFormValues& values) const {
    // One flag is enough for the pair: false means ID and password. The fields of both choices are
    // read, whichever is active.
    values.zoom.Zoom_URL_radio = Zoom_URL_radio->isChecked();
    values.zoom.URL_Path_Field = URL_Path_Field->text();
    values.zoom.ID_Field = ID_Field->text();
    values.zoom.Pwd_Field = Pwd_Field->text();
}

// The boxes follow the radios, also when a reset or a stored content sets them.
void QrMeetingForm::writeFrom(const qrcontent::QrFormValues& values) {
    // Calls `choose` rather than a click handler, since the handlers also report a change.
    choose(values.zoom.Zoom_URL_radio);
    URL_Path_Field->setText(values.zoom.URL_Path_Field);
    ID_Field->setText(values.zoom.ID_Field);
    Pwd_Field->setText(values.zoom.Pwd_Field);
}

// Built like the meeting form, with latitude and longitude in place of the credentials: the link
// is the starting choice and the box of the other choice starts disabled.
QrLocationForm::QrLocationForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* column = new QVBoxLayout(this);
    auto* radios = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    Loc_URL_radio = radio(QStringLiteral("Map link"), "Loc_URL_radio", group, radios);
    Loc_Cord_radio = radio(QStringLiteral("Coordinates"), "Loc_Cord_radio", group, radios);
    radios->addStretch(1);
    column->addLayout(radios);
    // Shared by both boxes in turn; the fields have to be added while it points to their own box.
    QFormLayout* form = nullptr;
    URL_Box = box(column, QStringLiteral("Link"), "URL_Box", &form);
    URL_Path_Field = reportingField(form, QStringLiteral("Map URL :"), "URL_Path_Field");
    Cord_Box = box(column, QStringLiteral("Coordinates"), "Cord_Box", &form);
    Latitude_Field = reportingField(form, QStringLiteral("Latitude :"), "Latitude_Field");
    Longitude_Field = reportingField(form, QStringLiteral("Longitude :"), "Longitude_Field");
    tw::onStateChange(Loc_URL_radio, this, [this] { URL_radio_Clicked(); });
    tw::onStateChange(Loc_Cord_radio, this, [this] { Cord_radio_Clicked(); });
    Loc_URL_radio->setChecked(true);
    SetObjEnabled(Cord_Box, false);
    finishLoading();
}

// Keeps one box enabled, the one of the checked radio. For `link` false the second line does the
// switching, as the group ignores unchecking its checked radio.
void QrLocationForm::choose(bool link) {
    Loc_URL_radio->setChecked(link);
    Loc_Cord_radio->setChecked(!link);
    SetObjEnabled(URL_Box, link);
    SetObjEnabled(Cord_Box, !link);
}

void QrLocationForm::URL_radio_Clicked() {
    choose(true);
    controlTextDidChange();
}

void QrLocationForm::Cord_radio_Clicked() {
    // Disables the link box and enables the coordinates, then reports the change.
    choose(false);
    controlTextDidChange();
}

void QrLocationForm::readInto(qrcontent::QrFormValues& values) const {
    values.location.Loc_URL_radio = Loc_URL_radio->isChecked();
    values.location.URL_Path_Field = URL_Path_Field->text();
    // Passed on as typed; the form neither converts nor checks the numbers.
    values.location.Latitude_Field = Latitude_Field->text();
    values.location.Longitude_Field = Longitude_Field->text();
}

void QrLocationForm::writeFrom(const qrcontent::QrFormValues& values) {
    // Sets radios and boxes together, so stored coordinates do not end up in a disabled box.
    choose(values.location.Loc_URL_radio);
    URL_Path_Field->setText(values.location.URL_Path_Field);
    Latitude_Field->setText(values.location.Latitude_Field);
    Longitude_Field->setText(values.location.Longitude_Field);
}

QrWifiForm::QrWifiForm(QrFormHost& host, QWidget* parent) : QrForm(host, parent) {
    auto* form = new QFormLayout(this);
    Wifi_Name = reportingField(form, QStringLiteral("Network Name :"), "Wifi_Name");
    wifi_Password = reportingField(form, QStringLiteral("Password :"), "wifi_Password");
    encryption = new QComboBox;
    encryption->setObjectName(QStringLiteral("encryption"));
    // The position in the list, 0 to 2, is what the form values store, so the order of the titles
    // must stay as it is.
    for (int i = 0; i < 3; ++i)
        encryption->addItem(qrcontent::wifiEncryptionTitle(i));
    form->addRow(QStringLiteral("Security :"), encryption);
    auto* radios = new QHBoxLayout;
    auto* group = new QButtonGroup(this);
    Visible_radio = radio(QStringLiteral("Visible network"), "Visible_radio", group, radios);
    hidden_radio = radio(QStringLiteral("Hidden network"), "hidden_radio", group, radios);
    radios->addStretch(1);
    form->addRow(radios);
    // Checked before the handlers are attached, unlike in the two forms above, so this starting
    // choice does not reach them.
    Visible_radio->setChecked(true);
    // `activated` comes only from a choice by the user; setting the index from code, here or in
    // `writeFrom`, does not report a change.
    connect(encryption, &QComboBox::activated, this, [this] { comboBoxSelectionDidChange(); });
    tw::onStateChange(Visible_radio, this, [this] { Visible_radio_Clicked(); });
    tw::onStateChange(hidden_radio, this, [this] { hidden_radio_Clicked(); });
    encryption->setCurrentIndex(0);
    finishLoading();
}

void QrWifiForm::comboBoxSelectionDidChange() {
    controlTextDidChange();
}

// There is no box to enable here, so the radios are set directly and the change is reported last.
void QrWifiForm::Visible_radio_Clicked() {
    Visible_radio->setChecked(true);
    hidden_radio->setChecked(false);
    controlTextDidChange();
}

void QrWifiForm::hidden_radio_Clicked() {
    // Checking comes first: the group then clears the visible radio by itself, and the line after
    // it finds nothing left to do.
    hidden_radio->setChecked(true);
    Visible_radio->setChecked(false);
    controlTextDidChange();
}

void QrWifiForm::readInto(qrcontent::QrFormValues& values) const {
    values.wifi.Wifi_Name = Wifi_Name->text();
    values.wifi.wifi_Password = wifi_Password->text();
    // Index and title are both read, but `writeFrom` restores from the index alone. With nothing
    // selected they are -1 and an empty text.
    values.wifi.encryption = encryption->currentIndex();
    values.wifi.encryption_title = encryption->currentText();
    values.wifi.hidden_radio = hidden_radio->isChecked();
}

void QrWifiForm::writeFrom(const qrcontent::QrFormValues& values) {
    Wifi_Name->setText(values.wifi.Wifi_Name);
    wifi_Password->setText(values.wifi.wifi_Password);
    // An index outside 0 to 2 clears the selection. For the radios below, the one wanted is
    // checked and not the other unchecked, because the group would ignore the unchecking.
    encryption->setCurrentIndex(values.wifi.encryption);
    (values.wifi.hidden_radio ? hidden_radio : Visible_radio)->setChecked(true);
}
