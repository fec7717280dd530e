#include "barcodegen/Barcode_Gen.h"

#include "barcodegen/BarcodeFactory.h"
#include "barcodegen/BarcodeGraphicSettings.h"
#include "barcodegen/LogoCache.h"

#include <exception>

namespace {

Barcode_Gen& processEngine() {
    static Barcode_Gen engine;
    return engine;
}

tw::Picture imageFromVal(const BarcodeGenSettings& settings, const QString& value, const QString& header,
                         const QString& footer) {
    try {
        const BarcodeBuild build = Generate_Barcode_Variable(settings, 0, value, header, footer);
        if (settings.liner_or_2D_font != 0)
            return Two_D_Picture_Of_Build(build);
        return Linear_Picture_Of_Build(build);
    } catch (const std::exception&) {
        return tw::Picture();
    }
}

} // namespace

Barcode_Gen* Barcode_Gen_Var = &processEngine();

void Barcode_Gen::Set_Barcode_Prop_To_Control(SKTGraphic& graphic, bool only_assign) {
    settings_ = Barcode_Settings_From_Graphic(graphic, only_assign, Barcode_Logo_List());
}

tw::Picture Barcode_Gen::Get_Image_From_Val(const QString& value, const QString& header, const QString& footer) {
    return imageFromVal(settings_, value, header, footer);
}

tw::Picture Get_Image_From_Val(const BarcodeGenSettings& settings, const QString& value, const QString& header,
                               const QString& footer) {
    return imageFromVal(settings, value, header, footer);
}

tw::Picture Get_Image_From_Val_In_Pixels(const BarcodeGenSettings& settings, const QString& value,
                                         const QString& header, const QString& footer) {
    try {
        BarcodeGenSettings raster = settings;
        raster.symbolAtOwnPixels = true;
        const BarcodeBuild build = Generate_Barcode_Variable(raster, 0, value, header, footer, false, nullptr);
        return Pixels_Of_Build(build, double(Barcode_Resolution(settings)));
    } catch (const std::exception&) {
        return tw::Picture();
    }
}
