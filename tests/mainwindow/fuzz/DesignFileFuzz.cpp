// Feeds arbitrary bytes to the design-file readers (label design and barcode settings), as a
// file opened by the user would reach them: the reader must answer one of its cases and never crash, leak or run away with memory.
// A design it reads is written again, as saving it next would.
#include "mainwindow/formats/BarcodeSettingRecord.h"
#include "mainwindow/formats/DesignFileContainer.h"
#include "mainwindow/formats/DesignFileServices.h"
#include "model/Globals.h"
#include "model/MainWindowServices.h"
#include "platform/Log.h"
#include "platform/PlistIO.h"

#include <QGuiApplication>
#include <QImage>
#include <cstddef>
#include <cstdint>

namespace {

// The render engine and the data sources as a double: every barcode renders to a small picture.
class FuzzServices : public DesignFileServices {
  public:
    QString Get_First_Value_Of_Dataset(const QString& name) override { return name.left(20); }
    QString Get_First_Value_Of_Excel_Binding(int column, const SpreadsheetBinding* loading) override {
        if (!loading || loading->rows.isEmpty())
            return QString();
        return loading->rows.first().value(QStringLiteral("Column%1").arg(column));
    }
    void Set_Barcode_Prop_To_Control(const SKTGraphic&, bool) override {}
    tw::Picture Get_Image_From_Val(const QString& value, const QString&, const QString&) override {
        if (value.isEmpty())
            return tw::Picture();
        QImage image(8, 4, QImage::Format_RGB32);
        image.fill(Qt::black);
        return tw::Picture::fromImage(image);
    }
    void Set_Barcode_output_image(const tw::Picture&) override {}
};

// Pictures named by a file are not loaded from the disk: a fuzzed path may name anything.
class NoFilesWindow : public MainWindowServices {
  public:
    tw::Picture Get_Image_For_Path(const QString&, bool, bool) override { return tw::Picture(); }
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    tw::setLogSink([](const QString&) {});
    static QGuiApplication app(*argc, *argv);
    static NoFilesWindow window;
    Main_App_wnd = &window;
    Resource_Path = QStringLiteral("/nonexistent/resources");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
    const QByteArray data(reinterpret_cast<const char*>(bytes), qsizetype(size));
    const auto root = tw::plistFromData(data);
    if (!root || !root->isArray())
        return 0;
    // The barcode setting reader sees every array, as the barcode mode's open command would.
    const BarcodeSettingRead setting = Read_Barcode_Setting(root->toArray(), BarcodeSettingComboCounts{});
    if (setting.record)
        (void)tw::plistToData(tw::PlistValue(Barcode_Setting_To_Array(*setting.record)), tw::PlistFormat::Xml);

    BAR_CTRL = 0;
    FuzzServices services;
    for (bool readSpreadsheet : {true, false}) {
        const DesignFileRead read = Read_Design_File_Array(root->toArray(), services, {readSpreadsheet});
        if (!read.design)
            continue;
        const LabelDesign& d = *read.design;
        std::vector<const SKTGraphic*> graphics;
        for (const auto& g : d.graphics)
            graphics.push_back(g.get());
        const LabelDesignArray again = Label_Design_To_Array(d.startOption, d.card, d.spreadsheet, graphics, false);
        if (!again.refusal)
            (void)tw::plistToData(tw::PlistValue(again.items), tw::PlistFormat::Xml);
    }
    return 0;
}
