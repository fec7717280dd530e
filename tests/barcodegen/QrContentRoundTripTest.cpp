// The content of every QR content kind as a user keeps it: composed from a filled form, stored with
// its QR barcode in a design file, the file opened again, the content read back into the content
// editor's form and confirmed there unchanged. The payload that comes out is the one stored, on
// both roads to the editor: the barcode window's "Edit QR Content…" (whose text views hold the
// payload and its display text) and the design page's "Edit QR Code".
#include "../mainwindow/DesignFileTestSupport.h"
#include "../qrcontent/QrSampleForms.h"
#include "support/BarcodeWindowOnlyHost.h"
#include "support/RoutingQrFormHost.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"

#include "barcodegen/window/BarcodeWindow.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "model/SKTGraphicKinds.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/forms/AdvancedQrControls.h"
#include "qrcontent/forms/AdvancedQrHost.h"
#include "qrcontent/forms/AdvancedQrMode.h"
#include "qrcontent/forms/Edit_ADV_QR_Type.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace designfile_test;

namespace {

// The design page as the editor's command sees it: the QR barcode last clicked.
struct DesignPage : AdvancedQrHost {
    SKTGraphic* lastClicked = nullptr;
    void Generate_Adv_QR_Thread_Function() override {}
    bool Check_Valid_ADV_QR_Code() override { return true; }
    void Copy_QR_Code_Clicked() override {}
    void placeIntoDesign(const QString&, bool) override {}
    void Check_And_Set_QR_size_Acc_Version(int) override {}
    void Set_Setting_Length(const QString&, double) override {}
    SKTGraphic* Get_Selected_Graphic() const override { return lastClicked; }
    void Set_Two_D_Value_in_Field(const QString&) override {}
    void Set_Barcode_Prop_To_Control(SKTGraphic&, bool) override {}
    tw::Picture Get_Image_From_Val(const QString&, const QString&, const QString&) override { return {}; }
    QString Barcode_Value_Fault(const QString&) override { return {}; }
    void Update_Barcode_Graphics(const SKTGraphic&) override {}
};

// A QR barcode holding the content as the editor stores it.
std::unique_ptr<SKTGraphic> qrBarcode(const QString& kind, const qrcontent::QrComposition& content) {
    auto g = New_Graphic_Of_Kind(GraphicKind::Barcode);
    g->linear_or_2d = 1;
    g->barcode_font_index = 16;
    g->qr_size_val = 100;
    g->two_d_font_val = content.payload;
    g->AQR_Final_Value = content.payload;
    g->AQR_Category = kind;
    g->AQR_Display_value = content.display.trimmed();
    return g;
}

} // namespace

TEST(QrContentRoundTrip, StoredOpenedAndConfirmedUnchangedOnBothRoads) {
    ScopedDesignGlobals globals;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    ONLY_QR_MODE = 1;
    const std::vector<QrSample> samples = qrSampleForms();
    std::vector<qrcontent::QrComposition> contents;
    std::vector<std::unique_ptr<SKTGraphic>> placed;
    std::vector<const SKTGraphic*> graphics;
    for (const QrSample& s : samples) {
        // Composed in the user's locale and zone, as the editor composes.
        contents.push_back(qrcontent::Assign_QR_Value_Text_Acc_Type(s.kind, s.form, QString(),
                                                                    qrcontent::QrPayloadHost::ContentEditor));
        placed.push_back(qrBarcode(s.kind, contents.back()));
        graphics.push_back(placed.back().get());
    }
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("contents.zbs"));
    ASSERT_EQ(Save_Label_Design_File(file, QStringLiteral("W"), Card_Property(), SpreadsheetBinding(),
                                     graphics, false)
                  .status,
              DesignWriteStatus::Written);
    RecordingServices services;
    DesignFileRead opened = Read_Design_File(file, services);
    ASSERT_EQ(opened.status, DesignFileStatus::LabelDesign) << opened.failure.reason.toStdString();
    ASSERT_EQ(opened.design->graphics.size(), samples.size());

    RoutingQrFormHost forms;
    Edit_ADV_QR_Type editor(forms);
    BarcodeWindowOnlyHost windowHost;
    BarcodeWindow window(windowHost);
    DesignPage page;
    AdvancedQrControls controls;
    tw::Font header, footer;
    bool useLogo = false;
    QString logoPath;
    tw::Picture logo;
    AdvancedQrMode design(page, controls, AdvancedQrLook{header, footer, useLogo, logoPath, logo});

    // In the barcode window: "Edit QR Content…", OK in the editor, then OK. In the editor alone: OK.
    runner->script = [](QDialog& d) {
        if (d.objectName() != QLatin1String("Edit_ADV_QR_Type"))
            d.findChild<QPushButton*>(QStringLiteral("Edit_Qr_Code_Val_BTN"))->click();
        d.setResult(-1);
        d.findChild<QPushButton*>(QStringLiteral("OK_Btn"))->click();
        return d.result();
    };
    for (size_t i = 0; i < samples.size(); ++i) {
        SCOPED_TRACE(samples[i].name.toStdString());
        SKTGraphic& stored = *opened.design->graphics[i];
        const QString& payload = contents[i].payload;
        ASSERT_EQ(stored.two_d_font_val, payload);

        const std::unique_ptr<SKTGraphic> edited = window.Open_Wnd(stored);
        ASSERT_NE(edited, nullptr) << alerts->messages().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(edited->AQR_Category, samples[i].kind);
        EXPECT_EQ(edited->two_d_font_val, payload);
        EXPECT_EQ(edited->AQR_Final_Value, payload);

        page.lastClicked = &stored;
        design.Edit_Adv_QR_Value_Clicked();
        EXPECT_EQ(stored.AQR_Category, samples[i].kind);
        EXPECT_EQ(stored.two_d_font_val, payload);
        EXPECT_EQ(stored.AQR_Final_Value, payload);
    }
    EXPECT_EQ(runner->ran.size(), 3 * samples.size());
    ONLY_QR_MODE = 0;
}
