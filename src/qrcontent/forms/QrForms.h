#pragma once
// The eleven QR content forms. Each holds its fields under their own names and the few actions
// of its controls; what the fields mean is the composer's business.
#include "qrcontent/forms/QrForm.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// Free text, a phone number, or a link of the web-link kinds.
class QrTextForm : public QrForm {
  public:
    explicit QrTextForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    void textDidChange() override;
    // Which fields the kind shows; `hide` hides the open-link button.
    void Show_Hide_Open_URL_Button(bool hide, const QString& kind);
    void Open_URL_Clicked();

    QLabel* heading_label = nullptr;
    QLineEdit* URL_Value_field = nullptr;
    QLineEdit* Call_Value_field = nullptr;
    QPlainTextEdit* Text_Field = nullptr;
    QWidget* Text_Scroll_View = nullptr; // the view scrolls itself
    QPushButton* Open_Url_Btn = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;

  private:
    TextViewString text_;
};

// A number and a message: text messages, chat messages and coupons.
class QrSmsForm : public QrForm {
  public:
    explicit QrSmsForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    // The note and captions of the kind; a kind it does not know leaves them.
    void Set_Label_According_Category(const QString& kind);

    QLabel* info_message_lbl = nullptr;
    QLabel* num_label = nullptr;
    QLabel* msg_label = nullptr;
    QLineEdit* Number_Field = nullptr;
    QPlainTextEdit* Message_field = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TextViewString message_;
};

class QrContactForm : public QrForm {
  public:
    explicit QrContactForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    // Hides both detail buttons whatever `show` says: the full field set always stands.
    void Show_Hide_DET_BOX(bool show);
    void collapse_btn_clicked();
    void expand_btn_clicked();

    QLineEdit *First_Name = nullptr, *Last_Name = nullptr, *Mobile = nullptr, *Phone = nullptr, *Company = nullptr,
              *Position = nullptr, *Phone_Work = nullptr, *Fax = nullptr, *Email = nullptr, *Website = nullptr,
              *Email_Work = nullptr, *Street = nullptr, *City = nullptr, *State = nullptr, *Zip = nullptr,
              *Country = nullptr;
    QPushButton* collapse_btn = nullptr;
    QPushButton* expand_btn = nullptr;
    QGroupBox* full_details_box = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;
};

// The link of a profile page or post.
class QrSocialForm : public QrForm {
  public:
    explicit QrSocialForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    void Set_Label_According_Category(const QString& kind);
    void Open_URL_Clicked();

    QLabel* info_message_lbl = nullptr;
    QLineEdit* URL_label = nullptr;
    QPushButton* Open_Url_Btn = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;
};

class QrEmailForm : public QrForm {
  public:
    explicit QrEmailForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;

    QLineEdit* Email_ID_field = nullptr;
    QLineEdit* Subject_field = nullptr;
    QPlainTextEdit* Message_Field = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;

  private:
    TextViewString message_;
};

// A meeting by its link, or by its ID and password.
class QrMeetingForm : public QrForm {
  public:
    explicit QrMeetingForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    void URL_radio_Clicked();
    void Cred_radio_Clicked();

    QRadioButton* Zoom_URL_radio = nullptr;
    QRadioButton* Zoom_Crd_radio = nullptr;
    QGroupBox* URL_Box = nullptr;
    QGroupBox* Cred_Box = nullptr;
    QLineEdit* URL_Path_Field = nullptr;
    QLineEdit* ID_Field = nullptr;
    QLineEdit* Pwd_Field = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;

  private:
    void choose(bool link);
};

class QrWifiForm : public QrForm {
  public:
    explicit QrWifiForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    void comboBoxSelectionDidChange();
    void Visible_radio_Clicked();
    void hidden_radio_Clicked();

    QLineEdit* Wifi_Name = nullptr;
    QLineEdit* wifi_Password = nullptr;
    QComboBox* encryption = nullptr;
    QRadioButton* Visible_radio = nullptr;
    QRadioButton* hidden_radio = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;
};

// A place by its link, or by its latitude and longitude.
class QrLocationForm : public QrForm {
  public:
    explicit QrLocationForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    void URL_radio_Clicked();
    void Cord_radio_Clicked();

    QRadioButton* Loc_URL_radio = nullptr;
    QRadioButton* Loc_Cord_radio = nullptr;
    QGroupBox* URL_Box = nullptr;
    QGroupBox* Cord_Box = nullptr;
    QLineEdit* URL_Path_Field = nullptr;
    QLineEdit* Latitude_Field = nullptr;
    QLineEdit* Longitude_Field = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;

  private:
    void choose(bool link);
};

class QrEventForm : public QrForm {
  public:
    explicit QrEventForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    // The four pickers to `moment` (loading and reset give them the present moment).
    void setPickers(const QDateTime& moment);
    void datePickerAction_from();
    void datePickerAction_to();
    void Time_PickerAction_from();
    void Time_PickerAction_to();

    QLineEdit* event_name = nullptr;
    QLineEdit* event_location = nullptr;
    QLineEdit* event_description = nullptr;
    QDateTimeEdit* Date_From_Ctrl = nullptr;
    QDateTimeEdit* Time_From_Ctrl = nullptr;
    QDateTimeEdit* Date_To_Ctrl = nullptr;
    QDateTimeEdit* Time_To_Ctrl = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;
};

class QrUpiForm : public QrForm {
  public:
    explicit QrUpiForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;

    QLineEdit *upi_id_field = nullptr, *name_field = nullptr, *amount_field = nullptr, *note_field = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;
};

// A coin payment; the coin choice shows only for the kind that names its coin.
class QrCoinForm : public QrForm {
  public:
    explicit QrCoinForm(QrFormHost& host, QWidget* parent = nullptr);
    void readInto(qrcontent::QrFormValues& values) const override;
    void Crypto_type_CellClick();
    void Crypto_rad_clicked();
    // The selected cell's column, 0 to 7.
    int selectedColumn() const;
    void selectColumn(int column);

    QWidget* crypto_type_matrix = nullptr;
    QButtonGroup* crypto_cells = nullptr;
    QLineEdit *wallet_address = nullptr, *amount_field = nullptr, *recipient_field = nullptr,
              *message_field = nullptr;

  protected:
    void writeFrom(const qrcontent::QrFormValues& values) override;
};
