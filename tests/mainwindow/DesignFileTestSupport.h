#pragma once
// Shared by the design-file tests: render services that record what the reader asks, the
// globals the codec reads set to fixed values, the fixture folder, and the golden design
// that tests/data/designfile/golden.plist holds (make_designfile_fixtures.py writes that
// file by hand from the layout; the objects here are built to match it).
#include "mainwindow/formats/DesignFileContainer.h"
#include "mainwindow/formats/DesignFileServices.h"
#include "mainwindow/formats/DesignSpreadsheet.h"
#include "model/Globals.h"
#include "support/ResourcePathOverride.h"

#include <QMap>
#include <QStringList>
#include <memory>
#include <vector>

namespace designfile_test {

inline const QString kTestResources = QStringLiteral("/opt/tagwright-test/resources");

class RecordingServices : public DesignFileServices {
  public:
    QMap<QString, QString> seriesFirstValues;
    QMap<int, QString> columnFirstValues;
    // What Get_Image_From_Val answers; null means "cannot be encoded".
    tw::Picture renderResult;

    QStringList renderedValues;
    QList<bool> assignOnlyFlags;
    // Rows of the table each column lookup was given; -1 for none (the window's own table).
    QList<qsizetype> tablesAsked;
    int outputImages = 0;

    QString Get_First_Value_Of_Dataset(const QString& seriesName) override {
        return seriesFirstValues.value(seriesName);
    }
    QString Get_First_Value_Of_Excel_Binding(int column, const SpreadsheetBinding* loading) override {
        tablesAsked.append(loading ? loading->rows.size() : -1);
        return columnFirstValues.value(column);
    }
    void Set_Barcode_Prop_To_Control(const SKTGraphic&, bool onlyAssign) override {
        assignOnlyFlags.append(onlyAssign);
    }
    tw::Picture Get_Image_From_Val(const QString& value, const QString&, const QString&) override {
        renderedValues.append(value);
        return renderResult;
    }
    void Set_Barcode_output_image(const tw::Picture&) override { ++outputImages; }
};

// Fixed resource folder, no main window, barcode counter and edition restored afterwards.
class ScopedDesignGlobals {
  public:
    ScopedDesignGlobals();
    ~ScopedDesignGlobals();

  private:
    tw::test::ResourcePathOverride resources_{kTestResources};
    int32_t barCounter_;
    uint8_t qrOnly_;
    MainWindowServices* window_;
};

QString fixture(const QString& name);

// The golden design, piece by piece.
Card_Property goldenCard();
SpreadsheetBinding goldenSpreadsheet();
std::vector<std::unique_ptr<SKTGraphic>> goldenGraphics();
inline const QString kGoldenText =
    QStringLiteral("Line one\nLine two\tTabbed &<>\"' \u00e9t\u00e9 \u6f22\u5b57 ") + QString::fromUtf8("\xF0\x9F\x98\x80");

std::vector<const SKTGraphic*> pointers(const std::vector<std::unique_ptr<SKTGraphic>>& graphics);

} // namespace designfile_test
