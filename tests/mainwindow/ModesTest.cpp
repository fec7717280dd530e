// The window's modes (tab handlers, toolbar and menus by edition and mode, previews and
// flags) and its shared utilities, driven on the real window offscreen.
#include "barcodegen/BarcodeFactory.h"
#include "MainWindowFixture.h"
#include "export/ExportCommands.h"
#include "support/RecordingWindowSeams.h"
#include "support/ScriptedAlerts.h"

#include "export/ExportWindow.h"
#include "mainwindow/SupportAddresses.h"
#include "platform/ControlStandIns.h"
#include "platform/Workspace.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

// Object names in list order, with duplicates and empty names kept, so comparing two results
// checks both the order and the number of actions. A failed comparison then prints names instead
// of pointers.
QStringList ids(const QList<QAction*>& actions) {
    QStringList names;
    for (const QAction* a : actions)
        names << a->objectName();
    return names;
}

// Expected to be visible as a whole or not at all: mode 2 shows none of these, modes 0 and 1 show
// every one. visibleOf keeps the order of its input, so this list can be compared directly with
// its result.
const QStringList kFileAndEditMenus = {"FILE_MAIN_menu_item", "EDIT_MAIN_menu_item", "New_menu_item",
                                       "Open_menu_item",      "Save_menu_item",      "Save_As_menu_item",
                                       "undo_menu",           "redo_menu",           "Cut_menu_item",
                                       "Copy_menu_item",      "Paste_menu_item",     "Delete_menu_item"};
// Unlike the list above, what is shown outside mode 2 depends on the edition: all four in the full
// one, the first three in the standard one and none in the QR-only one.
const QStringList kSeriesMenus = {"manage_series_menu_item", "import_wizard_menu_item", "create_series_menu_item",
                                  "Backup_menu_item"};

// Filters the names by the visibility of their actions and keeps their order. Each name must
// belong to an action of the window in every edition tested, because the result of the lookup is
// used at once.
QStringList visibleOf(const BuiltWindow& w, const QStringList& names) {
    QStringList visible;
    for (const QString& name : names)
        if (w.find<QAction>(name.toLatin1().constData())->isVisible())
            visible << name;
    return visible;
}

// Takes one window per edition through the handlers for modes 2, 1 and 0 in that order. Starting
// with mode 2 means the later steps also show that whatever it removed from the toolbar and menus
// comes back in its old place.
TEST(Modes, SwitchingSetsToolbarMenusAndModeByEdition) {
    const struct {
        Edition edition;
        // Number of actions mode 2 takes off the toolbar. The value also decides below whether one
        // or two blocks of four are cut from the expected list.
        int removedInQr;
        QStringList seriesShownOutsideQr; // after a switch back to modes 0 and 1
        QStringList hiddenAlways;         // mail and backup in the standard edition
    } cases[] = {
        {Edition::Full, 8, kSeriesMenus, {}},
        {Edition::Standard, 8, {"manage_series_menu_item", "import_wizard_menu_item", "create_series_menu_item"},
         {"mail_menu_item", "Backup_menu_item"}},
        {Edition::QrOnly, 4, {}, {"mail_menu_item"}},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(editionName(t.edition).toStdString());
        // Declared before the window so that it is destroyed after it, since locals go in reverse
        // order.
        ScopedDataSourceWindows sources;
        auto w = buildWindow(t.edition);
        SKTWindowController& c = *w->controller;
        QToolBar* bar = c.toolbar.Main_Toolbar;
        // A copy of the names made before the first switch, so the later comparisons do not depend
        // on what the handlers do to the toolbar or to toolbar_all.
        const QStringList all = ids(c.toolbar_all);
        // Run again after the switches back as well as after mode 2, because a handler that shows
        // its menus again could bring back an item the edition must not offer. The full edition
        // has no such items, so the loop is empty there.
        auto checkAlwaysHidden = [&] {
            for (const QString& name : t.hiddenAlways)
                EXPECT_FALSE(w->find<QAction>(name.toLatin1().constData())->isVisible()) << name.toStdString();
        };

        // A marker that differs from the expected count of 1. If 99 were still there after the
        // switch, the handler would not have recounted.
        Total_Batch_Excel_Card = 99;
        c.Advance_QR_Mode_Select();
        if (t.edition == Edition::Standard) {
            // No advanced QR tab, no advanced QR mode: nothing changes.
            EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 0);
            EXPECT_EQ(ids(bar->actions()), all);
        } else {
            EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 2);
            EXPECT_EQ(Total_Batch_Excel_Card.load(), 1); // the handler recounted in the new mode
            EXPECT_EQ(bar->actions().size(), all.size() - t.removedInQr);
            QStringList expected = all;
            // Positions in the second cut count from what this one leaves. With 8 removed,
            // positions 0 to 3 go first, then positions 4 to 7 of the shortened list, which are 8
            // to 11 of the full one. The original positions 4 to 7 stay in both cases.
            expected.erase(expected.begin(), expected.begin() + 4);
            if (t.removedInQr == 8)
                expected.erase(expected.begin() + 4, expected.begin() + 8);
            EXPECT_EQ(ids(bar->actions()), expected);
            EXPECT_TRUE(visibleOf(*w, kFileAndEditMenus + kSeriesMenus).isEmpty());
            EXPECT_FALSE(c.toolbar.new_toolbar_item->isEnabled());
        }
        checkAlwaysHidden();

        // Pairs each handler with the mode it normally enters. Mode 1 comes first, so the barcode
        // command is run from the designing mode and not straight from mode 2.
        for (auto [select, mode] : {std::pair{&SKTWindowController::Designing_Mode_Select, 1},
                                    std::pair{&SKTWindowController::Barcode_Mode_Select, 0}}) {
            Total_Batch_Excel_Card = 99;
            (c.*select)();
            // The QR-only edition has no barcode setting mode: its command enters mode 2.
            const int entered = (t.edition == Edition::QrOnly && mode == 0) ? 2 : mode;
            EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), entered) << mode;
            EXPECT_EQ(Total_Batch_Excel_Card.load(), 1) << "recounted";
            // In mode 2 the reduced toolbar and the hidden menus are right, so the expectations
            // for a full toolbar must not be applied to the QR-only edition here.
            if (entered == 2)
                continue;
            EXPECT_EQ(ids(bar->actions()), all) << mode;
            EXPECT_EQ(visibleOf(*w, kFileAndEditMenus), kFileAndEditMenus);
            EXPECT_EQ(visibleOf(*w, kSeriesMenus), t.seriesShownOutsideQr);
            checkAlwaysHidden();
        }
    }
}

// Follows Type_draw_2d_flag and the encoding counter through a switch to mode 2 and on to mode 1.
// A linear and a 2D type are both run, because the type chosen in the barcode settings must make
// no difference to either.
TEST(Modes, DrawingFlagDuringAndAfterASwitch) {
    for (const char* title : {"Code 128", "DataMatrix"}) {
        SCOPED_TRACE(title);
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        c.barcode.barcodeTypePopup->setCurrentText(QLatin1String(title));
        // The flag is a global that outlives the window, so it is cleared by hand after the type
        // is chosen. A value left from before could otherwise be mistaken for the work of the
        // switch.
        Type_draw_2d_flag = 0;
        // Read after the type change, so any encoding that change makes is not charged to the
        // switch.
        const int before = Symbol_Encoding_Count();
        c.Advance_QR_Mode_Select();
        // The switch draws the symbol once and leaves the flag clear.
        EXPECT_EQ(Symbol_Encoding_Count(), before + 1);
        EXPECT_FALSE(c.advancedQrPreviewPicture.isNull());
        EXPECT_EQ(Type_draw_2d_flag.load(), 0);
        c.Designing_Mode_Select();
        EXPECT_EQ(Type_draw_2d_flag.load(), 0);
    }
}

// A regenerated preview normally sets save_flag_barcode_mode, yet entering mode 0 regenerates the
// preview without any edit by the user. The test holds the switch to leaving the flag as it was,
// then tries the form_is_loading guard on its own.
TEST(Modes, BarcodeModeRegeneratesWithoutMarkingChanges) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Both starting values are needed: with false alone a switch that cleared the flag would pass,
    // and with true alone one that set it would.
    for (bool before : {false, true}) {
        c.Designing_Mode_Select();
        // Emptied so that previewHasImage can only be true if this switch drew the picture. In the
        // second round a picture from the first would otherwise still be there.
        c.barcode.barcodeImage->setImage(QImage());
        save_flag_barcode_mode = before;
        c.Barcode_Mode_Select();
        EXPECT_TRUE(c.barcodeSetting().previewHasImage());
        EXPECT_EQ(save_flag_barcode_mode, before);
        // If the switch left this true, later edits would no longer set the save flag, as the
        // steps after the loop show.
        EXPECT_FALSE(form_is_loading);
    }
    // Outside a switch the flag is set, except while a form is loading.
    save_flag_barcode_mode = false;
    form_is_loading = true;
    c.barcodeSetting().Set_Barcode_Mode_Save_Flag_TRUE();
    EXPECT_FALSE(save_flag_barcode_mode);
    form_is_loading = false;
    c.barcodeSetting().Set_Barcode_Mode_Save_Flag_TRUE();
    EXPECT_TRUE(save_flag_barcode_mode);
    c.Set_Barcode_Mode_Save_Flag_False();
    EXPECT_FALSE(save_flag_barcode_mode);
}

// Changes modes only through the tab widget and calls no handler directly, so it covers the path
// from the tab's change signal to the mode.
TEST(Modes, ClickingATabEntersItsMode) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    // Baseline for the check that one tab change encodes once. If the mode were entered twice, for
    // instance because the handler's own tab selection triggered it again, the difference would be
    // 2.
    const int before = Symbol_Encoding_Count();
    c.modes.Barcode_mode_tab->setCurrentWidget(c.kept.Barcode_ADV_QR_tab.page);
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 2);
    EXPECT_EQ(Symbol_Encoding_Count(), before + 1) << "drawn once";
    c.modes.Barcode_mode_tab->setCurrentWidget(c.kept.Barcode_Design_tab.page);
    EXPECT_EQ(Barcode_Setting_Or_Designing_Mode.load(), 1);
}

// Last_Card_Sel_Tab follows the current label tab only while there are four tabs and
// Not_Draw_Only_Prop_Change is clear. The test breaks one condition at a time and expects the
// remembered page to stay.
TEST(Modes, LabelTabsRememberedOnlyWithFourItems) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QTabWidget* tabs = c.design.sett_tab;
    // The rule hangs on the number of tabs, so nothing below would mean anything from another
    // starting count.
    ASSERT_EQ(tabs->count(), 4);
    QWidget* size = c.kept.labelTabs[2].page;
    // A new design disables the stock number until a stock is chosen.
    c.label.Product_num_ComboBox->setEnabled(true);
    tabs->setCurrentWidget(size);
    EXPECT_EQ(c.Last_Card_Sel_Tab, size);
    // Choosing this tab also moves the keyboard focus to the stock number. A disabled widget
    // cannot take the focus, which is why the combo box was enabled first.
    EXPECT_EQ(c.window()->focusWidget(), c.label.Product_num_ComboBox);
    tabs->setCurrentWidget(c.kept.labelTabs[3].page);
    EXPECT_EQ(c.Last_Card_Sel_Tab, c.kept.labelTabs[3].page);
    // With a fifth tab, or while the panels are being filled, the choice is not remembered.
    tabs->addTab(c.kept.labelTabs[6].page, QStringLiteral("Shape"));
    tabs->setCurrentWidget(c.kept.labelTabs[6].page);
    EXPECT_EQ(c.Last_Card_Sel_Tab, c.kept.labelTabs[3].page);
    // Back to four tabs, so that only Not_Draw_Only_Prop_Change can hold back the next change.
    tabs->removeTab(4);
    // Read again instead of assumed, because removing the current tab makes the tab widget select
    // another one, and that change may itself be remembered.
    QWidget* remembered = c.Last_Card_Sel_Tab;
    Not_Draw_Only_Prop_Change = true;
    // Picks a page that differs from the remembered one: page 2 if page 1 is remembered, otherwise
    // page 1. A handler that ignored the flag would therefore change Last_Card_Sel_Tab and be
    // noticed.
    tabs->setCurrentWidget(remembered == c.kept.labelTabs[1].page ? c.kept.labelTabs[2].page : c.kept.labelTabs[1].page);
    Not_Draw_Only_Prop_Change = false;
    EXPECT_EQ(c.Last_Card_Sel_Tab, remembered);
}

// The decision depends on the object name, so one bare action is renamed through all fourteen ids.
// In mode 2 the file and series items are off in every edition. In modes 0 and 1 only the QR-only
// edition turns anything off, namely the series items. The remaining items stay on throughout.
TEST(Utilities, ToolbarValidationByEditionModeAndItem) {
    const QStringList file = {"New_Toolbar_Item", "Open_Toolbar_Item", "Save_Toolbar_Item", "Save_AS_Toolbar_Item"};
    const QStringList series = {"Batch_Toolbar_Item", "Import_Wzd_Toolbar_Item", "Create_Ser_Toolbar_Item",
                                "Backup_Toolbar_Item"};
    const QStringList others = {"Print_Toolbar_Item", "PDF_Toolbar_Item", "Export_Toolbar_Item", "Mail_Toolbar_Item",
                                "Copy_Toolbar_Item", "About_Toolbar_Item"};
    for (Edition edition : {Edition::Full, Edition::Standard, Edition::QrOnly}) {
        auto w = buildWindow(edition);
        SKTWindowController& c = *w->controller;
        QAction item;
        for (int mode : {0, 1, 2}) {
            // Assigned directly instead of through the handlers, so that every pair of edition and
            // mode is reached, including mode 0 in the QR-only edition, which its own command does
            // not enter.
            Barcode_Setting_Or_Designing_Mode = mode;
            for (const QString& id : file + series + others) {
                item.setObjectName(id);
                bool enabled = true;
                if (mode == 2)
                    enabled = !file.contains(id) && !series.contains(id);
                else if (edition == Edition::QrOnly)
                    enabled = !series.contains(id);
                EXPECT_EQ(c.validateToolbarItem(&item), enabled)
                    << editionName(edition).toStdString() << " " << mode << " " << id.toStdString();
                // The result must also be applied to the action. The item keeps its state from the
                // previous id, so this covers enabling too: in mode 2 Backup_Toolbar_Item turns it
                // off and Print_Toolbar_Item, next in line, must turn it on again.
                EXPECT_EQ(item.isEnabled(), enabled);
            }
        }
    }
}

// Passes text controls from four panels to textDidEndEditing and tells from two traces where each
// went: the encoding counter and save_flag_barcode_mode. The last part reaches the same router
// through a real signal.
TEST(Utilities, EndedEditsRouteToThePreviews) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    const struct {
        QObject* sender;
        // Encodings the edit should cause, compared only in rows that do not redraw the barcode.
        int qrDraws;
        // Expected state of save_flag_barcode_mode after the edit, which stands as the sign that
        // the mode 0 preview was made again.
        bool barcodeRedrawn;
    } rows[] = {
        // The advanced QR texts compose the kept symbol again: no new payload is made.
        {c.advQr.ADV_QR_HeaderText, 0, false}, {c.advQr.ADV_QR_FooterText, 0, false},
        {c.barcode.dataText, 0, true},        {c.barcode.HeaderText, 0, true},
        {c.barcode.FooterText, 0, true},       {c.barcode.dataText_2D, 0, true},
        {c.label.Card_bor_Text, 0, false},     {c.exportCommands().exportSheet().Total_Text, 0, false},
    };
    for (const auto& row : rows) {
        const int before = Symbol_Encoding_Count();
        save_flag_barcode_mode = false; // set by every regenerated preview of mode 0
        c.textDidEndEditing(row.sender);
        // Only the advanced QR rows are read by the count: a barcode redraw may encode its own.
        if (!row.barcodeRedrawn)
            EXPECT_EQ(Symbol_Encoding_Count() - before, row.qrDraws) << row.sender->objectName().toStdString();
        EXPECT_EQ(save_flag_barcode_mode, row.barcodeRedrawn) << row.sender->objectName().toStdString();
    }
    // A field's end of editing reaches the router through the window's text observers.
    c.applicationDidFinishLaunching();
    c.Advance_QR_Mode_Select();
    const QImage shown = c.advQr.QR_barcodeImage->image();
    // A null picture would make the inequality below worthless, because any drawing at all would
    // differ from it.
    ASSERT_FALSE(shown.isNull());
    c.advQr.ADV_QR_HeaderText->setText(QStringLiteral("Another header"));
    // Setting a text from code does not emit editingFinished, so the signal is sent by hand in
    // place of a user leaving the field.
    emit c.advQr.ADV_QR_HeaderText->editingFinished();
    // Images are compared by content, so a redraw that left out the new header would still be
    // equal and fail here.
    EXPECT_NE(c.advQr.QR_barcodeImage->image(), shown);
    // Cleared because this global outlasts the window and would carry over into later tests.
    save_flag_barcode_mode = false;
}

// The font is scaled by the smaller of the two ratios between box and measured text, and the
// result is held between the minimum and the maximum. The boxes are multiples of the measured
// size, so the expected values do not depend on the metrics of the machine's font.
TEST(Utilities, FittingAFont) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    const QFont ten = tw::Font{Text_Ctrl_Font, 10}.toQFont();
    const QString text = QStringLiteral("Fit me");
    // The unit for the boxes below. A box twice as wide and three times as high gives ratios of 2
    // and 3. The smaller one wins, so size 10 becomes 20 before the limits are applied.
    const QSizeF m = c.Get_String_Size(text, ten);
    // The ratios need a text with a real width, so the test stops if the platform measures
    // nothing.
    ASSERT_GT(m.width(), 0);
    // A QFont has its size in points or in pixels and reports -1 for the other, so the one that is
    // set is read.
    auto sizeOf = [](const QFont& f) { return f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize(); };
    const struct {
        double min, max;
        QSizeF box;
        QString text;
        double expected;
    } cases[] = {
        {1, 100, {2 * m.width(), 3 * m.height()}, text, 20},   // the smaller ratio: twice
        {25, 100, {2 * m.width(), 3 * m.height()}, text, 25},  // raised to the minimum
        {1, 15, {2 * m.width(), 3 * m.height()}, text, 15},    // lowered to the maximum
        {12, 12, {2 * m.width(), 3 * m.height()}, text, 10},   // m = M: the font at its own size
        {1, 100, {2 * m.width(), 3 * m.height()}, QString(), 10}, // nothing measured: unchanged
    };
    // The tolerance of 0.5 is well below the gaps between the expected sizes of 10, 15, 20 and 25,
    // so no case can pass with the result of another.
    for (const auto& t : cases)
        EXPECT_NEAR(sizeOf(c.Get_Appropriate_Font(ten, t.min, t.max, QRectF({0, 0}, t.box), t.text)), t.expected, 0.5)
            << t.min << " " << t.max << " '" << t.text.toStdString() << "'";
}

// Checks the fit first by measuring the text for a field of 200 by 100 with sizes from 6 to 48,
// then by looking at the pixels of the picture the window keeps for invalid data.
TEST(Utilities, InvalidDataPictureIsFitted) {
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    const QFont fitted = c.Get_Appropriate_Font(tw::Font{Text_Ctrl_Font, 12}.toQFont(), 6, 48, QRectF(0, 0, 200, 100),
                                                QStringLiteral("Invalid Data"));
    const double size = fitted.pointSizeF() > 0 ? fitted.pointSizeF() : fitted.pixelSize();
    EXPECT_GE(size, 6);
    EXPECT_LE(size, 48);
    const QSizeF shown = c.Get_String_Size(QStringLiteral("Invalid Data"), fitted);
    // One proportional step in single precision: within a few per cent of the field.
    EXPECT_LE(shown.width(), 200 * 1.03);
    EXPECT_LE(shown.height(), 100 * 1.03);
    // Only the tighter direction can be filled, hence the larger of the two ratios. A text 190
    // wide and 30 high gives 0.95 and 0.30 and passes on its width.
    EXPECT_GT(std::max(shown.width() / 200, shown.height() / 100), 0.9); // it fills the field
    // The picture's blue text spans most of its width.
    const QImage image = c.Invalid_Barcode_Data_Image.image().convertToFormat(QImage::Format_ARGB32);
    // An empty span to begin with: left at the far edge and right at 0. If no blue pixel is found,
    // the difference is negative and the width check fails.
    int left = image.width(), right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // White also has full blue, so the limit on red is what tells the text from a white
            // ground. Partly transparent pixels are left out by the alpha test.
            if (qBlue(p) > 200 && qRed(p) < 80 && qAlpha(p) == 255) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    EXPECT_GT(right - left, image.width() * 0.7);
    // Drawn at the size measured in points (it ran 4/3 too large when the picture's resolution
    // was not 72 dpi, cutting off "I" and "a"): at most the fit's own percent past the field.
    EXPECT_GT(left, 0);
}

// The dark palette is installed before the window is built, so the fields would take it over if
// they did not set their own colours. They must stay black on white.
TEST(Utilities, ThemeColoursStayFixedUnderADarkPalette) {
    // The application palette is shared by the whole process, so it is kept here to be put back
    // for the tests that follow.
    const QPalette saved = QApplication::palette();
    QPalette dark = saved;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    {
        auto w = buildWindow(Edition::Full);
        SKTWindowController& c = *w->controller;
        for (QPlainTextEdit* view : {c.label.Sign_image_path, c.barcode.dataText_2D, c.advQr.adv_qr_final_value}) {
            EXPECT_EQ(view->palette().color(QPalette::Base), QColor(Qt::white)) << view->objectName().toStdString();
            EXPECT_EQ(view->palette().color(QPalette::Text), QColor(Qt::black));
        }
        // This field gets its colours from an explicit call, whereas the three views above must
        // already have theirs once the window is built.
        c.Set_Normal_Text_Field_Color_For_Theme(c.barcode.HeaderText);
        EXPECT_TRUE(c.barcode.HeaderText->autoFillBackground());
        EXPECT_EQ(c.barcode.HeaderText->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(c.barcode.HeaderText->palette().color(QPalette::Text), QColor(Qt::black));
    }
    // By now the inner block has destroyed the window, so it does not live through the change
    // back.
    QApplication::setPalette(saved);
}

// Covers three independent commands: the toggle of the template pane, the check for an existing
// folder, and backup.
TEST(Utilities, PaneFoldersAndBackup) {
    ScopedDataSourceWindows sources;
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    QWidget* pane = c.design.verticalSplitView->widget(1);
    // isHidden reads the pane's own flag and not whether it is on screen, so the check does not
    // need the main window to be shown.
    const bool shown = !pane->isHidden();
    c.Show_Template_Clicked();
    EXPECT_EQ(!pane->isHidden(), !shown);
    // A second call must bring back the starting state, whichever it was. The test does not assume
    // that the pane begins visible.
    c.Show_Template_Clicked();
    EXPECT_EQ(!pane->isHidden(), shown);

    QTemporaryDir folder;
    QFile file(folder.filePath(QStringLiteral("f.txt")));
    // The file has to exist on disk, or the check on it would only repeat the case of a missing
    // path.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // Only an existing folder counts. A plain file, a missing path and an empty path are each
    // refused.
    EXPECT_TRUE(SKTWindowController::Check_Dir_Is_Exist(folder.path()));
    EXPECT_FALSE(SKTWindowController::Check_Dir_Is_Exist(file.fileName()));
    EXPECT_FALSE(SKTWindowController::Check_Dir_Is_Exist(folder.filePath(QStringLiteral("none"))));
    EXPECT_FALSE(SKTWindowController::Check_Dir_Is_Exist(QString()));

    // Once by direct call and once through the menu. Exactly two entries show that both ways reach
    // the same opener and that the menu action fires it once.
    c.Backup_Restore_Clicked();
    c.toolbar.Backup_menu_item->trigger();
    EXPECT_EQ(sources->opened, (QStringList{QStringLiteral("backup"), QStringLiteral("backup")}));
}

// The toolbar's Backup, enabled in the barcode and designing modes of the full and standard
// editions, opens the backup window as File ▸ Backup and Restore… does.
TEST(Utilities, TheToolbarsBackupOpensBackupAndRestore) {
    for (Edition edition : {Edition::Full, Edition::Standard}) {
        ScopedDataSourceWindows sources;
        auto w = buildWindow(edition);
        SKTWindowController& c = *w->controller;
        // The toolbar has its own action, separate from Backup_menu_item, so its connection needs
        // a test of its own.
        auto* backup = c.window()->findChild<QAction*>(QStringLiteral("Backup_Toolbar_Item"));
        ASSERT_NE(backup, nullptr);
        c.Barcode_Mode_Select();
        ASSERT_TRUE(c.toolbar.Main_Toolbar->actions().contains(backup));
        // A disabled action ignores trigger. Asserting the state first lets a failure name the
        // cause instead of showing up later as a missing entry.
        ASSERT_TRUE(backup->isEnabled());
        backup->trigger();
        c.Designing_Mode_Select();
        ASSERT_TRUE(backup->isEnabled());
        backup->trigger();
        // One entry for each of the two modes, since the recorder is new for each edition.
        EXPECT_EQ(sources->opened, (QStringList{QStringLiteral("backup"), QStringLiteral("backup")}))
            << editionName(edition).toStdString();
    }
}

// File holds what the program does: no "New Window" item that would do nothing.
TEST(Utilities, TheFileMenuHasNoNewWindowItem) {
    auto w = buildWindow(Edition::Full);
    // The menu is reached as the parent of its New item and not by its title. The assertion that
    // follows ends the test if that parent is not a menu.
    auto* file = qobject_cast<QMenu*>(w->controller->toolbar.New_menu_item->parent());
    ASSERT_NE(file, nullptr);
    for (const QAction* item : file->actions())
        EXPECT_NE(item->text(), QStringLiteral("New Window"));
    // Searches the whole window by object name, so an item moved to another menu would be found
    // too.
    EXPECT_EQ(w->controller->window()->findChild<QAction*>(QStringLiteral("new_window_menu_item")), nullptr);
}

// The addresses are process-wide and are set before each window is built, which shows that the
// menu items follow them. The commands then run against a replaced workspace opener, so no mail
// program or browser starts during the test.
TEST(Utilities, SupportCommands) {
    const SupportAddresses saved = supportAddresses();
    {
        setSupportAddresses({});
        auto w = buildWindow(Edition::Full);
        EXPECT_FALSE(w->controller->toolbar.Support_Mail_menu_item->isVisible());
        EXPECT_FALSE(w->controller->toolbar.Website_2_menu_item->isVisible());
        EXPECT_TRUE(w->controller->barcode.website_1->isHidden());
    }
    // The third address stays empty, so the second website item must remain hidden while the other
    // two appear: each item depends on its own address.
    setSupportAddresses({QStringLiteral("help@example.org"), QStringLiteral("https://example.org"), QString()});
    auto w = buildWindow(Edition::Full);
    SKTWindowController& c = *w->controller;
    EXPECT_TRUE(c.toolbar.Support_Mail_menu_item->isVisible());
    EXPECT_TRUE(c.toolbar.Website_menu_item->isVisible());
    EXPECT_FALSE(c.toolbar.Website_2_menu_item->isVisible());

    QStringList opened;
    // The call returns the opener it replaces, which is put back after the two commands. The
    // lambda refers to the local list, so it must not stay installed beyond this test.
    auto previous = tw::setWorkspaceOpener([&](const QString& link) {
        opened << link;
        return true;
    });
    c.Open_Support_Mail();
    c.Open_Zelk_Site();
    tw::setWorkspaceOpener(previous);
    ASSERT_EQ(opened.size(), 2);
    // Only the beginning is compared, which leaves open what follows the fixed words of the
    // subject. The encoding of a name is covered by the next block.
    EXPECT_TRUE(opened[0].startsWith(QStringLiteral("mailto:help@example.org?subject=%20Support%20Question:%20")));
    EXPECT_EQ(opened[1], QStringLiteral("https://example.org"));

    // The encoding leaves no raw space, line feed or quote, whatever the name holds.
    const QString link = Support_Mail_Link(QStringLiteral("help@example.org"), QStringLiteral("My \"Label\"\r\nApp\nX"));
    for (QChar bad : {QChar(' '), QChar('\n'), QChar('\r'), QChar('"')})
        EXPECT_FALSE(link.contains(bad)) << link.toStdString();
    // Spaces become %20 and quotes %22. The carriage return and line feed together give a single
    // %0A, just as the lone line feed before X does.
    EXPECT_TRUE(link.contains(QStringLiteral("My%20%22Label%22%0AApp%0AX")));

    // Installed before the copy commands because each of them reports its success in an alert,
    // which is recorded here.
    ScopedScriptedAlerts alerts;
    c.Copy_Email();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("help@example.org"));
    c.Copy_URL();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("https://example.org"));
    ASSERT_EQ(alerts->shown().size(), 2u);
    EXPECT_EQ(alerts->shown().front().request.message.trimmed(), QStringLiteral("Text copied successfully."));

    // Without a mail program or a browser each menu command says so and names the address.
    previous = tw::setWorkspaceOpener([](const QString&) { return false; });
    c.toolbar.Support_Mail_menu_item->trigger();
    c.toolbar.Website_menu_item->trigger();
    tw::setWorkspaceOpener(previous);
    // Messages add up over the test, so the first two, from the copy commands, are skipped.
    EXPECT_EQ(alerts->messages().mid(2), (QStringList{QStringLiteral("No mail program could write to \"help@example.org\"."),
                                                      QStringLiteral("No program could open \"https://example.org\".")}));
    setSupportAddresses(saved);
}

// A path stored under another installation is moved to Resource_Path by keeping only the part from
// the picture folder onwards. "/x/Old.app/Contents/Resources/LibraryImage/a.png" becomes
// Resource_Path plus "/LibraryImage/a.png". The second path shows the same for a layout without an
// application bundle.
TEST(Utilities, ControllerReRootsThroughTheModelsRule) {
    auto w = buildWindow(Edition::Full);
    const QString root = Resource_Path;
    EXPECT_EQ(w->controller->Check_Path_For_App_Resources(QStringLiteral("/x/Old.app/Contents/Resources/LibraryImage/a.png")),
              root + QStringLiteral("/LibraryImage/a.png"));
    EXPECT_EQ(w->controller->Check_Path_For_App_Resources(QStringLiteral("/opt/share/tagwright/Fill_Style_Image/h.png")),
              root + QStringLiteral("/Fill_Style_Image/h.png"));
}

} // namespace
