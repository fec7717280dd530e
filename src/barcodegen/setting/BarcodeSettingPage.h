#pragma once
// The barcode setting page: symbology and value, its settings tabs, the preview and the place of
// the batch panel.
#include <QStringList>

struct BarcodeSettingControls;
struct TabItem;
class QWidget;

// The settings tabs the window takes out of the tab view and puts back.
struct BarcodeSettingKeptTabs {
    TabItem& font;
    TabItem& colour;
    TabItem& dpi;
    TabItem& qrLogo;
};

QWidget* buildBarcodeSettingPage(BarcodeSettingControls& c, const BarcodeSettingKeptTabs& kept,
                                 const QStringList& symbologies);
