/*
 * Makes the template designs by driving the application's own design window, and holds a table of
 * named template scenarios for the screenshot tool. For each template a fresh design is laid out,
 * exported to the user's folder and moved into the resources; one regeneration command then writes
 * the previews, and their presence is checked. The steps talk to each other through global paths,
 * the controller's panels and files on disk, so their order matters. The alert presenter and log
 * sink are replaced for the duration and put back afterwards.
 */
#include "TemplateScenarios.h"

#include "canvas/CanvasSize.h"
#include "canvas/DrawingTools.h"
#include "canvas/SKTGraphicView.h"
#include "canvas/Units.h"
#include "mainwindow/RHS_Templates.h"
#include "mainwindow/SKTWindowController.h"
#include "mainwindow/TemplateBrowser.h"
#include "model/Globals.h"
#include "model/SKTDocument.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"
#include "panels/LabelPagePanel.h"
#include "platform/Alerts.h"
#include "platform/Log.h"
#include "qrcontent/QrComposer.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeZone>
#include <cstdio>
#include <functional>
#include <vector>

using qrcontent::QrFormValues;

namespace {

// Questions are answered as a maker of templates would: Yes to saving, Replace for a preview
// that exists. Everything shown goes to standard error.
class TemplateMakerAlerts : public tw::AlertPresenter {
  public:
    // Returns the index of the button to press. "Yes" is looked for first and wins if both are
    // offered. Buttons "Cancel" and "Replace" give 1; with neither wanted title the answer is 0,
    // the first button.
    int present(const tw::AlertRequest& request) override {
        std::fprintf(stderr, "alert: %s\n", qPrintable(request.message));
        for (const char* wanted : {"Yes", "Replace"}) {
            const int index = int(request.buttons.indexOf(QLatin1String(wanted)));
            if (index >= 0)
                return index;
        }
        return 0;
    }
};

struct Accent {
    tw::Color ink;   // border and title
    tw::Color paper; // the panel behind the texts
};

// Components in tenths: the design file keeps colours to one decimal.
const Accent kBlue{tw::Color::rgb(0.1, 0.3, 0.6), tw::Color::rgb(0.9, 0.9, 1.0)};
const Accent kGreen{tw::Color::rgb(0.1, 0.4, 0.3), tw::Color::rgb(0.9, 1.0, 0.9)};
const Accent kSlate{tw::Color::rgb(0.2, 0.2, 0.3), tw::Color::rgb(0.9, 0.9, 0.9)};
const Accent kAmber{tw::Color::rgb(0.6, 0.3, 0.0), tw::Color::rgb(1.0, 0.9, 0.8)};
const Accent kPlum{tw::Color::rgb(0.4, 0.2, 0.5), tw::Color::rgb(1.0, 0.9, 1.0)};

// One row of the table below. The category is also the folder name under Templates/AllType, so
// changing it moves the output. The kind and the form function belong together: the function fills
// just the fields its kind needs, on a form that is otherwise at its defaults.
struct ShippedTemplate {
    const char* category;
    const char* name; // the base name of the design and its preview
    const char* kind; // the advanced QR content kind
    std::function<void(QrFormValues&)> form;
    const char* title;
    const char* detail;
    Accent accent;
};

// Neutral sample contents: example.org addresses, the 555-01xx numbers kept for fiction.
const std::vector<ShippedTemplate>& shippedTemplates() {
    // Built on the first call and shared by reference afterwards, so both loops of
    // makeShippedTemplates see the same entries in the same order.
    static const std::vector<ShippedTemplate> list = {
        {"1Popular", "Website", "URL", [](QrFormValues& f) { f.text.URL_Value_field = QStringLiteral("https://example.org"); },
         "Our website", "Scan to open\nexample.org", kBlue},
        {"1Popular", "Guest_WiFi", "WIFI",
         [](QrFormValues& f) {
             f.wifi.Wifi_Name = QStringLiteral("Guest");
             f.wifi.wifi_Password = QStringLiteral("welcome-2027");
             f.wifi.encryption = 2;
             // The title is looked up with the same number as the field above, so the two must be
             // changed together.
             f.wifi.encryption_title = qrcontent::wifiEncryptionTitle(2);
         },
         "Free Wi-Fi", "Network: Guest\nScan to join", kBlue},
        {"2Social", "Email_Us", "Email",
         [](QrFormValues& f) {
             f.email.Email_ID_field = QStringLiteral("hello@example.org");
             f.email.Subject_field = QStringLiteral("Hello");
             f.email.Message_Field = QStringLiteral("I would like to know more.");
         },
         "Write to us", "hello@example.org", kGreen},
        {"2Social", "Text_Us", "Send SMS",
         [](QrFormValues& f) {
             f.sms.Number_Field = QStringLiteral("+15555550123");
             f.sms.Message_field = QStringLiteral("Hi! Please call me back.");
         },
         "Text us", "Scan to send\na message", kGreen},
        {"3Business", "Business_Card", "Contact",
         [](QrFormValues& f) {
             auto& c = f.contact;
             c.First_Name = QStringLiteral("Alex");
             c.Last_Name = QStringLiteral("Sample");
             c.Company = QStringLiteral("Example Ltd");
             c.Position = QStringLiteral("Sales");
             c.Mobile = QStringLiteral("+15555550100");
             c.Email = QStringLiteral("alex@example.org");
             c.Website = QStringLiteral("https://example.org");
         },
         "Alex Sample", "Sales, Example Ltd\n+1 555 555 0100\nalex@example.org", kSlate},
        {"3Business", "Open_Day", "Event",
         [](QrFormValues& f) {
             auto& e = f.event;
             e.event_name = QStringLiteral("Open day");
             e.event_location = QStringLiteral("1 Main Street");
             const QTimeZone utc = QTimeZone::utc();
             // The date and time controls each hold a full QDateTime, so both get the same moment.
             // Naming UTC keeps the content independent of the time zone of the machine that makes
             // the templates.
             e.Date_From_Ctrl = e.Time_From_Ctrl = QDateTime(QDate(2027, 5, 14), QTime(10, 0), utc);
             e.Date_To_Ctrl = e.Time_To_Ctrl = QDateTime(QDate(2027, 5, 14), QTime(16, 0), utc);
         },
         "Open day", "14 May, 10:00-16:00\nScan to add it\nto your calendar", kSlate},
        {"4Payment", "UPI_Payment", "UPI",
         [](QrFormValues& f) {
             f.upi.upi_id_field = QStringLiteral("shop@example");
             f.upi.name_field = QStringLiteral("Example Shop");
             f.upi.amount_field = QStringLiteral("10.00");
             f.upi.note_field = QStringLiteral("Thank you");
         },
         "Pay here", "Scan with your\npayment app", kAmber},
        {"4Payment", "Coupon", "Coupon",
         [](QrFormValues& f) {
             // The coupon kind has no fields of its own here: the code goes into the message
             // form's number field and the offer into its message field.
             f.sms.Number_Field = QStringLiteral("SAVE10");
             f.sms.Message_field = QStringLiteral("10% off your next order");
         },
         "10% off", "Show this code\nat the till", kAmber},
        {"5Other", "Call_Us", "Call", [](QrFormValues& f) { f.text.Call_Value_field = QStringLiteral("+15555550199"); },
         "Call us", "+1 555 555 0199", kPlum},
        {"5Other", "Note", "Text",
         [](QrFormValues& f) { f.text.Text_Field = QStringLiteral("Handle with care. Thank you!"); }, "Fragile",
         "Handle with care", kPlum},
    };
    return list;
}

// Makes a text object that is not yet part of any design; the caller adds it to the document, and
// the position it is added at decides what lies in front.
std::shared_ptr<SKTText> labelText(const tw::Rect& bounds, const QString& value, const char* font, double size,
                                   const tw::Color& colour) {
    auto text = std::make_shared<SKTText>();
    text->setBounds(bounds);
    text->text_ctrl_font = tw::Font{QString::fromLatin1(font), size};
    text->txt_clr = colour;
    text->Set_text_value(value);
    return text;
}

std::shared_ptr<Shape_Control> panel(const tw::Rect& bounds, const tw::Color& fill) {
    auto shape = std::make_shared<Shape_Control>();
    shape->setBounds(bounds);
    // The same shape code as the card gets in buildTemplate.
    shape->Set_Shape_Type(QStringLiteral("RR"));
    shape->setDrawingFill(true);
    shape->setFillColor(fill);
    shape->setDrawingStroke(false);
    return shape;
}

// One template on a fresh design: a white 90 x 50 mm label with a border, its QR Code at the
// left made by the barcode tool from the advanced QR form, a title and a short text on a
// tinted panel beside it.
void buildTemplate(SKTWindowController& c, const ShippedTemplate& t) {
    c.New_Project_Setting_Reset(1);
    // Clears the canvas after the reset, so that no object of the template before ends up in this
    // one and the barcode loop below meets only the new code.
    c.graphicView()->delete_all_control();
    // At 72 points to the inch, 90 x 50 mm is about 255.1 x 141.7 points. The fixed positions
    // below are in points too and are chosen for this size.
    const double width = MM_to_Points_Convert(90), height = MM_to_Points_Convert(50);
    Card_Property& card = c.Front_card_Prop;
    card.setCard_Size(tw::Size{width, height});
    card.setCard_Name(QString::fromLatin1(t.title));
    card.setCard_Shape(QStringLiteral("RR"));
    card.setCard_fill_chk(true);
    card.setCard_fill_style(QStringLiteral("S"));
    card.setCard_fill_clr(tw::Color::white());
    card.setCard_border_chk(true);
    card.setCard_border_style(QStringLiteral("S"));
    card.setCard_bordr_clr(t.accent.ink);
    card.setCard_bor_Stepper(2);
    // The card, the document and the canvas each take the size separately, so all three calls must
    // get the same width and height.
    Set_Document_Size(width, height);
    SetDocumentCanvasSize(*c.graphicView(), width, height);

    QrFormValues form;
    // The composer turns the filled form into two texts: the payload goes to the panel before the
    // code is created, the display text onto the finished graphic.
    t.form(form);
    const qrcontent::QrComposition content = qrcontent::Assign_QR_Value_Text_Acc_Type(
        QString::fromLatin1(t.kind), form, QString(), qrcontent::QrPayloadHost::AdvancedMode);
    // The creation call below is not given the payload, so the panel has to hold the kind,
    // payload, size and correction level before it runs.
    c.advancedQr().Selected_Qr_Category = QString::fromLatin1(t.kind);
    c.advancedQr().showAdvancedQrPayload(content.payload);
    // The panel is shared by the whole run, so header and footer are emptied in case they still
    // hold text.
    c.advQr.ADV_QR_HeaderText->clear();
    c.advQr.ADV_QR_FooterText->clear();
    c.advQr.ADV_QR_HeightText_2D->setText(QStringLiteral("96"));
    c.advQr.ADV_QR_ec_lvl_ComboBox->setCurrentIndex(1); // M: a label gets scuffed
    c.drawingTools()->Selected_Control_Tool = SKTBarcodeTool;
    c.graphicView()->createGraphicOfClass(std::nullopt, nullptr, true, tw::Rect{0, 0, 96, 96},
                                          QStringLiteral("F"), QStringLiteral("PASS_QR"), QString());
    // Moves the code to the left edge and centres it vertically, using the size it really got. At
    // 96 points high on a 141.7 point label, it starts (141.7 - 96) / 2 = 22.9 points from the
    // top.
    for (const auto& g : c.graphicView()->graphics()) {
        if (g->kind() != GraphicKind::Barcode)
            continue;
        g->AQR_Display_value = content.display;
        const tw::Rect at = g->bounds();
        g->setBounds(tw::Rect{8, (height - at.size.height) / 2, at.size.width, at.size.height});
    }
    // The code ends at 8 + 96 = 104 and the panel starts at 128 - 4 = 124, which leaves a gap of
    // 20. The text is 255.1 - 128 - 10 = 117.1 wide, so the panel ends at 249.1, 6 points short of
    // the right edge.
    const double textLeft = 128, textWidth = width - textLeft - 10;
    c.document()->addInGraphics(labelText({textLeft, 24, textWidth, 28}, QString::fromLatin1(t.title),
                                          "DejaVuSans-Bold", 15, t.accent.ink));
    c.document()->addInGraphics(labelText({textLeft, 58, textWidth, 60}, QString::fromLatin1(t.detail), "DejaVuSans",
                                          9.5, tw::Color::rgb(0.2, 0.2, 0.2)));
    // Added last: the document keeps its first objects in front.
    c.document()->addInGraphics(panel({textLeft - 4, 10, textWidth + 8, height - 20}, t.accent.paper));
    // Comes last, once the card settings and all objects are in place.
    c.labelPagePanel()->Update_Card_Graphics();
}

// Replaces `to` with `from`. The old target is removed first because QFile::copy does not
// overwrite. The source is removed only after a successful copy, so a failed copy leaves it where
// it was; the result is true only when both steps worked.
bool moveFile(const QString& from, const QString& to) {
    QFile::remove(to);
    // Copied, not renamed: the private home may be on another file system.
    return QFile::copy(from, to) && QFile::remove(from);
}

} // namespace

// Returns 0 when everything was made, else 1. Failures come from three places: a design that could
// not be moved, a FAIL line in the regeneration log, and a missing preview. One template may be
// counted more than once, which does no harm as only zero or not zero matters.
int makeShippedTemplates(SKTWindowController& c, const QString& resources) {
    auto previousAlerts = tw::setAlertPresenter(std::make_shared<TemplateMakerAlerts>());
    // Set before any design is made, since the regeneration command takes no path as argument. It
    // keeps this value after the function returns.
    Resource_Path = resources;
    c.Designing_Mode_Select();
    int failures = 0;
    // Export takes no file name either: each design arrives here as My_Template, so it has to be
    // moved away before the next round.
    const QDir user(Created_Resource_Path + QStringLiteral("/Templates/User"));
    const QString root = resources + QStringLiteral("/Templates/AllType/");
    for (const ShippedTemplate& t : shippedTemplates()) {
        buildTemplate(c, t);
        save_flag_des_mode = false;
        c.Export_As_Template_Clicked();
        const QString folder = root + QLatin1String(t.category);
        QDir().mkpath(folder);
        const QString target = folder + QLatin1Char('/') + QLatin1String(t.name);
        // The regeneration makes the previews; the one export as template wrote is not kept.
        QFile::remove(user.filePath(QStringLiteral("My_Template.png")));
        // With the old preview gone, a file found by the last loop must have been written during
        // this run.
        QFile::remove(target + QStringLiteral(".png"));
        if (!moveFile(user.filePath(QStringLiteral("My_Template.zqr")), target + QStringLiteral(".zqr"))) {
            std::fprintf(stderr, "could not write %s.zqr\n", qPrintable(target));
            ++failures;
        }
    }
    QStringList log;
    // The sink holds a reference to the local `log`, so it must be replaced again before this
    // function ends. Lines are gathered first and searched once the command is done.
    const tw::LogSink previousLog = tw::setLogSink([&log](const QString& line) { log << line; });
    c.GEN_All_Log_IMAGE_Btn_Clicked();
    tw::setLogSink(previousLog);
    for (const QString& line : log)
        if (line.startsWith(QStringLiteral("FAIL")))
            std::fprintf(stderr, "%s\n", qPrintable(line)), ++failures;
    // A second look at the disk: this catches a preview that is absent even though the log has no
    // FAIL line for it.
    for (const ShippedTemplate& t : shippedTemplates()) {
        const QString preview = root + QLatin1String(t.category) + QLatin1Char('/') + QLatin1String(t.name) +
                                QStringLiteral(".png");
        if (!QFileInfo::exists(preview))
            std::fprintf(stderr, "no preview %s\n", qPrintable(preview)), ++failures;
        else
            std::printf("%s\n", qPrintable(preview));
    }
    tw::setAlertPresenter(previousAlerts);
    return failures == 0 ? 0 : 1;
}

namespace {

// The lookup, the listing and the run below all read one table of these, so a new entry needs no
// other change here.
struct TemplateScenario {
    const char* name;
    const char* description;
    std::function<void(SKTWindowController&)> run;
};

const std::vector<TemplateScenario>& templateScenarios() {
    static const std::vector<TemplateScenario> list = {
        {"templates-pane", "the templates pane beside the design mode (use --edition qr)",
         [](SKTWindowController& c) { c.Designing_Mode_Select(); }},
        {"templates-pane-chosen", "the first template of the pane chosen and loaded (use --edition qr)",
         [](SKTWindowController& c) {
             c.Designing_Mode_Select();
             // Without a pane, or with an empty one, nothing is selected and the design mode is
             // left as it opened.
             if (RHS_Temp_OBJ && RHS_Temp_OBJ->imageBrowser->count() > 0)
                 RHS_Temp_OBJ->imageBrowser->selectIndex(0);
         }},
        {"regenerate-templates", "every shipped preview written again by the regeneration command (use --edition qr)",
         [](SKTWindowController& c) {
             auto previous = tw::setAlertPresenter(std::make_shared<TemplateMakerAlerts>());
             // Here the log is only echoed: a FAIL line is printed like the others and changes no
             // result, unlike in makeShippedTemplates.
             const tw::LogSink previousLog =
                 tw::setLogSink([](const QString& line) { std::fprintf(stderr, "log: %s\n", qPrintable(line)); });
             c.Designing_Mode_Select();
             c.GEN_All_Log_IMAGE_Btn_Clicked();
             tw::setLogSink(previousLog);
             tw::setAlertPresenter(previous);
         }},
    };
    return list;
}

} // namespace

// The comparison is exact and case-sensitive. Callers can ask here first, because running an
// unknown name gives no sign of it.
bool hasTemplateScenario(const QString& name) {
    for (const TemplateScenario& s : templateScenarios())
        if (name == QLatin1String(s.name))
            return true;
    return false;
}

// Twelve is the minimum width of the name column; longer names are printed whole and push their
// description to the right.
void listTemplateScenarios() {
    for (const TemplateScenario& s : templateScenarios())
        std::printf("%-12s %s\n", s.name, s.description);
}

// An unknown name does nothing. The loop does not stop at a match, so names in the table must be
// unique or several entries would run in turn.
void runTemplateScenario(const QString& name, SKTWindowController& controller) {
    for (const TemplateScenario& s : templateScenarios())
        if (name == QLatin1String(s.name))
            s.run(controller);
}
