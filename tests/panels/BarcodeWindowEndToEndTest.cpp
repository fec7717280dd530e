// The barcode window as a user meets it in the real main window: a barcode made with the tool,
// clicked, opened by the barcode tab's button or a double click, edited through the window's own
// controls by the scripted modal runner, and the result read back from the label with an
// independent decoder.
#include "PanelFixture.h"
#include "support/AccessibleTree.h"
#include "support/Decode.h"
#include "support/PostalBars.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/LogoCache.h"
#include "barcodegen/window/BarcodeWindow.h"
#include "model/SKTGraphicKinds.h"
#include "model/SKTText.h"
#include "symbology/JapanPostBarcode.h"
#include "platform/ColorWell.h"
#include "platform/ControlStandIns.h"
#include "platform/FontNames.h"
#include "platform/FontPanel.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTabWidget>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

struct BarcodeWindowInDesign : PanelWindow {
    ScopedScriptedModalRunner runner;

    // The barcode made by the tool button, clicked as a user would.
    std::shared_ptr<SKTGraphic> placeAndClick() {
        c->design.Barcode_Tool_btn->click();
        std::shared_ptr<SKTGraphic> barcode;
        for (const auto& graphic : view->graphics())
            if (graphic->kind() == GraphicKind::Barcode)
                barcode = graphic;
        if (!barcode)
            return nullptr;
        c->Show_RHS_Properties(nullptr);
        QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(*barcode));
        return barcode;
    }
    QPoint centreOf(const SKTGraphic& graphic) const {
        const tw::Rect b = graphic.bounds();
        return view->widgetRectForLabelRect({{b.origin.x + b.size.width / 2, b.origin.y + b.size.height / 2}, {1, 1}})
            .center();
    }
    // Inside the window: Code 39 chosen in its list, a value typed, OK pressed.
    static int chooseCode39AndOk(QDialog& window, const QString& value) {
        auto* popup = window.findChild<QComboBox*>(QStringLiteral("barcodeTypePopup"));
        const int code39 = popup->findText(QStringLiteral("Code 39"));
        popup->setCurrentIndex(code39);
        emit popup->activated(code39);
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("dataText"));
        field->setText(value);
        emit field->textEdited(value);
        window.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return window.result();
    }
    // The window as the program runs it: application-modal, so that it blocks input to every
    // window that is not its own while the script works in it.
    static void showModal(QDialog& window) {
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        QApplication::processEvents();
    }
    // A click and keys as the window system delivers them: a window a modal window blocks
    // never sees them.
    static void clickInWindow(QWidget* window, QWidget* control, QPoint at) {
        QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, control->mapTo(window, at));
    }
    static tw::FontPanel* openValueFontPanel(QDialog& window) {
        window.findChild<QPushButton*>(QStringLiteral("val_font_btn"))->click();
        QApplication::processEvents();
        return tw::FontPanel::shared();
    }
    static QString decoded(const SKTGraphic& barcode) {
        const tw::Picture& picture = barcode._barcode_image;
        const QImage pixels = picture.render(int(picture.size().width * 3), int(picture.size().height * 3));
        return testdecode::decode(testdecode::onWhite(pixels, 40)).text;
    }
};

TEST_F(BarcodeWindowInDesign, TheTabsButtonEditsTheBarcodeAndOneUndoRestoresIt) {
    const auto barcode = placeAndClick();
    ASSERT_TRUE(barcode);
    ASSERT_EQ(Last_Selected_Graphic, barcode.get());
    const QString before = decoded(*barcode);
    EXPECT_EQ(before, QStringLiteral("0123"));
    const int snapshotsBefore = snapshots();
    runner->script = [](QDialog& window) { return chooseCode39AndOk(window, QStringLiteral("LABEL-77")); };
    find<QPushButton>("View_barcode_prop_Button")->click();
    ASSERT_EQ(runner->ran.size(), 1u);

    const auto edited = view->graphics().front();
    EXPECT_EQ(edited->linear_font_val, QStringLiteral("LABEL-77"));
    EXPECT_EQ(decoded(*edited), QStringLiteral("LABEL-77"));
    EXPECT_DOUBLE_EQ(edited->bounds().size.width, edited->_barcode_image.size().width);
    EXPECT_DOUBLE_EQ(edited->bounds().size.height, edited->_barcode_image.size().height);
    EXPECT_EQ(snapshots(), snapshotsBefore + 1);

    c->design.Undo_btn->click();
    EXPECT_EQ(view->graphics().front()->linear_font_val, QStringLiteral("0123"));
    EXPECT_EQ(decoded(*view->graphics().front()), QStringLiteral("0123"));
}

// Each tab of the window as a screen reader walks it: every control named, no name twice (the
// three "Use series" boxes are told apart by their row), for a linear code and a QR Code.
TEST_F(BarcodeWindowInDesign, EveryTabNamesEachControlOnce) {
    const auto barcode = placeAndClick();
    ASSERT_TRUE(barcode);
    QStringList problems;
    runner->script = [&](QDialog& window) {
        window.show();
        auto* popup = window.findChild<QComboBox*>(QStringLiteral("barcodeTypePopup"));
        for (const char* type : {"Code 39", "QR Code"}) {
            const int at = popup->findText(QLatin1String(type));
            popup->setCurrentIndex(at);
            emit popup->activated(at);
            for (auto* tabs : window.findChildren<QTabWidget*>()) {
                if (!tabs->isVisible())
                    continue;
                for (int i = 0; i < tabs->count(); ++i) {
                    tabs->setCurrentIndex(i);
                    QApplication::processEvents();
                    for (const QString& problem : a11y::unnamedOrRepeated(tabs->widget(i)))
                        problems << QLatin1String(type) + QStringLiteral(" / ") + tabs->tabText(i) + QStringLiteral(": ") + problem;
                }
            }
        }
        for (const auto& [box, name] : {std::pair{"use_value_series_chk", "Use value series"},
                                        std::pair{"use_hdr_series_chk", "Use header series"},
                                        std::pair{"use_ftr_series_chk", "Use footer series"}}) {
            auto* check = window.findChild<QCheckBox*>(QLatin1String(box));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(check)->text(QAccessible::Name), QLatin1String(name));
        }
        window.hide();
        window.findChild<QPushButton*>(QStringLiteral("Cancel_Btn"))->click();
        return window.result();
    };
    find<QPushButton>("View_barcode_prop_Button")->click();
    ASSERT_EQ(runner->ran.size(), 1u);
    problems.removeDuplicates();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST_F(BarcodeWindowInDesign, ADoubleClickOpensTheWindowAndCancelChangesNothing) {
    const auto barcode = placeAndClick();
    ASSERT_TRUE(barcode);
    runner->script = [](QDialog& window) { return chooseCode39AndOk(window, QStringLiteral("TWICE")); };
    QTest::mouseDClick(view, Qt::LeftButton, {}, centreOf(*barcode));
    ASSERT_EQ(runner->ran.size(), 1u);
    EXPECT_EQ(decoded(*view->graphics().front()), QStringLiteral("TWICE"));

    // Cancel, Escape and the close button alike: no redraw, no snapshot, the logo list kept.
    Barcode_Logo_List().addLogoItemWithImage(tw::Picture(), QStringLiteral("BAR_X"), QString());
    const size_t logos = Barcode_Logo_List().count();
    const int snapshotsBefore = snapshots();
    const tw::Font fontBefore = view->graphics().front()->header_font_val;
    for (const auto& end : std::vector<std::function<int(QDialog&)>>{
             [](QDialog& d) {
                 d.findChild<QPushButton*>(QStringLiteral("Cancel_Btn"))->click();
                 return d.result();
             },
             [](QDialog& d) {
                 d.reject();
                 return d.result();
             }}) {
        runner->script = [&](QDialog& d) {
            d.findChild<QLineEdit*>(QStringLiteral("dataText"))->setText(QStringLiteral("NOT KEPT"));
            return end(d);
        };
        find<QPushButton>("View_barcode_prop_Button")->click();
    }
    EXPECT_EQ(runner->ran.size(), 3u);
    EXPECT_EQ(snapshots(), snapshotsBefore);
    EXPECT_EQ(Barcode_Logo_List().count(), logos);
    EXPECT_EQ(view->graphics().front()->linear_font_val, QStringLiteral("TWICE"));
    EXPECT_EQ(view->graphics().front()->header_font_val, fontBefore);
    Barcode_Logo_List().Set_Logo_Item_List_EMPTY();
}

TEST_F(BarcodeWindowInDesign, TheUpdateWritesEverySelectedBarcodeAndNothingElse) {
    auto first = add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Barcode)), {{20, 20}, {80, 40}});
    auto second = add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Barcode)), {{20, 120}, {80, 40}});
    auto third = add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Barcode)), {{20, 220}, {80, 40}});
    auto text = add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Text)), {{150, 20}, {80, 30}});

    // Two barcodes and the button: the message, no window.
    select({0, 1});
    find<QPushButton>("View_barcode_prop_Button")->click();
    EXPECT_TRUE(runner->ran.empty());
    EXPECT_EQ(alerts->messages(), QStringList{QStringLiteral("Please select single barcode to update.")});

    auto edited = New_Graphic_Of_Kind(GraphicKind::Barcode);
    edited->linear_font_val = QStringLiteral("SHARED");
    edited->header_val = QStringLiteral("All three");
    edited->writeDrawingFill(true);
    const tw::Picture picture = tw::Picture::fromImage(QImage(120, 50, QImage::Format_ARGB32));
    Barcode_output_image = picture;

    // A barcode and a text: only the barcode changes, one snapshot all the same.
    select({0, 3});
    const QString textBefore = text->Text_Value;
    int before = snapshots();
    c->Update_Barcode_Graphics(*edited);
    EXPECT_EQ(first->linear_font_val, QStringLiteral("SHARED"));
    EXPECT_NE(second->linear_font_val, QStringLiteral("SHARED"));
    EXPECT_EQ(text->Text_Value, textBefore);
    EXPECT_EQ(snapshots(), before + 1);

    // Three barcodes with the print box on: each takes the settings, the picture and its size.
    select({0, 1, 2});
    find<QCheckBox>("print_object_chk")->setChecked(true);
    before = snapshots();
    c->Update_Barcode_Graphics(*edited);
    for (const auto& barcode : {first, second, third}) {
        EXPECT_EQ(barcode->linear_font_val, QStringLiteral("SHARED"));
        EXPECT_EQ(barcode->header_val, QStringLiteral("All three"));
        EXPECT_TRUE(barcode->drawingFillSetting());
        EXPECT_EQ(barcode->print_object, 1);
        EXPECT_DOUBLE_EQ(barcode->bounds().size.width, 120.0);
        EXPECT_DOUBLE_EQ(barcode->bounds().size.height, 50.0);
        EXPECT_EQ(barcode->bar_image_ctrl_bounds, barcode->bounds());
    }
    EXPECT_EQ(snapshots(), before + 1);
    Barcode_output_image = tw::Picture();
}

TEST_F(BarcodeWindowInDesign, NothingOpensForATextOrNothingAndStartUpShowsNoWindow) {
    ASSERT_NE(c->barcodeWindow(), nullptr);
    EXPECT_FALSE(c->barcodeWindow()->isVisible());
    EXPECT_EQ(BarcodeWindow::defaultInstance(), c->barcodeWindow());
    add(std::shared_ptr<SKTGraphic>(New_Graphic_Of_Kind(GraphicKind::Text)));
    select({0});
    ASSERT_NE(Last_Selected_Graphic, nullptr);
    c->Open_Barcode_Window();
    c->Show_RHS_Properties(nullptr);
    c->Open_Barcode_Window();
    EXPECT_TRUE(runner->ran.empty());
}

// The symbology walked from EAN-13 through PDF417 to DataMatrix in the window's own controls,
// a format, a module size and a header font chosen, then OK; and a QR Code's size raised by its
// version.
TEST_F(BarcodeWindowInDesign, TwoDimensionalOptionsAndAFontReachTheLabel) {
    const auto barcode = placeAndClick();
    ASSERT_TRUE(barcode);
    bool pdfHidesBarColour = false;
    runner->script = [&](QDialog& dialog) {
        auto& window = static_cast<BarcodeWindow&>(dialog);
        const auto choose = [&](const char* title) {
            auto* popup = window.findChild<QComboBox*>(QStringLiteral("barcodeTypePopup"));
            const int index = popup->findText(QLatin1String(title));
            popup->setCurrentIndex(index);
            emit popup->activated(index);
        };
        choose("EAN-13");
        window.findChild<QLineEdit*>(QStringLiteral("dataText"))->setText(QStringLiteral("590123412345"));
        window.Set_Two_D_Value_in_Field(QStringLiteral("DM-2024-LABEL"));
        choose("PDF417");
        pdfHidesBarColour = window.findChild<QWidget*>(QStringLiteral("barcode_clr"))->isHidden();
        choose("DataMatrix");
        window.findChild<tw::Stepper*>(QStringLiteral("dm_moduleStepper_2D"))->setValue(2);
        window.findChild<QComboBox*>(QStringLiteral("dm_format_ComboBox"))->setCurrentText(QStringLiteral("C16X48"));
        window.findChild<QPushButton*>(QStringLiteral("hdr_font_btn"))->click();
        tw::FontPanel::shared()->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"))->setValue(18);
        tw::FontPanel::shared()->hide();
        EXPECT_TRUE(window.findChild<QLineEdit*>(QStringLiteral("header_font_value"))->text().endsWith(
            QStringLiteral("( 18.00 )")));
        window.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return window.result();
    };
    find<QPushButton>("View_barcode_prop_Button")->click();
    EXPECT_TRUE(pdfHidesBarColour);
    const auto edited = view->graphics().front();
    EXPECT_EQ(edited->two_d_font_val, QStringLiteral("DM-2024-LABEL"));
    EXPECT_EQ(edited->header_font_val.pointSize, 18.0);
    EXPECT_EQ(edited->dm_format_index, 30); // "C16X48", the last format
    EXPECT_EQ(decoded(*edited), QStringLiteral("DM-2024-LABEL"));

    QString sizeShown;
    runner->script = [&](QDialog& dialog) {
        auto* popup = dialog.findChild<QComboBox*>(QStringLiteral("barcodeTypePopup"));
        popup->setCurrentIndex(16);
        emit popup->activated(16);
        dialog.findChild<tw::Stepper*>(QStringLiteral("HeightStepper_2D"))->setValue(40);
        dialog.findChild<QComboBox*>(QStringLiteral("qr_version_ComboBox"))->setCurrentIndex(10);
        sizeShown = dialog.findChild<QLineEdit*>(QStringLiteral("HeightText_2D"))->text();
        return 0;
    };
    find<QPushButton>("View_barcode_prop_Button")->click();
    EXPECT_EQ(sizeShown, QStringLiteral("57"));
}

// Japan Post chosen in the window's own list for the program's value: the label's picture shows
// every bar of the encoder's pattern, the texts clear of them.
TEST_F(BarcodeWindowInDesign, AJapanPostBarcodeReachesTheLabelWithItsBars) {
    const auto barcode = placeAndClick();
    ASSERT_TRUE(barcode);
    const QColor blue(0, 0, 255);
    const QString value = QStringLiteral("123456789012");
    runner->script = [&](QDialog& window) {
        auto* popup = window.findChild<QComboBox*>(QStringLiteral("barcodeTypePopup"));
        const int index = popup->findText(QStringLiteral("Japan Post Barcode"));
        popup->setCurrentIndex(index);
        emit popup->activated(index);
        window.findChild<tw::ColorWell*>(QStringLiteral("barcode_clr"))->chooseColor(blue);
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("dataText"));
        field->setText(value);
        emit field->textEdited(value);
        window.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return window.result();
    };
    find<QPushButton>("View_barcode_prop_Button")->click();
    ASSERT_EQ(runner->ran.size(), 1u);

    const tw::Picture& picture = view->graphics().front()->_barcode_image;
    QImage image(int(picture.size().width * 4), int(picture.size().height * 4), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, picture.render(image.width(), image.height()));
    painter.end();
    const std::vector<postalbars::Bar> bars = postalbars::barsOf(image, blue);
    ASSERT_EQ(bars.size(), 67u) << image.width() << " x " << image.height();
    EXPECT_EQ(postalbars::lettersOf(bars), postalbars::lettersOf(*Make_Barcode<JapanPostBarcode>(value)));
    int top = image.height(), bottom = 0;
    for (const postalbars::Bar& bar : bars) {
        top = std::min(top, bar.top);
        bottom = std::max(bottom, bar.bottom);
    }
    EXPECT_EQ(postalbars::textRowsWithin(image, top, bottom), 0);
    EXPECT_GT(postalbars::textRowsWithin(image, bottom + 1, image.height() - 1), 0);
}

// The value font chosen in the font panel the window's button opens, while the window runs
// modally: a family clicked and a size typed reach the window's field and its preview, Escape
// closes the panel, and OK keeps the font on the label.
TEST_F(BarcodeWindowInDesign, TheFontPanelOfTheModalWindowTakesTheUsersChoice) {
    const auto barcode = placeAndClick();
    ASSERT_TRUE(barcode);
    bool panelShown = false, panelClosedByEscape = false;
    QString fieldAfterFamily, fieldAfterSize;
    bool previewChanged = false;
    runner->script = [&](QDialog& window) {
        showModal(window);
        auto* field = window.findChild<QLineEdit*>(QStringLiteral("value_font_value"));
        auto* preview = window.findChild<tw::ImageView*>(QStringLiteral("barcodeImage"));
        const QImage before = preview->image();
        tw::FontPanel* panel = openValueFontPanel(window);
        panelShown = panel->isVisible();

        auto* families = panel->findChild<QListWidget*>(QStringLiteral("FontPanelFamilies"));
        const auto serif = families->findItems(QStringLiteral("DejaVu Serif"), Qt::MatchExactly);
        if (serif.isEmpty())
            return 0;
        families->scrollToItem(serif.first());
        clickInWindow(panel, families->viewport(), families->visualItemRect(serif.first()).center());
        fieldAfterFamily = field->text();

        auto* size = panel->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
        clickInWindow(panel, size, size->rect().center());
        QTest::keyClick(panel->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(panel->windowHandle(), Qt::Key_1);
        QTest::keyClick(panel->windowHandle(), Qt::Key_4);
        QTest::keyClick(panel->windowHandle(), Qt::Key_Return);
        fieldAfterSize = field->text();
        previewChanged = preview->image() != before;

        QTest::keyClick(panel->windowHandle(), Qt::Key_Escape);
        panelClosedByEscape = !panel->isVisible();
        window.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return window.result();
    };
    find<QPushButton>("View_barcode_prop_Button")->click();
    ASSERT_EQ(runner->ran.size(), 1u);
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(fieldAfterFamily.startsWith(QStringLiteral("DejaVu Serif ( "))) << fieldAfterFamily.toStdString();
    EXPECT_EQ(fieldAfterSize, QStringLiteral("DejaVu Serif ( 14.00 )"));
    EXPECT_TRUE(previewChanged);
    EXPECT_TRUE(panelClosedByEscape);
    const auto edited = view->graphics().front();
    EXPECT_EQ(edited->value_font_val.pointSize, 14.0);
    EXPECT_EQ(tw::fontDisplayName(edited->value_font_val.name), QStringLiteral("DejaVu Serif"));
}

// The panel left open goes with the window: Cancel closes both, and the label keeps its font.
TEST_F(BarcodeWindowInDesign, TheFontPanelClosesWithTheWindow) {
    const auto barcode = placeAndClick();
    ASSERT_TRUE(barcode);
    const tw::Font before = barcode->value_font_val;
    bool panelShown = false;
    runner->script = [&](QDialog& window) {
        showModal(window);
        panelShown = openValueFontPanel(window)->isVisible();
        window.findChild<QPushButton*>(QStringLiteral("Cancel_Btn"))->click();
        return window.result();
    };
    find<QPushButton>("View_barcode_prop_Button")->click();
    ASSERT_EQ(runner->ran.size(), 1u);
    EXPECT_TRUE(panelShown);
    EXPECT_FALSE(tw::FontPanel::shared()->isVisible());
    EXPECT_EQ(view->graphics().front()->value_font_val.pointSize, before.pointSize);

    // Back in the main window the panel is a window of its own again, and the text panel's font
    // button still reaches it.
    EXPECT_EQ(tw::FontPanel::shared()->parentWidget(), nullptr);
    EXPECT_TRUE(tw::FontPanel::shared()->isWindow());
}

} // namespace

namespace {

// A QR code whose logo file is gone, or holds no picture, opened in the barcode window: OK names
// the file and keeps the window open, rather than making the code again without its logo. Put
// back, OK takes it with the logo.
TEST_F(BarcodeWindowInDesign, OkNamesALogoWithoutItsPictureAndMakesNoPlainCode) {
    QTemporaryDir dir;
    const QString logo = dir.filePath(QStringLiteral("logo.png"));
    const auto writeLogo = [&] {
        QImage red(60, 60, QImage::Format_RGB32);
        red.fill(Qt::red);
        ASSERT_TRUE(red.save(logo, "PNG"));
    };
    const struct {
        const char* what;
        std::function<void()> apply;
        QString told;
    } faults[] = {
        {"gone", [&] { QFile::remove(logo); }, QStringLiteral("is missing")},
        {"no picture",
         [&] {
             QFile file(logo);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
             file.write("no picture here\n");
         },
         QStringLiteral("cannot be read")},
    };
    ASSERT_TRUE(placeAndClick());
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.what);
        // OK puts a new barcode in the old one's place: the one on the label now, clicked.
        const auto barcode = view->graphics().front();
        barcode->linear_or_2d = 1;
        barcode->barcode_font_index = 16; // QR Code
        barcode->two_d_font_val = QStringLiteral("TW-LOGO-7");
        Barcode_Logo_List().Set_Logo_Item_List_EMPTY();
        writeLogo();
        fault.apply();
        barcode->Set_QR_Logo_VAR(true, logo);
        c->Show_RHS_Properties(nullptr);
        QTest::mouseClick(view, Qt::LeftButton, {}, centreOf(*barcode));
        const tw::Picture before = barcode->_barcode_image;
        const size_t shown = alerts->shown().size();
        int result = -1;
        runner->script = [&](QDialog& window) {
            // The window is kept between openings: only OK's own answer counts.
            window.setResult(0);
            window.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            result = window.result();
            return result;
        };
        find<QPushButton>("View_barcode_prop_Button")->click();
        EXPECT_EQ(result, 0);
        const QStringList told = alerts->messages().mid(qsizetype(shown));
        ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(told.front().startsWith(QStringLiteral("The QR logo file \u201C%1\u201D %2.").arg(logo, fault.told)))
            << told.front().toStdString();
        EXPECT_TRUE(view->graphics().front()->_barcode_image.sharesDataWith(before));

        // Put back while the window is open: OK reads it and makes the code with it.
        runner->script = [&](QDialog& window) {
            writeLogo();
            window.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
            return window.result();
        };
        const size_t shownAgain = alerts->shown().size();
        find<QPushButton>("View_barcode_prop_Button")->click();
        EXPECT_EQ(alerts->shown().size(), shownAgain) << alerts->messages().join(QLatin1Char('|')).toStdString();
        const tw::Picture& made = view->graphics().front()->_barcode_image;
        const QImage pixels = made.render(int(made.size().width * 2), int(made.size().height * 2));
        bool red = false;
        for (int y = 0; y < pixels.height() && !red; ++y)
            for (int x = 0; x < pixels.width() && !red; ++x)
                red = QColor(pixels.pixel(x, y)).red() > 200 && QColor(pixels.pixel(x, y)).green() < 60;
        EXPECT_TRUE(red);
    }
}

} // namespace
