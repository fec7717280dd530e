#include "DesignFileScenarios.h"

#include "../DesignFileTestSupport.h"
#include "../GoldenDesignOnCanvas.h"
#include "support/FixedFileChooser.h"

#include "barcodegen/Barcode_Gen.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"
#include "barcodegen/SymbologyMenu.h"
#include "canvas/CanvasSize.h"
#include "canvas/SKTGraphicView.h"
#include "mainwindow/SKTWindowController.h"
#include "model/Globals.h"
#include "platform/AlertBox.h"
#include "platform/Alerts.h"
#include "platform/FileChooser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Answers every panel with one path, then goes back to the program's panels.
void withChooser(const QString& path, const std::function<void()>& work) {
    // The same path answers a save panel and an open panel alike. Whatever raises a panel has to
    // happen inside `work`, because the previous chooser is back as soon as it returns.
    auto chooser = std::make_shared<FixedChooser>();
    chooser->path = path;
    auto previous = tw::setFileChooser(chooser);
    work();
    tw::setFileChooser(previous);
}

QString scratchFile(const QString& name) {
    // Static, so the folder outlives the call: a file saved by one command is still there for the
    // next one to open. The folder is shared by all scenarios, so each needs a file name of its
    // own.
    static QTemporaryDir dir;
    return dir.filePath(name);
}

// The design-file tests' design: one object of every kind, bound to series and a spreadsheet.
void everyKindDesign(SKTWindowController& c) {
    c.Designing_Mode_Select();
    designfile_test::placeGoldenGraphicsAndLabel(c);
}

void openEveryKind(SKTWindowController& c) {
    everyKindDesign(c);
    const QString file = scratchFile(QStringLiteral("every-kind.zbs"));
    withChooser(file, [&] { c.SaveAs_Btn_Clicked(); });
    // Emptied between saving and opening; otherwise the objects still on the canvas could pass for
    // ones read from the file.
    c.graphicView()->delete_all_control();
    openThroughOpenCommand(c, file);
}

// Six barcodes placed with the tool, each made from its settings as its window makes it, saved,
// the canvas cleared and the file opened through Open: the canvas shows them as before.
void openBarcodes(SKTWindowController& c) {
    c.Designing_Mode_Select();
    // `at` is the barcode's origin on the canvas. No size is given, since each barcode keeps the
    // size it has once its image is set.
    const struct {
        const char* symbology;
        const char* value;
        tw::Point at;
    } placed[] = {{"Code 128", "TW-0042", {10, 10}},             {"EAN-13", "5901234123457", {10, 95}},
                  {"QR Code", "https://example.com/85", {185, 10}}, {"Code 128", "SHELF-7", {10, 185}},
                  {"QR Code", "TW-0085", {185, 100}},               {"EAN-13", "4006381333931", {150, 200}}};
    for (const auto& row : placed) {
        c.design.Barcode_Tool_btn->click();
        // Relies on the click having put the new barcode at the front of the graphics list; the
        // rest of the loop changes that one object.
        const auto barcode = c.graphicView()->graphics().front();
        const bool twoD = QLatin1String(row.symbology) == QLatin1String("QR Code");
        // The kind decides which value field is filled below: "QR Code" gives 1 and fills
        // two_d_font_val, while "EAN-13" gives 0 and fills linear_font_val.
        barcode->linear_or_2d = twoD ? 1 : 0;
        // The table's names must match the menu's entries exactly, as indexOf gives -1 for a name
        // that is not there.
        barcode->barcode_font_index = int(Barcode_Symbology_Menu().indexOf(QLatin1String(row.symbology)));
        (twoD ? barcode->two_d_font_val : barcode->linear_font_val) = QString::fromLatin1(row.value);
        // Read from the graphic only now, after its kind, symbology index and value are set,
        // because the image is made from these settings.
        const BarcodeGenSettings settings = Barcode_Settings_From_Graphic(*barcode, true, Barcode_Logo_List());
        barcode->Set_Barcode_image(Get_Image_From_Val(settings, QString::fromLatin1(row.value), barcode->header_val,
                                                      barcode->footer_val));
        // Moves the origin and keeps the current size, so it has to follow the setting of the
        // image.
        barcode->setBounds({row.at, barcode->bounds().size});
        barcode->Set_Barcode_image_control_bounds();
    }
    const QString file = scratchFile(QStringLiteral("barcodes.zbs"));
    withChooser(file, [&] { c.SaveAs_Btn_Clicked(); });
    c.graphicView()->delete_all_control();
    openThroughOpenCommand(c, file);
    c.graphicView()->deselectAll();
}

void openBarcodeSetting(SKTWindowController& c) {
    c.Barcode_Mode_Select();
    QComboBox* type = c.barcode.barcodeTypePopup;
    // findText gives -1 when the entry is missing, and setCurrentIndex(-1) would leave the combo
    // with no choice; the first entry is taken instead.
    type->setCurrentIndex(std::max(0, type->findText(QStringLiteral("Code 128"))));
    c.barcode.dataText->setText(QStringLiteral("TW-2026-0042"));
    c.barcode.HeaderText->setText(QStringLiteral("Fresh lemons"));
    c.barcode.FooterText->setText(QStringLiteral("1 kg"));
    // The first row repeats the value, header and footer typed into the fields above.
    c.valueListPanel().setListData_barcode(
        {{"TW-2026-0042", "Fresh lemons", "1 kg", "1"}, {"TW-2026-0043", "Limes", "500 g", "2"}});
    const QString file = scratchFile(QStringLiteral("codes.zbs"));
    withChooser(file, [&] { c.SaveAs_Btn_Clicked(); });
    // The three texts and the type are reset so that their return after Open shows they were read
    // from the file.
    c.barcode.dataText->clear();
    c.barcode.HeaderText->clear();
    c.barcode.FooterText->clear();
    type->setCurrentIndex(0);
    openThroughOpenCommand(c, file);
}

// Shows each question as the program's message box would, writes it, and answers Cancel.
class GrabbingAlerts : public tw::AlertPresenter {
  public:
    explicit GrabbingAlerts(QString base) : base_(std::move(base)) {}
    int present(const tw::AlertRequest& request) override {
        // The box is shown but never executed, so nothing waits for a user; processing the pending
        // events lets it lay itself out and paint before it is grabbed.
        tw::AlertBox box(request);
        // A request without buttons counts as a single OK, so the list is never empty and the
        // answer below never negative.
        const QStringList titles = request.buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : request.buttons;
        box.show();
        QCoreApplication::processEvents();
        // Counts from 1 for each presenter: with the base "shot" the first two questions go to
        // shot-question-1.png and shot-question-2.png.
        const QString path = QStringLiteral("%1-question-%2.png").arg(base_).arg(++count_);
        if (box.grab().save(path))
            std::printf("%s\n", qPrintable(path));
        // Answers with the index of the last button, 2 for a question with three. This means
        // Cancel only where Cancel stands last.
        return int(titles.size()) - 1;
    }

  private:
    QString base_;
    int count_ = 0;
};

struct DesignFileScenario {
    const char* name;
    const char* description;
    std::function<void(SKTWindowController&, const QString&)> run;
};

const std::vector<DesignFileScenario>& designFileScenarios() {
    // Built on the first call and kept, so the references handed out stay valid. The order here is
    // the order of the printed list.
    static const std::vector<DesignFileScenario> list = {
        {"open-every-kind", "a design with every kind saved, then opened through Open in the design mode",
         [](SKTWindowController& c, const QString&) { openEveryKind(c); }},
        {"open-barcodes", "six barcodes saved, then opened through Open: drawn as before",
         [](SKTWindowController& c, const QString&) { openBarcodes(c); }},
        {"open-barcode-setting", "barcode settings saved, then opened through Open in mode 0",
         [](SKTWindowController& c, const QString&) { openBarcodeSetting(c); }},
        {"save-panel", "Save As of a design: the save panel with its one-entry format combo (cancelled)",
         [](SKTWindowController& c, const QString&) {
             c.Designing_Mode_Select();
             // No chooser is installed here, unlike in the saving scenarios, so the panel comes
             // from the chooser already in place.
             c.SaveAs_Btn_Clicked();
         }},
        {"save-question", "New with an unsaved design: the save question (cancelled)",
         [](SKTWindowController& c, const QString& base) {
             everyKindDesign(c);
             // Marks the design as unsaved, which is what makes New ask its question.
             save_flag_des_mode = true;
             auto previous = tw::setAlertPresenter(std::make_shared<GrabbingAlerts>(base));
             c.New_Btn_Clicked();
             tw::setAlertPresenter(previous);
         }},
    };
    return list;
}

} // namespace

bool hasDesignFileScenario(const QString& name) {
    for (const auto& s : designFileScenarios())
        if (name == QLatin1String(s.name))
            return true;
    return false;
}

void listDesignFileScenarios() {
    for (const auto& s : designFileScenarios())
        std::printf("%-12s %s\n", s.name, s.description);
}

void runDesignFileScenario(const QString& name, SKTWindowController& controller, const QString& base) {
    // An unknown name runs nothing and reports nothing; hasDesignFileScenario tells beforehand
    // whether there is such a scenario.
    for (const auto& s : designFileScenarios())
        if (name == QLatin1String(s.name))
            s.run(controller, base);
}

// Selects no mode itself: the mode the file belongs to must be showing already, as it is in the
// scenarios above.
void openThroughOpenCommand(SKTWindowController& controller, const QString& file) {
    withChooser(file, [&] { controller.Open_Btn_Clicked(); });
}
