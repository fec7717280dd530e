// The main window behind a modal window: every control of its working area, pressed, toggled or
// chosen by an assistive tool (whose actions modality does not block), is refused as a covered
// click is, and works again once the window has closed. So is a value or a text it sets on any of
// the area's spin boxes, sliders, fields and lists.
#include "AssistivePress.h"
#include "BoundDesign.h"
#include "MainWindowFixture.h"
#include "support/ResourcePathOverride.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "canvas/SKTGraphicView.h"
#include "canvas/SnapshotUndo.h"
#include "model/Globals.h"
#include "model/SKTImage.h"
#include "platform/FontPanel.h"
#include "platform/ModalRunner.h"
#include "platform/Workspace.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QAccessible>
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace {

void serveFor(int ms) {
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// What the user sees of the design: its objects, the mode's tab and the record the list shows.
struct Seen {
    std::vector<QByteArray> design;
    int mode = -1;
    QWidget* modePage = nullptr;
    QList<int> records;
    bool operator==(const Seen&) const = default;
};

Seen seen(SKTWindowController& c, QTableWidget* records) {
    Seen s;
    s.design = SnapshotUndo::snapshotOf(c.snapshotUndo()->Get_Front_Controls_Array());
    s.mode = Barcode_Setting_Or_Designing_Mode.load();
    s.modePage = c.modes.Barcode_mode_tab->currentWidget();
    for (const QModelIndex& row : records->selectionModel()->selectedRows())
        s.records << row.row();
    return s;
}

struct HeldScene {
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<BuiltWindow> w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    SeriesFolderGuard series;
    QTableWidget* records = nullptr;
    QStringList opened; // files and links handed to other programs
    tw::WorkspaceOpener previousOpener = tw::setWorkspaceOpener([this](const QString& path) {
        opened << path;
        return true;
    });

    // A text and a barcode bound to a series of five records, the second record shown and the
    // barcode chosen, so that the panels show their controls.
    HeldScene() {
        c.Designing_Mode_Select();
        writeSeries(QStringLiteral("Codes"), 5, QStringLiteral("HD-"));
        addSeriesText(*w, QStringLiteral("Codes"));
        addSeriesBarcode(*w, QStringLiteral("Codes"), {20, 60, 160, 80});
        c.Check_Series_Or_Excel_Use_or_not();
        records = w->find<QTableWidget>("Fill_List_RHS");
        records->selectRow(1);
        c.graphicView()->changeSelectionIndexes(tw::IndexSet{1});
        c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get()); // as a click on it does
        c.graphicView()->makeContextMenu();
    }
    ~HeldScene() {
        tw::setWorkspaceOpener(previousOpener);
        w.reset();
        Barcode_Setting_Or_Designing_Mode = 0;
        Use_Data_Sheet_Values = false;
        Use_Excel_Binding_Values = false;
    }

    // Runs a modal window whose run does `behind` to the main window.
    void behindAModalWindow(const std::function<void()>& behind) {
        QDialog window;
        window.setObjectName(QStringLiteral("Holder"));
        runner->script = [&](QDialog& dialog) {
            if (&dialog == &window)
                behind();
            return 0; // any other window the main window opened meanwhile is cancelled
        };
        tw::runModal(window);
    }
};

TEST(HeldDesign, EveryControlOfTheWorkingAreaRefusesAnAssistiveToolBehindAModalWindow) {
    HeldScene scene;
    SKTWindowController& c = scene.c;
    ASSERT_EQ(scene.records->rowCount(), 5);
    const Seen before = seen(c, scene.records);
    QStringList buttonsPressed;
    bool areaHeld = false;
    ASSERT_TRUE(c.design.Delete_btn->isEnabled());
    QTemporaryDir scratch;
    scene.behindAModalWindow([&] {
        // Should a press get through, what it writes into the resource folder lands in a scratch one.
        const tw::test::ResourcePathOverride resources(scratch.path());
        areaHeld = !c.modes.panel->isEnabled();
        for (QAbstractButton* button : c.modes.panel->findChildren<QAbstractButton*>()) {
            for (const QString& action :
                 {QAccessibleActionInterface::pressAction(), QAccessibleActionInterface::toggleAction()})
                if (pressAsAssistiveTool(button, action))
                    buttonsPressed << button->objectName();
        }
        for (QTabWidget* tabs : c.modes.panel->findChildren<QTabWidget*>())
            if (tabs == c.modes.Barcode_mode_tab)
                for (int i = 0; i < tabs->count(); ++i)
                    pressTabAsAssistiveTool(tabs, i);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(scene.records);
        ASSERT_NE(list->tableInterface(), nullptr);
        list->tableInterface()->selectRow(3);
        QMenu* menu = c.graphicView()->contextMenu();
        ASSERT_NE(menu, nullptr);
        for (QAction* entry : menu->actions())
            if (!entry->isSeparator())
                pressAsAssistiveTool(entry);
        serveFor(300); // a button's press clicks it a moment later
        EXPECT_EQ(seen(c, scene.records), before);
    });
    EXPECT_TRUE(areaHeld);
    EXPECT_GT(buttonsPressed.size(), 20) << buttonsPressed.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(seen(c, scene.records), before);
    EXPECT_EQ(scene.runner->ran, std::vector<QString>{QStringLiteral("Holder")});
    EXPECT_TRUE(scene.alerts->messages().isEmpty())
        << scene.alerts->messages().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(scene.opened.isEmpty());

    // Once the window has closed nothing is held: the record list and the Delete button work.
    EXPECT_TRUE(c.modes.panel->isEnabled());
    scene.records->selectRow(3);
    EXPECT_EQ(seen(c, scene.records).records, QList<int>{3});
    c.graphicView()->changeSelectionIndexes(tw::IndexSet{1});
    c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get());
    EXPECT_TRUE(pressAsAssistiveTool(c.design.Delete_btn));
    serveFor(300);
    EXPECT_EQ(c.snapshotUndo()->Get_Front_Controls_Array().size(), 1u);
}

// Behind a modal window an assistive tool sets every spin box, slider, field, list and table of the
// working area (the barcode chosen, the series text and the barcode on the label), by every road
// their accessible interfaces offer. Each set is refused: every control shows what it showed,
// the design is as it was, no list's menu opens, no row is chosen and no cell changes; once the
// window has closed a set acts again.
TEST(HeldDesign, ValuesAndTextsSetOnTheWorkingAreaBehindAModalWindowAreRefused) {
    HeldScene scene;
    SKTWindowController& c = scene.c;
    const Seen before = seen(c, scene.records);
    std::map<QWidget*, QString> shown;
    for (QWidget* control : c.modes.panel->findChildren<QWidget*>())
        if (control->window() == c.modes.panel->window())
            if (const std::optional<QString> now = shownBy(control))
                shown[control] = *now;
    QStringList set;
    QStringList changed;
    scene.behindAModalWindow([&] {
        for (const auto& [control, was] : shown) {
            const QStringList roads = setAsAssistiveTool(control);
            if (!roads.isEmpty())
                set << control->objectName() + QLatin1Char(':') + roads.join(QLatin1Char('+'));
        }
        serveFor(300);
        for (const auto& [control, was] : shown)
            if (shownBy(control) != was)
                changed << control->objectName() + QStringLiteral(" shows ") +
                               shownBy(control).value_or(QString());
        EXPECT_EQ(seen(c, scene.records), before);
    });
    EXPECT_GT(set.size(), 20) << set.join(QLatin1Char(' ')).toStdString();
    for (const char* control :
         {"frame_main_pic_X_pos_val", "frame_main_pic_Y_pos", "txt_rotation_slidr", "Fill_List_RHS"})
        EXPECT_TRUE(set.filter(QLatin1String(control)).size() > 0) << control;
    EXPECT_TRUE(changed.isEmpty()) << changed.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(seen(c, scene.records), before);
    EXPECT_EQ(scene.runner->ran, std::vector<QString>{QStringLiteral("Holder")});
    EXPECT_TRUE(scene.alerts->messages().isEmpty())
        << scene.alerts->messages().join(QLatin1Char('|')).toStdString();

    // Once the window has closed the X stepper moves the barcode again.
    auto* x = scene.w->find<QDoubleSpinBox>("frame_main_pic_X_pos_val");
    QAccessible::queryAccessibleInterface(x)->valueInterface()->setCurrentValue(40.0);
    EXPECT_EQ(x->value(), 40.0);
    EXPECT_EQ(c.graphicView()->selectedGraphics().front()->xPosition(), 40.0);
}

// The shared Fonts panel, a window of its own, opened from each font button of the working area
// (the text's, the label page's two, the barcode setting panel's three, the Quick Mode's two): behind
// a modal window an assistive tool sets its size, family and typeface by every road. Each set is
// refused: the panel and the button's font field show the font in use and the design is as it was.
// Once the window has closed the panel's size reaches the field again.
TEST(HeldDesign, TheFontsPanelOfEveryFontButtonIsHeldWithTheDesign) {
    struct FontButton {
        int mode; // 0 barcode setting, 1 design, 2 Quick Mode
        const char* button;
        const char* field;
    };
    const FontButton buttons[] = {
        {1, "Text_font_btn", "Text_font_value"},    {1, "All_Text_font_btn", "All_Text_font_value"},
        {1, "WM_font_btn", "wm_font_value"},        {0, "val_font_btn", "value_font_value"},
        {0, "hdr_font_btn", "header_font_value"},   {0, "ftr_font_btn", "footer_font_value"},
        {2, "ADV_QR_hdr_font_btn", "ADV_QR_header_font_value"},
        {2, "ADV_QR_ftr_font_btn", "ADV_QR_footer_font_value"},
    };
    HeldScene scene;
    SKTWindowController& c = scene.c;
    tw::FontPanel* panel = tw::FontPanel::shared();
    auto* size = panel->findChild<QDoubleSpinBox*>(QStringLiteral("FontPanelSize"));
    auto* families = panel->findChild<QListWidget*>(QStringLiteral("FontPanelFamilies"));
    auto* faces = panel->findChild<QListWidget*>(QStringLiteral("FontPanelTypefaces"));
    ASSERT_TRUE(size && families && faces);
    for (const FontButton& b : buttons) {
        SCOPED_TRACE(b.button);
        if (b.mode == 0 && Barcode_Setting_Or_Designing_Mode.load() != 0)
            c.Barcode_Mode_Select();
        if (b.mode == 2 && Barcode_Setting_Or_Designing_Mode.load() != 2)
            c.Advance_QR_Mode_Select();
        if (b.mode == 1) { // the text chosen, as a click on it does
            c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
            c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get());
        }
        if (QLatin1String(b.button) == QLatin1String("WM_font_btn")) // its box is off with the watermark
            if (auto* watermark = scene.w->find<QCheckBox>("enable_watermark_chk"); !watermark->isChecked())
                watermark->click();
        auto* button = scene.w->find<QPushButton>(b.button);
        ASSERT_TRUE(button->isEnabled());
        panel->hide();
        button->click();
        ASSERT_TRUE(panel->isVisible());
        auto* field = scene.w->find<QLineEdit>(b.field);
        const QString fieldShown = field->text();
        ASSERT_FALSE(fieldShown.isEmpty());
        std::map<QWidget*, QString> shown;
        for (QWidget* control : {static_cast<QWidget*>(size), static_cast<QWidget*>(families),
                                 static_cast<QWidget*>(faces)})
            shown[control] = shownBy(control).value_or(QString());
        const Seen before = seen(c, scene.records);
        bool panelHeld = false;
        scene.behindAModalWindow([&] {
            panelHeld = !panel->isEnabled();
            for (const auto& [control, was] : shown)
                EXPECT_FALSE(setAsAssistiveTool(control).isEmpty()) << control->objectName().toStdString();
            serveFor(100);
            for (const auto& [control, was] : shown)
                EXPECT_EQ(shownBy(control).value_or(QString()), was) << control->objectName().toStdString();
            EXPECT_EQ(field->text(), fieldShown);
            EXPECT_EQ(seen(c, scene.records), before);
        });
        EXPECT_TRUE(panelHeld);
        EXPECT_EQ(field->text(), fieldShown);
        EXPECT_EQ(seen(c, scene.records), before);

        // Once the window has closed the panel works for the button again.
        EXPECT_TRUE(panel->isEnabled());
        const double other = size->value() == 30.0 ? 31.0 : 30.0;
        QAccessible::queryAccessibleInterface(size)->valueInterface()->setCurrentValue(other);
        EXPECT_TRUE(field->text().endsWith(QStringLiteral("( %1.00 )").arg(int(other))))
            << field->text().toStdString();
    }
    panel->hide();
    EXPECT_TRUE(scene.alerts->messages().isEmpty())
        << scene.alerts->messages().join(QLatin1Char('|')).toStdString();
}


// Serves the event loop until `done` or a bound that holds on a loaded machine.
bool serveUntil(const std::function<bool()>& done) {
    QDeadlineTimer deadline(60000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
}

// A window opened while the Fonts panel, held with the design, is the window in use: by a toolbar
// button or a menu item pressed through its accessible action, or a panel button, in each mode.
// Each window opens usable and closes with Escape while the panel stays held; File > Quit then ends
// the program.
TEST(HeldDesign, AWindowOpenedWhileTheFontsPanelIsInUseCanBeUsedAndClosed) {
    struct Opening {
        int mode; // 0 barcode setting, 1 design, 2 Quick Mode
        const char* control; // a toolbar button's or menu item's action, or a panel button
        int choose = -1; // the object on the label chosen once the panel is open, by its place
    };
    const Opening openings[] = {
        {0, "Crop_Toolbar_Item"},         {0, "Export_Toolbar_Item"},      {0, "Print_Toolbar_Item"},
        {0, "PDF_Toolbar_Item"},          {0, "Mail_Toolbar_Item"},        {0, "Batch_Toolbar_Item"},
        {0, "Import_Wzd_Toolbar_Item"},   {0, "Create_Ser_Toolbar_Item"},  {0, "Backup_Toolbar_Item"},
        {0, "About_Toolbar_Item"},        {0, "Units_menu_item"},
        {1, "Export_Toolbar_Item"},       {1, "Crop_Toolbar_Item"},        {1, "grid_options_menu_item"},
        {1, "Card_Bckgrnd_btn"},          {1, "View_barcode_prop_Button", 1},
        {1, "Image_Library_btn", 2},      {1, "Image_Crop_btn", 2},
        {2, "Export_Toolbar_Item"},
    };
    HeldScene scene;
    SKTWindowController& c = scene.c;
    QTemporaryDir pictures;
    const QString picturePath = pictures.filePath(QStringLiteral("shot.png"));
    QImage shot(40, 30, QImage::Format_RGB32);
    shot.fill(Qt::darkCyan);
    ASSERT_TRUE(shot.save(picturePath));
    auto picture = std::make_shared<SKTImage>();
    picture->setBounds(tw::Rect(10, 120, 40, 30));
    picture->setFilePath(picturePath);
    scene.w->document->addInGraphics(picture); // third, behind the text and the barcode
    tw::FontPanel* panel = tw::FontPanel::shared();
    for (const Opening& o : openings) {
        SCOPED_TRACE(::testing::Message() << "mode " << o.mode << ' ' << o.control);
        if (o.mode == 0 && Barcode_Setting_Or_Designing_Mode.load() != 0)
            c.Barcode_Mode_Select();
        if (o.mode == 1 && Barcode_Setting_Or_Designing_Mode.load() != 1)
            c.Designing_Mode_Select();
        if (o.mode == 2 && Barcode_Setting_Or_Designing_Mode.load() != 2)
            c.Advance_QR_Mode_Select();
        if (o.mode == 1) { // the text chosen, as a click on it does
            c.graphicView()->changeSelectionIndexes(tw::IndexSet{0});
            c.Show_RHS_Properties(c.graphicView()->selectedGraphics().front().get());
        }
        const char* fontButton = o.mode == 0 ? "val_font_btn" : o.mode == 1 ? "Text_font_btn" : "ADV_QR_hdr_font_btn";
        // Left open from row to row, as a user leaves it; the button makes it the button's panel.
        scene.w->find<QPushButton>(fontButton)->click();
        ASSERT_TRUE(panel->isVisible());
        if (o.choose >= 0) { // as a click on it does
            c.graphicView()->changeSelectionIndexes(tw::IndexSet{o.choose});
            c.Show_RHS_Properties(c.graphicView()->graphics()[size_t(o.choose)].get());
        }
        panel->activateWindow();
        ASSERT_TRUE(serveUntil([&] { return QApplication::activeWindow() == panel; }));

        QStringList opened, unusable, open, panelFree;
        scene.runner->script = [&](QDialog& dialog) {
            opened << dialog.objectName();
            if (!dialog.isEnabled())
                unusable << dialog.objectName();
            if (panel->isEnabled())
                panelFree << dialog.objectName();
            bool closed = false;
            const QMetaObject::Connection watch =
                QObject::connect(&dialog, &QDialog::finished, [&closed] { closed = true; });
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
            QObject::disconnect(watch);
            if (!closed)
                open << dialog.objectName();
            return dialog.result();
        };
        QObject* control = scene.w->controller->window()->findChild<QObject*>(QLatin1String(o.control));
        ASSERT_NE(control, nullptr);
        if (auto* item = qobject_cast<QAction*>(control)) {
            ASSERT_TRUE(pressAsAssistiveTool(item));
        } else {
            auto* button = qobject_cast<QAbstractButton*>(control);
            ASSERT_TRUE(button && button->isEnabled());
            button->click();
        }
        ASSERT_TRUE(serveUntil([&] { return !opened.isEmpty(); }));
        scene.runner->script = nullptr;
        EXPECT_TRUE(unusable.isEmpty()) << unusable.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(open.isEmpty()) << open.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(panelFree.isEmpty()) << panelFree.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(panel->isEnabled());
    }
    panel->hide();

    // Nothing is left open: File > Quit ends the program (No to saving the design).
    scene.alerts->answer(1);
    scene.alerts->answer(1);
    EXPECT_TRUE(pressAsAssistiveTool(scene.w->find<QAction>("Exit_menu_item")));
    EXPECT_EQ(scene.w->quitRequests, 1);
}

} // namespace
