// The start wizard run through a scripted modal runner that drives its controls by name.
#include "support/KeyboardUser.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "canvas/Units.h"
#include "mainwindow/CardWizardHost.h"
#include "mainwindow/Card_Wizard.h"
#include "model/Globals.h"
#include "platform/Places.h"
#include "output/PrintInfo.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FileChooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Plays the main window for the wizard. Queries are answered from public fields that a test sets
// beforehand, and commands are only recorded or counted, so a test can check afterwards what the
// wizard asked for and how often. One instance lives as long as the fixture, so its lists and
// counters add up over several runs within a test.
struct RecordingHost : CardWizardHost {
    QList<QSizeF> documentSizes, canvasSizes;
    QString fillStyle = QStringLiteral("S");
    QStringList types{"png", "jpg"};
    bool overSize = false;
    QString libraryPick;
    QStringList libraryModes;
    // The tests use 0 for an open panel that was cancelled and 1 for a file that was opened.
    int openResult = 0;
    int openMode = 1; // the mode the main window is in after its open command
    QString openFailure;
    int settled = 0, labelInformation = 0, refills = 0;
    QList<bool> mainWindowShown;

    void Set_Document_Size(double w, double h) override { documentSizes << QSizeF(w, h); }
    void SetDocumentCanvasSize(double w, double h) override { canvasSizes << QSizeF(w, h); }
    QString currentCardFillStyle() const override { return fillStyle; }
    QStringList Allowd_Image_fileTypes() const override { return types; }
    // The answer ignores the path, so a test can have a picture refused for its size without a
    // large file on disk.
    bool Image_Is_Over_Size(const QString&, bool) override { return overSize; }
    QString Open_Image_Library_Window(const QString& mode) override {
        libraryModes << mode;
        return libraryPick;
    }
    // The order matters. A failure is thrown before the global mode is touched, as when a file
    // cannot be read. Otherwise the mode is written even if the result is 0, which lets a test
    // combine a cancelled panel with either mode.
    int Open_Log_File() override {
        if (!openFailure.isEmpty())
            throw std::runtime_error(openFailure.toStdString());
        Barcode_Setting_Or_Designing_Mode = openMode;
        return openResult;
    }
    void Settle_Opened_Design() override { ++settled; }
    void Show_Label_Information() override { ++labelInformation; }
    void Show_Hide_Main_Window(bool show) override { mainWindowShown << show; }
    void Refill_Template_Pane() override { ++refills; }
};

// The chooser answers one path and keeps the request it was given.
struct RecordingChooser : tw::FileChooser {
    QString answer;
    std::vector<tw::FileChooserRequest> requests;
    QString choose(const tw::FileChooserRequest& request) override {
        // The request is stored before answering, so the number of requests equals the number of
        // times the panel was asked for, whether or not a path came back.
        requests.push_back(request);
        return answer;
    }
};

// A resource folder with one vendor catalogue and two hatch pictures.
class WizardResources {
  public:
    // The folder is filled before the resource globals are pointed at it, so nothing that reads
    // them can meet a half-built tree. The fixture builds the wizard later, in SetUp, and it then
    // finds one vendor and two hatches.
    WizardResources() {
        QDir root(dir_.path());
        root.mkpath(QStringLiteral("Formats/pages"));
        root.mkpath(QStringLiteral("Fill_Style_Image"));
        // Opening for writing is enough to create each file, and they stay empty because only the
        // names are checked. They are created with Stripes first, while the wizard is expected to
        // list Dots first, so the order in the list cannot come from the order of creation.
        for (const char* hatch : {"Stripes.png", "Dots.png"})
            QFile(root.filePath(QStringLiteral("Fill_Style_Image/") + QLatin1String(hatch))).open(QIODevice::WriteOnly);
        QFile catalogue(root.filePath(QStringLiteral("Formats/pages/Acme.xml")));
        catalogue.open(QIODevice::WriteOnly);
        // One product is in millimetres and one in inches, so the conversion can be checked: 2.5
        // in x 25.4 gives 63.50 mm and 1 in gives 25.40 mm. The vendor name shown in the wizard is
        // the file's base name, Acme.
        catalogue.write(R"(<?xml version="1.0" encoding="UTF-8"?>
<catalogue>
  <product productID="L7160" units="mm">
    <prodname><locName locale="all">L7160</locName></prodname>
    <masterPanel width="63.5" height="38.1"/>
  </product>
  <product productID="IN1" units="in">
    <prodname><locName locale="all">Inch</locName></prodname>
    <masterPanel width="2.5" height="1"/>
  </product>
</catalogue>
)");
        // Closing flushes the buffered text, so the whole catalogue is on disk before a wizard
        // reads it.
        catalogue.close();
        tw::setResourceFolderOverride(dir_.path());
        previous_ = Resource_Path;
        Resource_Path = dir_.path();
    }
    // The body runs before the members are destroyed, so the globals stop pointing at the
    // temporary folder before QTemporaryDir removes it.
    ~WizardResources() {
        tw::setResourceFolderOverride(QString());
        Resource_Path = previous_;
    }

  private:
    QTemporaryDir dir_;
    QString previous_;
};

// Gives each test a freshly built wizard on a recording host, with modal windows answered by a
// script instead of a person. Controls are reached by object name, so renaming one in the wizard
// breaks the tests that use it.
class CardWizardTest : public ::testing::Test {
  protected:
    // The globals are set before build(), because the wizard lays itself out for the edition in
    // force when it is constructed. A test that changes ONLY_QR_MODE therefore has to call build()
    // again.
    void SetUp() override {
        ONLY_QR_MODE = 0;
        Barcode_Setting_Or_Designing_Mode = 1;
        Card_Shape = 0;
        build();
    }
    // The wizard goes first, while the globals and the file chooser it was used with are still in
    // place. Clearing the chooser here keeps one installed by a test from reaching the next test.
    void TearDown() override {
        wizard.reset();
        ONLY_QR_MODE = 0;
        tw::setFileChooser(nullptr);
    }
    // The old wizard is destroyed before the new one is constructed. Assigning straight over it
    // would construct the second while the first is still alive, and the wizard registers itself
    // as the one default instance.
    void build() {
        wizard.reset();
        wizard = std::make_unique<Card_Wizard>(&host);
    }
    // The lookup matches both object name and class, so T must be the control's own class or a
    // base of it. A miss is reported with the name and returns null. The test goes on, because a
    // helper that returns a value cannot use ASSERT.
    template <typename T> T* find(const char* name) const {
        T* control = wizard->window()->findChild<T*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void click(const char* button) { find<QAbstractButton>(button)->click(); }
    // Types into a size field as a user would, then leaves it.
    void type(const char* field, const QString& text, bool leave = true) {
        QLineEdit* edit = find<QLineEdit>(field);
        // setText() does not emit textEdited in Qt, so the signal is sent by hand to reach the
        // wizard's filter for typed text. With leave set to false the edit stays open, and a test
        // can see the filtered text before it is rounded and formatted.
        edit->setText(text);
        emit edit->textEdited(text);
        if (leave)
            emit edit->editingFinished();
    }
    QString text(const char* field) { return find<QLineEdit>(field)->text(); }
    // Runs the wizard with `script` answering its window (and any window it raises).
    int run(std::function<int(QDialog&)> script) {
        // The script is called for every modal window, so a click inside it that raises a second
        // window re-enters the same function before the first call has returned. Scripts that can
        // raise one must branch on the dialog's object name.
        runner->script = std::move(script);
        return wizard->Open_Wnd();
    }

    // Declaration order is deliberate: the resources exist before anything reads them, and the
    // wizard, which holds a pointer to the host, comes last and so is destroyed first.
    WizardResources resources;
    RecordingHost host;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<Card_Wizard> wizard;
};

// The loop over names has no expectation of its own, because find() already reports a missing
// control. The checks after it cover what the constructor fills in from the resource folder and
// where it places the two pages.
TEST_F(CardWizardTest, OneInstanceWithEveryControlByName) {
    EXPECT_EQ(Card_Wizard::defaultInstance(), wizard.get());
    for (const char* name :
         {"Size_Box", "Color_Box", "Label_ComboBox", "Product_num_ComboBox", "Product_num_lbl", "Label_num_lbl",
          "width_Text", "width_Stepper", "height_Text", "height_Stepper", "page_frm_printer_btn", "matrix_card_shape",
          "card_name", "Card_Border_Box", "Card_border_chk", "Card_bordr_clr", "Card_bor_Stepper", "Card_bor_Text",
          "Card_border_style", "Card_Fill_Box", "Card_fill_chk", "Card_solid_fill_rd", "Card_gradient_fill_rd",
          "Card_Style_fill_rd", "Card_Image_fill_rd", "Card_fill_clr", "Card_fill_Grd_1_clr", "Card_fill_Grd_2_clr",
          "Card_grad_Stepper", "Card_grad_Text", "Card_hatch_style", "Card_hatch_bk_clr", "Card_image_box",
          "Card_Image_path", "Card_alpha_lbl", "Card_alpha_Stepper", "Card_alpha_Text", "Back_btn", "Next_btn",
          "fill_profile_btn", "radio_opt_box", "blank_radio_btn", "template_radio_btn", "template_box",
          "Select_Template_OK_Btn", "open_log_btn", "temp_type_matrix", "imageBrowser", "idImagesclview",
          "Image_Scroller", "Delete_UD_Temp_Btn", "no_ud_temp_message_lbl", "view_temp_btn", "sel_temp_path"})
        find<QWidget>(name);
    // The two entries come from the picture files in the resource folder, shown without their
    // extension.
    QComboBox* hatch = find<QComboBox>("Card_hatch_style");
    EXPECT_EQ(hatch->count(), 2);
    EXPECT_EQ(hatch->itemText(0), QStringLiteral("Dots"));
    EXPECT_EQ(find<QComboBox>("Label_ComboBox")->itemText(0), QStringLiteral("Custom"));
    EXPECT_EQ(find<QComboBox>("Label_ComboBox")->itemText(1), QStringLiteral("Acme"));
    // Other editions: no blank/template choice; both pages at one place, centred above the buttons.
    EXPECT_TRUE(find<QWidget>("radio_opt_box")->isHidden());
    EXPECT_TRUE(find<QWidget>("Select_Template_OK_Btn")->isHidden());
    EXPECT_EQ(find<QWidget>("Color_Box")->pos(), find<QWidget>("Size_Box")->pos());
    // The page is centred in the window height less 20. With a window 620 high and a page 400
    // high, y would be (620 - 400 - 20) / 2 = 100. The division is on integers, so an odd
    // remainder rounds down.
    EXPECT_EQ(find<QWidget>("Size_Box")->y(),
              (wizard->window()->height() - find<QWidget>("Size_Box")->height() - 20) / 2);

    // Constructing the wait window must not show it.
    PleaseWait_Modeless wait;
    EXPECT_TRUE(wait.window()->testAttribute(Qt::WA_TranslucentBackground));
    EXPECT_FALSE(wait.window()->isVisible());
}

// Both runs use the same wizard without build() in between, so the values checked in the second
// run come from the preparation in Open_Wnd() and not from construction.
TEST_F(CardWizardTest, PreparationResetsWhatTheLastRunLeft) {
    // A run that leaves the look page with another look, vendor and name.
    run([&](QDialog&) {
        // Each value set in this run differs from its default, otherwise the second run could pass
        // without any reset.
        find<QComboBox>("Label_ComboBox")->setCurrentIndex(1);
        find<QLineEdit>("card_name")->setText(QStringLiteral("Old"));
        click("Next_btn");
        click("Card_gradient_fill_rd");
        click("Card_border_chk");
        find<tw::Stepper>("Card_alpha_Stepper")->setValue(30);
        find<tw::Stepper>("Card_bor_Stepper")->setValue(4);
        return 0;
    });
    const int response = run([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), QStringLiteral("Card_Wizard"));
        EXPECT_TRUE(wizard->Wizard_ok.isEmpty());
        EXPECT_EQ(text("card_name"), QStringLiteral("Untitled"));
        EXPECT_EQ(find<QComboBox>("Label_ComboBox")->currentText(), QStringLiteral("Custom"));
        // Custom has no products, so nothing is selected, not even the first row.
        EXPECT_EQ(find<QComboBox>("Product_num_ComboBox")->currentIndex(), -1);
        EXPECT_EQ(text("width_Text"), QStringLiteral("100.00"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("100.00"));
        EXPECT_EQ(wizard->next_count, 0);
        EXPECT_FALSE(find<QWidget>("Back_btn")->isEnabled());
        EXPECT_FALSE(find<QWidget>("Size_Box")->isHidden());
        EXPECT_TRUE(find<QWidget>("Color_Box")->isHidden());
        EXPECT_EQ(find<tw::RadioMatrix>("matrix_card_shape")->selectedRow(), 0);
        // The look: solid white, border on, black, width 1, transparency 100.
        EXPECT_TRUE(find<QRadioButton>("Card_solid_fill_rd")->isChecked());
        EXPECT_FALSE(find<QRadioButton>("Card_gradient_fill_rd")->isChecked());
        EXPECT_EQ(find<tw::ColorWell>("Card_fill_clr")->color(), QColor(Qt::white));
        EXPECT_TRUE(find<QCheckBox>("Card_border_chk")->isChecked());
        // The first run unchecked the border, which also disables this box, so the reset has to
        // restore the enabled state along with the check mark.
        EXPECT_TRUE(find<QWidget>("Card_Border_Box")->isEnabled());
        EXPECT_EQ(find<tw::ColorWell>("Card_bordr_clr")->color(), QColor(Qt::black));
        EXPECT_EQ(text("Card_bor_Text"), QStringLiteral("1"));
        EXPECT_EQ(text("Card_alpha_Text"), QStringLiteral("100"));
        EXPECT_EQ(find<QComboBox>("Card_border_style")->currentIndex(), 0);
        EXPECT_TRUE(find<QPlainTextEdit>("Card_Image_path")->toPlainText().isEmpty());
        return 0;
    });
    EXPECT_EQ(response, 0);
    // The template pane is refilled once per run, hence two for the two runs above.
    EXPECT_EQ(host.refills, 2);
    EXPECT_FALSE(wizard->window()->isVisible());
}

// The wizard has two states here. With a vendor, the product dictates the size and the size
// controls are locked. With Custom, they are free again and start from 100 x 100 mm.
TEST_F(CardWizardTest, CustomAndAVendorsProducts) {
    QComboBox* vendor = find<QComboBox>("Label_ComboBox");
    QComboBox* product = find<QComboBox>("Product_num_ComboBox");
    auto sizeControlsEnabled = [&](bool enabled) {
        for (const char* name : {"width_Text", "width_Stepper", "height_Text", "height_Stepper", "page_frm_printer_btn"})
            EXPECT_EQ(find<QWidget>(name)->isEnabled(), enabled) << name;
    };
    run([&](QDialog&) {
        vendor->setCurrentIndex(1);
        // Choosing a vendor fills the product list, selects its first product and applies that
        // size at once, without a further click.
        EXPECT_EQ(product->count(), 2);
        EXPECT_EQ(product->currentIndex(), 0);
        EXPECT_TRUE(product->isEnabled());
        EXPECT_EQ(text("width_Text"), QStringLiteral("63.50"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("38.10"));
        sizeControlsEnabled(false);
        // Both products are 63.50 mm wide once converted, so the height, going from 38.10 to
        // 25.40, is what proves that the second product was applied.
        product->setCurrentIndex(1); // 2.5 x 1 inches
        EXPECT_EQ(text("width_Text"), QStringLiteral("63.50"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("25.40"));

        // The field is disabled, but the helper writes and signals directly, so the text still
        // changes. Returning to Custom must then give 100.00, and neither this 70 nor the
        // product's size may be left over.
        type("width_Text", QStringLiteral("70"));
        vendor->setCurrentIndex(0);
        // The list keeps a single blank row with nothing selected, so count() is 1 although there
        // is no product to choose.
        EXPECT_EQ(product->count(), 1);
        EXPECT_EQ(product->itemText(0), QString());
        EXPECT_EQ(product->currentIndex(), -1);
        EXPECT_FALSE(product->isEnabled());
        sizeControlsEnabled(true);
        EXPECT_EQ(text("width_Text"), QStringLiteral("100.00"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("100.00"));
        return 0;
    });
}

TEST_F(CardWizardTest, SizeFieldsTypingEndingAndSteppers) {
    run([&](QDialog&) {
        // While the edit is open, characters that cannot belong to a size are dropped and the text
        // is otherwise left as typed, without decimals.
        type("width_Text", QStringLiteral("12mm"), false);
        EXPECT_EQ(text("width_Text"), QStringLiteral("12"));
        // Eleven digits are typed and the last one is cut off, so the text never exceeds ten
        // characters.
        type("width_Text", QStringLiteral("12345678901"), false);
        EXPECT_EQ(text("width_Text"), QStringLiteral("1234567890"));
        // Leaving the field is what formats the number to two decimals and passes it to the
        // stepper, so text and stepper agree from then on.
        type("width_Text", QStringLiteral("12mm"));
        EXPECT_EQ(text("width_Text"), QStringLiteral("12.00"));
        EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("width_Stepper")->value(), 12.0);
        // Zero is raised to the smallest size, 0.10 mm, and is not refused. Negative numbers take
        // the other path and raise an alert.
        type("height_Text", QStringLiteral("0"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("0.10"));
        EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("height_Stepper")->value(), 0.1);
        // The stepper drives the field in the other direction, again with two decimals: 33.333
        // becomes 33.33.
        find<QDoubleSpinBox>("height_Stepper")->setValue(33.333);
        EXPECT_EQ(text("height_Text"), QStringLiteral("33.33"));
        return 0;
    });
}

// A size past the layout bounds, below zero or read from no number is refused with the range; the
// field and its stepper keep the size they had. Typed key by key, "-1e30" is not read as -130.
TEST_F(CardWizardTest, ASizePastTheLayoutBoundsIsRefused) {
    ScopedScriptedAlerts alerts;
    run([&](QDialog&) {
        // An accepted size that is not the default is set first, so a refusal that fell back to
        // 100 would be noticed.
        type("width_Text", QStringLiteral("70"));
        for (const char* typed : {"5081", "-1e30", "-1", "1e30"}) {
            typeKeysAndTab(find<QLineEdit>("width_Text"), QLatin1String(typed));
            EXPECT_EQ(text("width_Text"), QStringLiteral("70.00")) << typed;
            EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("width_Stepper")->value(), 70.0) << typed;
        }
        // The upper bound belongs to the range: 5080 is accepted and 5081 is not. No alert is
        // added here, so the four messages expected below match the four refused texts.
        type("width_Text", QStringLiteral("5080"));
        EXPECT_EQ(text("width_Text"), QStringLiteral("5080.00"));
        return 0;
    });
    EXPECT_EQ(
        alerts->messages(),
        QStringList(4, QStringLiteral("Please enter a label width and height between 0.10 and 5080.00 mm.")));
}

TEST_F(CardWizardTest, PaperSizeFromThePageLayoutPanel) {
    // The page starts as Letter, so an A4 size found later can only have come from the panel.
    setPrintInfo(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    bool answerA4 = true;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    // Clicking the printer button raises the page layout panel while this script is still running
    // for the wizard, so the script is entered again and its first branch answers the panel.
    // answerA4 and orientation are captured by reference and steer the next answer.
    run([&](QDialog& dialog) {
        if (dialog.objectName() == QLatin1String("page_layout_panel")) {
            auto& panel = static_cast<QPageSetupDialog&>(dialog);
            if (!answerA4)
                return int(QDialog::Rejected);
            panel.printer()->setPageSize(QPageSize(QPageSize::A4));
            panel.printer()->setPageOrientation(orientation);
            return int(QDialog::Accepted);
        }
        click("page_frm_printer_btn");
        EXPECT_EQ(text("width_Text"), QStringLiteral("210.00"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("297.00"));
        EXPECT_EQ(find<QDoubleSpinBox>("height_Stepper")->value(), 297.0);
        EXPECT_EQ(printInfo()->pageSize().id(), QPageSize::A4);
        type("width_Text", QStringLiteral("50"));
        // A rejected panel must leave both fields alone. The width was changed to 50 just before,
        // so if the stored A4 page were applied anyway, 210.00 would show up.
        answerA4 = false;
        click("page_frm_printer_btn");
        EXPECT_EQ(text("width_Text"), QStringLiteral("50.00"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("297.00"));
        answerA4 = true;
        // The orientation counts as well as the paper: A4 on its side is 297 wide and 210 high.
        orientation = QPageLayout::Landscape;
        click("page_frm_printer_btn");
        EXPECT_EQ(text("width_Text"), QStringLiteral("297.00"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("210.00"));
        return 0;
    });
    // One wizard window and three panels, one for each click on the printer button.
    EXPECT_EQ(runner->ran.size(), 4u);
}

TEST_F(CardWizardTest, FillKindsByRadioAndByStyleCode) {
    // Describes one fill kind: its radio button, its one-letter code, and which groups of controls
    // it makes available. The flags are the expected state of the page after the kind is chosen by
    // either route.
    struct Row {
        const char* radio;
        const char* code;
        bool transparency, solid, gradient, hatch, picture;
    };
    const Row rows[] = {
        {"Card_solid_fill_rd", "S", true, true, false, false, false},
        {"Card_gradient_fill_rd", "G", false, false, true, false, false},
        {"Card_Style_fill_rd", "H", true, false, false, true, false},
        {"Card_Image_fill_rd", "I", false, false, false, false, true},
    };
    // The selected radio is recognised by address, so the argument must be an element of rows. A
    // copy with equal values would match none of them. The transparency controls are tested for
    // being hidden, the others for being disabled, because the page treats them differently.
    auto expectRow = [&](const Row& row, const std::string& how) {
        for (const Row& other : rows)
            EXPECT_EQ(find<QRadioButton>(other.radio)->isChecked(), &other == &row) << how << " " << other.radio;
        for (const char* alpha : {"Card_alpha_lbl", "Card_alpha_Stepper", "Card_alpha_Text"})
            EXPECT_EQ(find<QWidget>(alpha)->isHidden(), !row.transparency) << how << " " << alpha;
        EXPECT_EQ(find<QWidget>("Card_fill_clr")->isEnabled(), row.solid) << how;
        for (const char* g : {"Card_fill_Grd_1_clr", "Card_fill_Grd_2_clr", "Card_grad_Stepper", "Card_grad_Text"})
            EXPECT_EQ(find<QWidget>(g)->isEnabled(), row.gradient) << how << " " << g;
        for (const char* h : {"Card_hatch_style", "Card_hatch_bk_clr"})
            EXPECT_EQ(find<QWidget>(h)->isEnabled(), row.hatch) << how << " " << h;
        EXPECT_EQ(find<QWidget>("Card_image_box")->isEnabled(), row.picture) << how;
    };
    run([&](QDialog&) {
        click("Next_btn");
        for (const Row& row : rows) {
            click(row.radio);
            expectRow(row, std::string("radio ") + row.radio);
        }
        // With the border off, setting a fill kind by code must leave the border box disabled. The
        // loop below checks that for every kind.
        click("Card_border_chk");
        EXPECT_FALSE(find<QWidget>("Card_Border_Box")->isEnabled());
        for (const Row& row : rows) {
            wizard->card_prop_set(QLatin1String(row.code));
            expectRow(row, std::string("code ") + row.code);
            EXPECT_FALSE(find<QWidget>("Card_Border_Box")->isEnabled());
        }
        // A code that belongs to no kind falls back to solid fill.
        wizard->card_prop_set(QStringLiteral("X"));
        expectRow(rows[0], "code X");
        click("Card_border_chk");
        EXPECT_TRUE(find<QWidget>("Card_Border_Box")->isEnabled());

        // The fill box follows its check box; the kind then follows the main window's label.
        host.fillStyle = QStringLiteral("G");
        click("Card_fill_chk");
        EXPECT_FALSE(find<QWidget>("Card_Fill_Box")->isEnabled());
        EXPECT_TRUE(find<QRadioButton>("Card_gradient_fill_rd")->isChecked());
        host.fillStyle = QStringLiteral("H");
        click("Card_fill_chk");
        EXPECT_TRUE(find<QWidget>("Card_Fill_Box")->isEnabled());
        expectRow(rows[2], "fill box on");
        return 0;
    });
}

TEST_F(CardWizardTest, FinishingWithAGradientKeepsOnlyTheGradient) {
    // A template path left from earlier is planted here, because finishing with a blank label has
    // to clear it.
    Selected_Template_Path = QStringLiteral("/somewhere/template.zbs");
    const int response = run([&](QDialog& dialog) {
        type("width_Text", QStringLiteral("80"));
        type("height_Text", QStringLiteral("50.5"));
        // The outline is written to the global as soon as it is clicked, not when the wizard
        // finishes, which is why cancelling has to reset it.
        find<tw::RadioMatrix>("matrix_card_shape")->row(1)->click();
        EXPECT_EQ(Card_Shape, 1);
        find<QLineEdit>("card_name")->setText(QStringLiteral("Shelf"));
        click("Next_btn");
        EXPECT_EQ(wizard->next_count, 1);
        EXPECT_TRUE(find<QWidget>("Back_btn")->isEnabled());
        EXPECT_TRUE(find<QWidget>("open_log_btn")->isHidden());
        EXPECT_TRUE(find<QWidget>("Size_Box")->isHidden());
        EXPECT_FALSE(find<QWidget>("Color_Box")->isHidden());
        // Settings of every kind, then the gradient chosen.
        find<tw::ColorWell>("Card_fill_clr")->chooseColor(Qt::red);
        find<tw::ColorWell>("Card_hatch_bk_clr")->chooseColor(Qt::green);
        find<QComboBox>("Card_hatch_style")->setCurrentIndex(1);
        find<QPlainTextEdit>("Card_Image_path")->setPlainText(QStringLiteral("/pictures/a.png"));
        click("Card_gradient_fill_rd");
        find<tw::ColorWell>("Card_fill_Grd_1_clr")->chooseColor(Qt::yellow);
        find<tw::ColorWell>("Card_fill_Grd_2_clr")->chooseColor(Qt::blue);
        find<tw::Stepper>("Card_grad_Stepper")->setValue(45);
        EXPECT_EQ(text("Card_grad_Text"), QStringLiteral("45"));
        find<tw::ColorWell>("Card_bordr_clr")->chooseColor(Qt::darkRed);
        find<tw::Stepper>("Card_bor_Stepper")->setValue(3);
        find<QComboBox>("Card_border_style")->setCurrentIndex(2);
        // The second Next finishes the wizard. The dialog's result is set by then, so the script
        // can pass it on as the answer of the run.
        click("Next_btn");
        return dialog.result();
    });
    EXPECT_EQ(response, 1);
    EXPECT_TRUE(Selected_Template_Path.isEmpty());
    // Settings that belong to the fill kinds not chosen go back to their defaults on finishing:
    // red to white, the second hatch to the first, and the picture path to nothing.
    EXPECT_EQ(find<tw::ColorWell>("Card_fill_clr")->color(), QColor(Qt::white));
    EXPECT_TRUE(find<QPlainTextEdit>("Card_Image_path")->toPlainText().isEmpty());
    EXPECT_EQ(find<QComboBox>("Card_hatch_style")->currentIndex(), 0);
    EXPECT_EQ(find<tw::ColorWell>("Card_hatch_bk_clr")->color(), QColor(Qt::white));

    const Card_Wizard_Blank_Label label = wizard->blankLabel();
    EXPECT_EQ(label.fill_code, QStringLiteral("G"));
    EXPECT_EQ(label.gradient_colour_1, QColor(Qt::yellow));
    EXPECT_EQ(label.gradient_colour_2, QColor(Qt::blue));
    EXPECT_EQ(label.gradient_angle, 45);
    EXPECT_TRUE(label.border);
    EXPECT_EQ(label.border_colour, QColor(Qt::darkRed));
    EXPECT_EQ(label.border_width, 3);
    EXPECT_EQ(label.border_style, 2);
    EXPECT_EQ(label.shape, 1);
    EXPECT_EQ(label.name, QStringLiteral("Shelf"));
    EXPECT_DOUBLE_EQ(label.width_mm, 80.0);
    EXPECT_DOUBLE_EQ(label.height_mm, 50.5);
    // Transparency was never touched, so it still has the 100 set when the run was prepared.
    EXPECT_EQ(label.transparency, 100);
    EXPECT_EQ(label.vendor_index, 0);

    // The label keeps millimetres while the host receives points. The expected size uses the same
    // conversion function with the same float arguments, so rounding cannot cause a difference.
    // Document and canvas must each be sized exactly once.
    const QSizeF points(MM_to_Points_Convert(80.0f), MM_to_Points_Convert(50.5f));
    ASSERT_EQ(host.documentSizes.size(), 1);
    EXPECT_EQ(host.documentSizes.front(), points);
    ASSERT_EQ(host.canvasSizes.size(), 1);
    EXPECT_EQ(host.canvasSizes.front(), points);
}

// The transparency field's range is in percent, so the number typed is that many percent: 1 is
// 1 %, not the whole of one. A fraction of a percent or a number past 100 is refused with the
// range, and the transparency in use stays.
TEST_F(CardWizardTest, TypedTransparencyIsThePercentTyped) {
    ScopedScriptedAlerts alerts;
    // percent is the value expected in the finished label. The refused cases expect 100 because
    // each run starts by resetting the transparency to that.
    const struct {
        const char* typed;
        int percent;
        bool refused;
    } cases[] = {{"1", 1, false},   {"2", 2, false},    {"100", 100, false},
                 {"0", 0, false},   {"0.5", 100, true}, {"150", 100, true}};
    for (const auto& c : cases) {
        // Alerts accumulate over all cases, so the count is noted before each run and only the
        // growth is compared.
        const qsizetype told = alerts->messages().size();
        run([&](QDialog& dialog) {
            click("Next_btn");
            // The window has to be shown and active, because the keys that follow go to whichever
            // widget has the focus.
            EXPECT_TRUE(showActive(dialog));
            clickInto(find<QLineEdit>("Card_alpha_Text"));
            typeIntoFocus(QLatin1String(c.typed), Qt::Key_Tab);
            click("Next_btn");
            dialog.hide();
            return 1;
        });
        EXPECT_EQ(wizard->blankLabel().transparency, c.percent) << c.typed;
        EXPECT_EQ(alerts->messages().size(), told + (c.refused ? 1 : 0)) << c.typed;
    }
    // The last case is a refused one, so the last message is its alert.
    EXPECT_EQ(alerts->messages().value(alerts->messages().size() - 1),
              QStringLiteral("Transparency must be a whole number between 0 and 100 %."));
}

// Tab goes from field to field on any desktop: the width's stepper is passed by, so the number
// typed after Tab is the height, and the width keeps the number typed into it.
TEST_F(CardWizardTest, TabGoesFromTheWidthToTheHeight) {
    // A default-constructed QLocale is a copy of the current default, kept so that the end of the
    // test can put it back for later tests.
    const QLocale previous;
    for (const QLocale& desktop : {QLocale::c(), QLocale(QLocale::German, QLocale::Germany)}) {
        SCOPED_TRACE(qPrintable(desktop.name()));
        // The default locale is changed before build(), so the controls are created under it.
        // German writes decimals with a comma, yet the fields are expected to show a point on both
        // desktops.
        QLocale::setDefault(desktop);
        build();
        run([&](QDialog& dialog) {
            EXPECT_TRUE(showActive(dialog));
            clickInto(find<QLineEdit>("width_Text"));
            typeIntoFocus(QStringLiteral("80"), Qt::Key_Tab);
            // No field is named here. The number lands wherever Tab moved the focus, which is what
            // the test is about.
            typeIntoFocus(QStringLiteral("40"), Qt::Key_Tab);
            EXPECT_EQ(text("width_Text"), QStringLiteral("80.00"));
            EXPECT_EQ(text("height_Text"), QStringLiteral("40.00"));
            click("Next_btn");
            click("Next_btn");
            dialog.hide();
            return 1;
        });
        EXPECT_DOUBLE_EQ(wizard->blankLabel().width_mm, 80.0);
        EXPECT_DOUBLE_EQ(wizard->blankLabel().height_mm, 40.0);
    }
    QLocale::setDefault(previous);
}

// Return in a size field ends the edit there: the width typed stays, and no button takes the
// paper's size in its place, however often Return is pressed.
TEST_F(CardWizardTest, ReturnInASizeFieldKeepsTheTypedSize) {
    run([&](QDialog& dialog) {
        // This branch is a trap. If Return pressed the printer button, the panel would accept A4,
        // the fields would change to 210.00 x 297.00 and a second window would appear in the
        // runner's list.
        if (dialog.objectName() == QLatin1String("page_layout_panel")) {
            static_cast<QPageSetupDialog&>(dialog).printer()->setPageSize(QPageSize(QPageSize::A4));
            return int(QDialog::Accepted);
        }
        EXPECT_TRUE(showActive(dialog));
        clickInto(find<QLineEdit>("width_Text"));
        typeIntoFocus(QStringLiteral("50"), Qt::Key_Return);
        // The second Return goes to whatever has the focus after the first, so it also catches a
        // button that would become the target once the edit has ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(text("width_Text"), QStringLiteral("50.00"));
        EXPECT_EQ(text("height_Text"), QStringLiteral("100.00"));
        click("Next_btn");
        click("Next_btn");
        dialog.hide();
        return 1;
    });
    // Exactly one window ran, so no panel was raised by either Return.
    EXPECT_EQ(runner->ran, std::vector<QString>{QStringLiteral("Card_Wizard")});
    EXPECT_DOUBLE_EQ(wizard->blankLabel().width_mm, 50.0);
}

// The border width, gradient angle and transparency, typed into key by key: a text that is no
// number in the field's range is refused with the range, and the field shows the number the label
// is made with again.
TEST_F(CardWizardTest, LookFieldsRefuseWhatTheyCannotHold) {
    ScopedScriptedAlerts alerts;
    run([&](QDialog&) -> int {
        click("Next_btn");
        // The gradient is chosen first because the angle field is disabled for the other fill
        // kinds.
        click("Card_gradient_fill_rd");
        for (const char* name : {"Card_bor_Text", "Card_grad_Text", "Card_alpha_Text"}) {
            auto* field = find<QLineEdit>(name);
            const QString before = field->text();
            for (const QString& bad : numberFieldBadTexts()) {
                SCOPED_TRACE(
                    qPrintable(QLatin1String(name) + QStringLiteral(" <- '") + bad + QLatin1Char('\'')));
                // The count taken before typing is also the index of the next alert, so
                // value(told) below reads the message raised by this text.
                const qsizetype told = alerts->messages().size();
                typeKeysAndTab(field, bad);
                EXPECT_EQ(field->text(), before);
                EXPECT_EQ(alerts->messages().size(), told + 1);
                EXPECT_TRUE(alerts->messages().value(told).contains(QStringLiteral(" must be ")))
                    << qPrintable(alerts->messages().value(told));
            }
        }
        EXPECT_EQ(alerts->messages().value(alerts->messages().size() - 1),
                  QStringLiteral("Transparency must be a whole number between 0 and 100 %."));
        // After all the refusals each field must still accept a valid number, and these three are
        // the ones expected in the finished label.
        typeKeysAndTab(find<QLineEdit>("Card_bor_Text"), QStringLiteral("7"));
        typeKeysAndTab(find<QLineEdit>("Card_grad_Text"), QStringLiteral("90"));
        typeKeysAndTab(find<QLineEdit>("Card_alpha_Text"), QStringLiteral("50"));
        click("Next_btn");
        return 1;
    });
    const Card_Wizard_Blank_Label label = wizard->blankLabel();
    EXPECT_EQ(label.border_width, 7);
    EXPECT_EQ(label.gradient_angle, 90);
    EXPECT_EQ(label.transparency, 50);
}

TEST_F(CardWizardTest, BackAndCancel) {
    // On the size page the Back button is disabled, and click() on a disabled button does nothing
    // in Qt, so the result stays 0.
    EXPECT_EQ(run([&](QDialog& dialog) {
                  click("Back_btn");
                  return dialog.result();
              }),
              0);
    // Back from the look page returns to the size page.
    run([&](QDialog& dialog) {
        click("Next_btn");
        click("Back_btn");
        EXPECT_EQ(wizard->next_count, 0);
        EXPECT_FALSE(find<QWidget>("Size_Box")->isHidden());
        EXPECT_TRUE(find<QWidget>("Color_Box")->isHidden());
        EXPECT_FALSE(find<QWidget>("open_log_btn")->isHidden());
        EXPECT_FALSE(find<QWidget>("Back_btn")->isEnabled());
        EXPECT_EQ(dialog.result(), 0);
        return 0;
    });
    // Cancel and closing the window reset the outline.
    for (bool closeWindow : {false, true}) {
        const int response = run([&](QDialog& dialog) {
            // Another outline is chosen first, so the return to 0 can be seen after either way of
            // leaving the wizard.
            find<tw::RadioMatrix>("matrix_card_shape")->row(2)->click();
            EXPECT_EQ(Card_Shape, 2);
            if (closeWindow)
                dialog.reject();
            else
                click("Cancel_btn");
            return dialog.result();
        });
        EXPECT_EQ(response, 0);
        EXPECT_EQ(Card_Shape, 0) << closeWindow;
    }
}

TEST_F(CardWizardTest, OpeningADesignFile) {
    ScriptedAlerts* alerts = nullptr;
    auto presenter = std::make_shared<ScriptedAlerts>();
    alerts = presenter.get();
    // The presenter that was in use is returned here and put back at the end of the test. The
    // shared pointer keeps the scripted one alive, so the raw pointer stays valid until then.
    auto previous = tw::setAlertPresenter(presenter);
    int finished = 0;
    QObject::connect(wizard->window(), &QDialog::finished, [&] { ++finished; });

    // A cancelled open panel keeps the wizard open, in either mode.
    for (int mode : {1, 0}) {
        host.openResult = 0;
        host.openMode = mode;
        // A different value is planted so that the L expected afterwards must come from the click
        // on the open button. It is set even when the panel is cancelled.
        Start_Card_Option = QStringLiteral("T");
        run([&](QDialog&) {
            click("open_log_btn");
            return 0;
        });
        EXPECT_EQ(finished, 0) << mode;
        EXPECT_EQ(Start_Card_Option, QStringLiteral("L"));
        EXPECT_TRUE(wizard->Wizard_ok.isEmpty());
    }
    // A design opened in the label mode.
    host.openResult = 1;
    host.openMode = 1;
    // The counter is cleared so that the check below covers this one opening and not the cancelled
    // ones.
    host.settled = 0;
    EXPECT_EQ(run([&](QDialog& dialog) {
                  click("open_log_btn");
                  return dialog.result();
              }),
              1);
    // This marker tells the caller that the run ended by opening a design and not by making a
    // blank label, since both give the response 1.
    EXPECT_EQ(wizard->Wizard_ok, QStringLiteral("LOG"));
    EXPECT_EQ(host.settled, 1);
    EXPECT_EQ(host.labelInformation, 1);
    // A barcode setting file: the main window shown, the wizard finished, not "LOG".
    host.openMode = 0;
    EXPECT_EQ(run([&](QDialog& dialog) {
                  click("open_log_btn");
                  return dialog.result();
              }),
              1);
    EXPECT_TRUE(wizard->Wizard_ok.isEmpty());
    // The list has one entry, so only the setting file led to showing the main window. Opening a
    // design in label mode did not.
    EXPECT_EQ(host.mainWindowShown, QList<bool>{true});
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode, 0);
    // A failure is shown with its reason and the wizard stays open.
    host.openFailure = QStringLiteral("The design file is damaged.");
    // The two successful openings above have already been counted, so the counter starts again
    // from 0.
    finished = 0;
    run([&](QDialog&) {
        click("open_log_btn");
        return 0;
    });
    EXPECT_EQ(finished, 0);
    // Asserted, not merely expected, because front() on an empty list would be undefined.
    ASSERT_EQ(alerts->shown().size(), 1u);
    EXPECT_TRUE(alerts->shown().front().request.message.contains(QStringLiteral("The design file is damaged.")));
    tw::setAlertPresenter(previous);
}

TEST_F(CardWizardTest, PictureFromFileOrLibrary) {
    auto chooser = std::make_shared<RecordingChooser>();
    tw::setFileChooser(chooser);
    ScopedScriptedAlerts alerts;
    host.types = {QStringLiteral("png"), QStringLiteral("tiff")};
    QTemporaryDir pictures;
    // Writes a real 8 x 8 PNG, so these files can be decoded, unlike the text file below that
    // merely carries the extension.
    const auto picture = [&](const char* name) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::green);
        const QString path = pictures.filePath(QLatin1String(name));
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    };
    const QString logo = picture("logo.png");
    const QString tree = picture("tree.png");
    // Text named as a picture: refused by both buttons, naming it, and the path stays.
    const QString text = pictures.filePath(QStringLiteral("notes.png"));
    {
        QFile file(text);
        // The enclosing block destroys the QFile, which closes it and flushes the text before the
        // wizard gets to look at it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("no picture here\n");
    }
    run([&](QDialog& dialog) {
        click("Next_btn");
        click("Card_Image_fill_rd");
        QPlainTextEdit* path = find<QPlainTextEdit>("Card_Image_path");
        // The size check is answered by the host, so this path need not exist. The refusal leaves
        // the field empty and adds nothing to the alerts counted below.
        chooser->answer = QStringLiteral("/pictures/huge.png");
        host.overSize = true;
        click("Card_Image_Browse_btn");
        EXPECT_TRUE(path->toPlainText().isEmpty());
        host.overSize = false;
        chooser->answer = logo;
        click("Card_Image_Browse_btn");
        EXPECT_EQ(path->toPlainText(), logo);
        // An empty answer means the panel was cancelled, and the earlier picture must survive it.
        chooser->answer.clear();
        click("Card_Image_Browse_btn");
        EXPECT_EQ(path->toPlainText(), logo);
        chooser->answer = text;
        click("Card_Image_Browse_btn");
        EXPECT_EQ(path->toPlainText(), logo);
        click("Card_Image_Library_btn"); // cancelled
        EXPECT_EQ(path->toPlainText(), logo);
        host.libraryPick = text;
        click("Card_Image_Library_btn");
        EXPECT_EQ(path->toPlainText(), logo);
        // A valid library picture replaces the one chosen from a file, so the label at the end
        // must carry tree.png and not logo.png.
        host.libraryPick = tree;
        click("Card_Image_Library_btn");
        EXPECT_EQ(path->toPlainText(), tree);
        click("Next_btn");
        return dialog.result();
    });
    const QString named = QStringLiteral("\"notes.png\"");
    // Two alerts are expected for six refusals, cancellations and choices after the size check:
    // one from each button for notes.png. Cancelling is silent.
    ASSERT_EQ(alerts->messages().size(), 2) << alerts->messages().join(QLatin1Char('|')).toStdString();
    for (const QString& told : alerts->messages())
        EXPECT_TRUE(told.contains(named)) << told.toStdString();
    // Four clicks on the browse button gave four requests, each to open a file and each limited to
    // the image types the host allows.
    ASSERT_EQ(chooser->requests.size(), 4u);
    for (const tw::FileChooserRequest& request : chooser->requests) {
        EXPECT_EQ(request.kind, tw::FileChooserKind::Open);
        EXPECT_EQ(request.extensions, host.types);
    }
    // Every click on the library button asks for mode B, the cancelled one included.
    EXPECT_EQ(host.libraryModes, (QStringList{"B", "B", "B"}));
    const Card_Wizard_Blank_Label label = wizard->blankLabel();
    EXPECT_EQ(label.fill_code, QStringLiteral("I"));
    EXPECT_EQ(label.picture_path, tree);
}

TEST_F(CardWizardTest, QrOnlyEdition) {
    // SetUp has already built a wizard for the other edition, so it is built again once the mode
    // is set. The vendor and product controls are then hidden and their label carries a note
    // instead.
    ONLY_QR_MODE = 1;
    build();
    EXPECT_TRUE(find<QWidget>("Label_ComboBox")->isHidden());
    EXPECT_TRUE(find<QWidget>("Product_num_ComboBox")->isHidden());
    EXPECT_TRUE(find<QWidget>("Product_num_lbl")->isHidden());
    EXPECT_EQ(find<QLabel>("Label_num_lbl")->text(),
              QStringLiteral("Note: You can also select label shape and size according to your requirement."));
    const int response = run([&](QDialog& dialog) {
        // Template mode first.
        EXPECT_TRUE(find<QRadioButton>("template_radio_btn")->isChecked());
        EXPECT_FALSE(find<QWidget>("radio_opt_box")->isHidden());
        EXPECT_FALSE(find<QWidget>("template_box")->isHidden());
        EXPECT_FALSE(find<QWidget>("Select_Template_OK_Btn")->isHidden());
        EXPECT_TRUE(find<QWidget>("Size_Box")->isHidden());
        EXPECT_TRUE(find<QWidget>("Next_btn")->isHidden());
        // The blank radio shows the size page; Next finishes from it.
        click("blank_radio_btn");
        EXPECT_FALSE(find<QWidget>("Size_Box")->isHidden());
        EXPECT_TRUE(find<QWidget>("template_box")->isHidden());
        EXPECT_FALSE(find<QWidget>("Next_btn")->isHidden());
        EXPECT_FALSE(find<QWidget>("open_log_btn")->isHidden());
        type("width_Text", QStringLiteral("40"));
        type("height_Text", QStringLiteral("25"));
        // In this edition a single Next finishes from the size page, and the look page is never
        // visited. That is why the label below still has the solid fill set by the preparation.
        click("Next_btn");
        EXPECT_FALSE(find<QWidget>("open_log_btn")->isHidden());
        return dialog.result();
    });
    EXPECT_EQ(response, 1);
    EXPECT_DOUBLE_EQ(wizard->blankLabel().width_mm, 40.0);
    EXPECT_DOUBLE_EQ(wizard->blankLabel().height_mm, 25.0);
    EXPECT_EQ(wizard->blankLabel().fill_code, QStringLiteral("S"));
    ASSERT_EQ(host.documentSizes.size(), 1);
    EXPECT_EQ(host.documentSizes.front(), QSizeF(MM_to_Points_Convert(40.0f), MM_to_Points_Convert(25.0f)));

    // The template radio returns to the template page; its button finishes the run.
    EXPECT_EQ(run([&](QDialog& dialog) {
                  // The second run opens on the template page again, so the blank radio is clicked
                  // first to make the return to the template page a real change.
                  click("blank_radio_btn");
                  click("template_radio_btn");
                  EXPECT_TRUE(find<QWidget>("Size_Box")->isHidden());
                  EXPECT_FALSE(find<QWidget>("template_box")->isHidden());
                  click("Select_Template_OK_Btn");
                  return dialog.result();
              }),
              1);
}

} // namespace
