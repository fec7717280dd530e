#include "QrSampleForms.h"
#include "model/Globals.h"
#include "qrcontent/QrComposer.h"
#include "support/Decode.h"
#include "symbology/QREncoder.h"

#include <gtest/gtest.h>

using namespace qrcontent;

// Every kind's payload, drawn as a QR Code symbol, reads back byte for byte with an
// independent decoder.
TEST(QrSymbol, EveryPayloadDecodesExactly) {
    for (const QrSample& s : qrSampleForms()) {
        SCOPED_TRACE(s.name.toStdString());
        const QString payload =
            Assign_QR_Value_Text_Acc_Type(s.kind, s.form, QString(), QrPayloadHost::ContentEditor, sampleDateContext())
                .payload;
        const auto matrix = QREncoder::encodeWithECLevel(1, -1, payload);
        ASSERT_TRUE(matrix);
        const int side = int(matrix->dimension()) * 4;
        // No resolution pass: modules stay whole pixels.
        const QRPictureRequest request{side, tw::Color::black(), tw::Color::white(), false, 0};
        const tw::Picture picture = QREncoder::renderDataMatrix(*matrix, request).picture;
        ASSERT_TRUE(picture.isValid());
        testdecode::Options options;
        options.formats = "QRCode";
        const testdecode::Decoded decoded = testdecode::decode(testdecode::onWhite(picture.image(), 16), options);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.bytes, payload.toUtf8());
        EXPECT_EQ(decoded.text, payload);
    }
}
