// Writing design files: refused items, system failures, and a barcode picture that still
// scans after a save and a reopen.
#include "DesignFileTestSupport.h"
#include "mainwindow/formats/DesignFileObjects.h"
#include "model/SKTGraphicKinds.h"
#include "support/Decode.h"
#include "symbology/Code128Barcode.h"

#include <QFile>
#include <QPainter>
#include <QPicture>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace designfile_test;

namespace {

// A file that cannot be opened reads as empty, the same as an empty file, so a check for kept
// contents needs text that is not empty.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A refusal must come before the target is touched: the old bytes have to be intact after each
// failed save.
TEST(DesignFileWrite, StringWithNulIsRefusedAndTheFileKept) {
    ScopedDesignGlobals globals;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.zbs"));
    {
        // The inner block closes the file before the first save. Until then the text could still
        // sit in the write buffer and not be on disk.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous design");
    }
    struct Case {
        const char* name;
        // Tells how far collecting got before the refusal, which shows that the spoiled item
        // stopped it and not some other one.
        int itemsCollected;
        std::function<void(Card_Property&, std::vector<std::unique_ptr<SKTGraphic>>&)> spoil;
    };
    // QString stores its length, so the NUL does not end the string and the "b" after it is kept.
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    const Case cases[] = {
        {"label name", 19, [&](Card_Property& c, auto&) { c.setCard_Name(nul); }},
        {"third object", 44, [&](Card_Property&, auto& g) { g[2]->header_val = nul; }},
    };
    for (const Case& c : cases) {
        // Built anew for each row because spoil changes them. With a shared label, the bad name
        // from the first row would stop the second at 19 items instead of 44.
        Card_Property card = goldenCard();
        auto graphics = goldenGraphics();
        c.spoil(card, graphics);
        const DesignFileWrite result = Save_Label_Design_File(path, QStringLiteral("L"), card, goldenSpreadsheet(),
                                                              pointers(graphics), false);
        EXPECT_EQ(result.status, DesignWriteStatus::Refused) << c.name;
        EXPECT_EQ(result.itemsCollected, c.itemsCollected) << c.name;
        EXPECT_TRUE(result.reason.contains(QLatin1String("NUL"))) << result.reason.toStdString();
        EXPECT_EQ(contents(path), QByteArray("previous design")) << c.name;
    }
}

TEST(DesignFileWrite, MissingFolderFailsWithTheSystemsReason) {
    ScopedDesignGlobals globals;
    QTemporaryDir dir;
    // None of the three parent folders exists, and the save is expected not to create them. The
    // status is Failed, not Refused, since the content itself is fine.
    const QString path = dir.filePath(QStringLiteral("no/such/folder/design.zbs"));
    const DesignFileWrite result =
        Save_Label_Design_File(path, QStringLiteral("L"), goldenCard(), SpreadsheetBinding{}, {}, false);
    EXPECT_EQ(result.status, DesignWriteStatus::Failed);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

// A Code 128 symbol as the renderer makes it: a vector drawing in points.
tw::Picture code128Drawing(const QString& value) {
    NKDCode128Barcode code;
    code.setCodeSet(NKDCode128Barcode::kAutomatic);
    EXPECT_TRUE(code.initWithContent(value, false));
    // One character for each module, with '1' for a bar.
    const std::string modules = code.completeBarcode();
    const double module = 0.75; // points: 6.25 pixels at 600 dpi
    // Ten blank modules on each side, 7.5 points each. A symbol of 100 modules would come out 15 +
    // 75 = 90 points wide.
    const double quiet = 10 * module;
    const tw::Size size{2 * quiet + module * double(modules.size()), 30};
    QPicture drawing;
    QPainter painter(&drawing);
    painter.fillRect(QRectF(0, 0, size.width, size.height), Qt::white);
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i] == '1')
            painter.fillRect(QRectF(quiet + module * double(i), 0, module, size.height), Qt::black);
    // Ends the recording, which has to be complete before the drawing is handed on.
    painter.end();
    return tw::Picture::fromDrawing(drawing, size);
}

// Follows one picture from a vector drawing through the object's record to the bitmap that reading
// gives back. The record stays in memory; no file is written.
TEST(DesignFileWrite, StoredBarcodePictureStillScansAt600Dpi) {
    ScopedDesignGlobals globals;
    auto barcode = New_Graphic_Of_Kind(GraphicKind::Barcode);
    barcode->Set_Barcode_image(code128Drawing(QStringLiteral("TW-2026-0042")));
    const tw::PlistArray record = Get_Control_Prop_To_Array(*barcode);

    RecordingServices services;
    ObjectReadContext context{services, nullptr, 0};
    const auto back = Create_Control_From_Array(tw::PlistValue(record), context);
    ASSERT_NE(back, nullptr);
    // The reader must take the picture from the record and not ask for a new one. Otherwise the
    // decoding below would say nothing about the stored pixels.
    EXPECT_TRUE(services.renderedValues.isEmpty());
    const tw::Picture picture = back->_barcode_image;
    ASSERT_FALSE(picture.isVector());
    EXPECT_EQ(picture.size(), barcode->_barcode_image.size());
    // Points become pixels at 600 / 72, so 90 points are 750 pixels. A width that does not come
    // out whole has to be rounded, hence the tolerance of one pixel.
    EXPECT_NEAR(picture.pixelsWide(), picture.size().width * 600 / 72, 1.0);
    const auto decoded = testdecode::decode(testdecode::onWhite(picture.image(), 20), {"Code128"});
    ASSERT_TRUE(decoded.ok);
    EXPECT_EQ(decoded.text, QStringLiteral("TW-2026-0042"));
}

} // namespace
