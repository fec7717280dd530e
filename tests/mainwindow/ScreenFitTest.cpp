// Every window on the smallest screen the program is made for, 1280 x 800, opened as a user opens
// it: through the real main window's toolbar and menus. Each fits the screen, and the buttons that
// end it are in sight; the main window keeps its record list on the screen once a label is made.
#include "PrintScene.h"
#include "support/FixedFileChooser.h"
#include "support/ScreenFit.h"

#include "imagetools/Cropping_Tool.h"
#include "model/Globals.h"
#include "output/PDF_Export.h"
#include "output/Print_Wnd.h"
#include "platform/Alerts.h"
#include "platform/ControlStandIns.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace printscene;
using screenfit::fitsTheScreen;

void click(QDialog& dialog, const char* name) {
    auto* button = dialog.findChild<QAbstractButton*>(QLatin1String(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// A name of `length` characters, words joined by underscores.
QString longName(int length) {
    QString name;
    while (name.size() < length)
        name += QStringLiteral("Exported_shelf_labels_");
    name.truncate(length);
    return name;
}

// Whether the part of `window` that reads `text` to assistive tools draws each of its characters
// inside itself: none runs past an edge, cut off.
::testing::AssertionResult drawnWhole(QWidget* window, const QString& text) {
    for (QWidget* part : window->findChildren<QWidget*>()) {
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(part);
        if (!read || !read->text(QAccessible::Name).contains(text))
            continue;
        QAccessibleTextInterface* characters = read->textInterface();
        if (!characters)
            return ::testing::AssertionFailure() << part->objectName().toStdString() << " tells no character's place";
        const int from = characters->text(0, characters->characterCount()).indexOf(text);
        if (from < 0)
            return ::testing::AssertionFailure() << part->objectName().toStdString() << " does not show the text";
        const QRect shown(part->mapToGlobal(QPoint(0, 0)), part->size());
        for (int i = from; i < from + text.size(); ++i) {
            const QRect place = characters->characterRect(i).normalized();
            if (!shown.contains(place))
                return ::testing::AssertionFailure()
                       << "character " << i - from << " of " << text.size() << " is drawn at " << place.left() << ", "
                       << place.top() << ", outside " << part->objectName().toStdString() << " (" << shown.left()
                       << ", " << shown.top() << " to " << shown.right() << ", " << shown.bottom() << ")";
        }
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no part of the window reads the text";
}

TEST(ScreenFit, TheTestRunsOnTheSmallScreen) { EXPECT_TRUE(screenfit::onTheSmallScreen()); }

// The main window opens at the screen's size and stays within it once the canvas, the property
// panel and the record list show, as they do after the New Label wizard or opening a design.
TEST(ScreenFit, TheMainWindowFitsBeforeAndAfterTheNewLabelWizard) {
    PrintScene scene;
    SKTWindowController& c = scene.c;
    QMainWindow* window = c.window();
    EXPECT_TRUE(fitsTheScreen(window, {QStringLiteral("Barcode_mode_tab")}));

    c.Designing_Mode_Select();
    scene.runner->script = [&](QDialog& dialog) {
        if (dialog.objectName() != QLatin1String("Card_Wizard"))
            return 0;
        click(dialog, "Next_btn");
        click(dialog, "Next_btn");
        return dialog.result();
    };
    window->findChild<QAction*>(QStringLiteral("New_Toolbar_Item"))->trigger();
    ASSERT_EQ(scene.runner->ran, std::vector<QString>{QStringLiteral("Card_Wizard")});
    ASSERT_FALSE(c.design.Right_Prop_Box->isHidden());
    EXPECT_TRUE(fitsTheScreen(window, {QStringLiteral("tool_box"), QStringLiteral("Sign_Tool_btn"),
                                       QStringLiteral("FP_Tool_btn"), QStringLiteral("drawing_canvas_box"),
                                       QStringLiteral("Unlock_btn"), QStringLiteral("Right_Prop_Box"),
                                       QStringLiteral("Fill_List_box")}));
}

// Every window the toolbar and the menus open in the barcode and the design modes: each fits, and
// its OK, Cancel or Close is in sight.
TEST(ScreenFit, EveryWindowOfTheToolbarAndMenusFits) {
    PrintScene scene;
    SKTWindowController& c = scene.c;
    QSet<QString> seen;
    scene.runner->script = [&](QDialog& dialog) {
        seen.insert(dialog.objectName());
        EXPECT_TRUE(fitsTheScreen(&dialog));
        dialog.hide();
        return 0;
    };
    const char* const items[] = {"Print_Toolbar_Item",      "PDF_Toolbar_Item",        "Export_Toolbar_Item",
                                 "Batch_Toolbar_Item",      "Import_Wzd_Toolbar_Item", "Create_Ser_Toolbar_Item",
                                 "Backup_Toolbar_Item",     "Crop_Toolbar_Item",       "Help_Toolbar_Item",
                                 "About_Toolbar_Item",      "grid_options_menu_item",  "mail_menu_item"};
    for (int mode : {0, 1}) {
        if (mode == 0)
            c.Barcode_Mode_Select();
        else
            scene.designLabel();
        for (const char* name : items) {
            SCOPED_TRACE(std::string(name) + " in mode " + std::to_string(mode));
            auto* item = c.window()->findChild<QAction*>(QLatin1String(name));
            ASSERT_NE(item, nullptr);
            if (item->isEnabled())
                item->trigger();
        }
    }
    for (const char* name : {"Print_Wnd", "PDF_Export", "BatchWizard", "Import_Wizard", "Generate_List",
                             "Backup_Restore", "Grid_Wizard", "Send_Mail"})
        EXPECT_TRUE(seen.contains(QLatin1String(name))) << name;
}

// The print window with a label stock chosen holds the stock's many rows: its settings scroll, and
// the window neither grows past the screen nor loses Print below its edge.
TEST(ScreenFit, ThePrintWindowWithALabelStockChosenFits) {
    PrintScene scene;
    scene.designLabel();
    bool opened = false;
    scene.open([&](Print_Wnd& p) {
        opened = true;
        EXPECT_TRUE(fitsTheScreen(&p));
        p.rd_predefined->click();
        ASSERT_GT(p.Label_ComboBox->count(), 1);
        p.Label_ComboBox->setCurrentIndex(1);
        if (p.Product_num_ComboBox->count() > 1)
            p.Product_num_ComboBox->setCurrentIndex(1);
        EXPECT_FALSE(p.predefine_prop_Gp_Bx->isHidden());
        EXPECT_TRUE(fitsTheScreen(&p, {QStringLiteral("print_btn"), QStringLiteral("cancel_btn"),
                                       QStringLiteral("preview_btn")}));
        p.hide();
    });
    EXPECT_TRUE(opened);
}

// The crop tool widens as it goes from its first screen to the crop screen, where the picture
// list, the picture and the cropping options stand side by side: opened over the main window, it
// stays whole on the screen, with its options and buttons in sight, on each of its screens.
TEST(ScreenFit, TheCropToolStaysOnTheScreenOnEachOfItsScreens) {
    PrintScene scene;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QDir(folder.path()).mkpath(QStringLiteral("pictures"));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder.filePath(QStringLiteral("pictures/shelf.png"))));
    bool walked = false;
    scene.runner->script = [&](QDialog& dialog) {
        if (dialog.objectName() != QLatin1String("Cropping_Tool"))
            return 0;
        Cropping_Tool& tool = Cropping_Tool::defaultInstance();
        EXPECT_TRUE(fitsTheScreen(&dialog, {QStringLiteral("Next_Btn"), QStringLiteral("Cancel_Btn")}));
        const int firstWidth = dialog.frameGeometry().width();
        tool.input_option_matrix->row(1)->click();
        tool.folder_path->setText(folder.filePath(QStringLiteral("pictures")));
        tool.output_path->setText(folder.path());
        tool.Next_Btn->click();
        EXPECT_TRUE(tool.Crop_Screen_Box->isVisible());
        EXPECT_TRUE(fitsTheScreen(&dialog, {QStringLiteral("ColList"), QStringLiteral("Modified_image"),
                                            QStringLiteral("Croping_option_Box"), QStringLiteral("Help_Btn"),
                                            QStringLiteral("crop_btn"), QStringLiteral("crop_all_btn"),
                                            QStringLiteral("Cancel_Btn")}));
        EXPECT_GT(dialog.frameGeometry().width(), firstWidth) << "the crop screen is the wider one";
        tool.Back_Btn->click();
        EXPECT_TRUE(fitsTheScreen(&dialog, {QStringLiteral("Next_Btn"), QStringLiteral("Cancel_Btn")}));
        walked = true;
        dialog.hide();
        return 0;
    };
    scene.c.window()->findChild<QAction*>(QStringLiteral("Crop_Toolbar_Item"))->trigger();
    EXPECT_TRUE(walked);
    EXPECT_TRUE(scene.alerts->messages().isEmpty()) << scene.alerts->messages().join(QLatin1Char('|')).toStdString();
}

// A PDF exported into a folder named with 200 characters: the box that ends the export shows the
// path whole, wrapped within a box that fits the screen, OK in sight.
TEST(ScreenFit, TheExportedBoxShowsALongPathWholeOnTheScreen) {
    PrintScene scene;
    scene.designLabel();
    const QString folder = scene.dir.filePath(longName(200));
    ASSERT_TRUE(QDir().mkpath(folder));
    auto chooser = std::make_shared<FixedChooser>();
    chooser->path = folder;
    const auto previousChooser = tw::setFileChooser(chooser);
    bool looked = false;
    scene.runner->script = [&](QDialog& dialog) {
        if (auto* pdf = dynamic_cast<PDF_Export*>(&dialog)) {
            pdf->ok_btn->click();
            EXPECT_TRUE(Wait_For_Progress_Jobs(120000));
            return 0;
        }
        if (dialog.objectName() == QLatin1String("Open_Export_Files")) {
            looked = true;
            EXPECT_TRUE(fitsTheScreen(&dialog));
            EXPECT_TRUE(drawnWhole(&dialog, folder));
            dialog.hide();
        }
        return 0;
    };
    scene.c.window()->findChild<QAction*>(QStringLiteral("PDF_Toolbar_Item"))->trigger();
    tw::setFileChooser(previousChooser);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(scene.alerts->messages().isEmpty()) << scene.alerts->messages().join(QLatin1Char('|')).toStdString();
}

// Save As to a path near the system's limit of 4,096 bytes, under a file where a folder should
// be: the program's message box names the path and stays on the screen with OK in sight; the
// path is all there, to be scrolled through inside the box.
TEST(ScreenFit, AMessageNamingAPathNearTheSystemsLimitFits) {
    PrintScene scene;
    scene.designLabel();
    const QString blocker = scene.dir.filePath(QStringLiteral("Shelf"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString path = blocker;
    while (path.size() + 201 + 4 < 4057)
        path += QLatin1Char('/') + longName(200);
    path += QLatin1Char('/') + longName(4057 - 4 - 1 - int(path.size())) + QStringLiteral(".zbs");
    ASSERT_EQ(path.size(), 4057);
    auto chooser = std::make_shared<FixedChooser>();
    chooser->path = path;
    const auto previousChooser = tw::setFileChooser(chooser);
    const auto scripted = tw::setAlertPresenter(tw::makeMessageBoxPresenter());
    bool looked = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        looked = true;
        EXPECT_TRUE(fitsTheScreen(box));
        bool named = false;
        for (QWidget* part : box->findChildren<QWidget*>())
            if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(part))
                named = named || read->text(QAccessible::Name).contains(path);
        EXPECT_TRUE(named) << "no part of the box names the whole path";
        box->close();
    });
    save_flag_des_mode = true;
    scene.c.window()->findChild<QAction*>(QStringLiteral("Save_As_menu_item"))->trigger();
    save_flag_des_mode = false;
    tw::setAlertPresenter(scripted);
    tw::setFileChooser(previousChooser);
    EXPECT_TRUE(looked);
}

} // namespace
