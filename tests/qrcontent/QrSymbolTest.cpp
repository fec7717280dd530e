#include "QrSampleForms.h"
#include "model/Globals.h"
#include "model/StringHelpers.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrKinds.h"
#include "qrcontent/QrLinkHosts.h"
#include "qrcontent/QrValidation.h"
#include "support/Decode.h"
#include "symbology/QREncoder.h"

#include <QRegularExpression>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>

using namespace qrcontent;

namespace {

// A query value as phone scanners decode it: form-style, "+" standing for a blank.
QString scannerDecoded(QString value) {
    value.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(value.toUtf8());
}

std::map<QString, QString> scannerParameters(const QUrl& link) {
    std::map<QString, QString> parameters;
    for (const QString& part : link.query(QUrl::FullyEncoded).split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype equals = part.indexOf(QLatin1Char('='));
        parameters.emplace(part.left(equals), equals < 0 ? QString() : scannerDecoded(part.mid(equals + 1)));
    }
    return parameters;
}

// A multi-line value as it arrives: one line feed per line end.
QString lineFeeds(const QString& text) {
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

bool isAscii(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return false;
    }
    return true;
}

// What a phone makes of the decoded text of a link kind: a URI that parses strictly, holds
// nothing beyond ASCII, has the kind's scheme, and gives back every value as it was typed.
void expectScannerReadsLink(const QrSample& s, const QString& text) {
    const QUrl link(text, QUrl::StrictMode);
    ASSERT_TRUE(link.isValid()) << link.errorString().toStdString();
    EXPECT_TRUE(isAscii(text));
    const QrFormValues& f = s.form;
    const QString kind = canonicalKind(s.kind);
    const auto parameters = scannerParameters(link);
    const auto parameter = [&](const char* key) {
        const auto found = parameters.find(QLatin1String(key));
        return found == parameters.end() ? QStringLiteral("<none>") : found->second;
    };
    const auto path = [&] { return scannerDecoded(link.path(QUrl::FullyEncoded)); };
    // The value the sample is about, as the scanner should read it.
    const auto reads = [&](const QString& typed) { return s.reads.isEmpty() ? typed : s.reads; };
    if (isEmailKind(kind)) {
        EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
        EXPECT_EQ(path(), reads(f.email.Email_ID_field));
        // One recipient: mail apps split the decoded address list at commas.
        EXPECT_EQ(path().count(QLatin1Char(',')), f.email.Email_ID_field.count(QLatin1Char(',')));
        EXPECT_EQ(parameter("subject"), f.email.Subject_field);
        EXPECT_EQ(parameter("body"), lineFeeds(Trim_Str_End(f.email.Message_Field)));
    } else if (kind == QLatin1String("WhatsApp")) {
        // The chat opens from the number's digits in international form, nothing else.
        EXPECT_EQ(link.host(), linkHost(kind));
        const QString number = reads(Trim_Str(f.sms.Number_Field));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]+$")).match(number).hasMatch()) << number.toStdString();
        EXPECT_EQ(link.path(), QLatin1Char('/') + number + QLatin1Char('/'));
        EXPECT_EQ(parameter("text"), lineFeeds(Trim_Str(f.sms.Message_field)));
    } else if ((kind == QLatin1String("UPI") || isCoinKind(kind)) && s.reads.contains(QLatin1Char(':'))) {
        // A payment link pasted into the address field: the wallet opens the link the sample names.
        const QUrl wanted(s.reads, QUrl::StrictMode);
        EXPECT_EQ(link.scheme(), wanted.scheme());
        EXPECT_EQ(link.host(), wanted.host());
        EXPECT_EQ(path(), scannerDecoded(wanted.path(QUrl::FullyEncoded)));
        EXPECT_EQ(parameters, scannerParameters(wanted));
    } else if (kind == QLatin1String("UPI")) {
        EXPECT_EQ(link.scheme(), QStringLiteral("upi"));
        EXPECT_EQ(link.host(), QStringLiteral("pay"));
        EXPECT_EQ(parameter("pa"), Trim_Str(f.upi.upi_id_field));
        EXPECT_EQ(parameter("pn"), Trim_Str(f.upi.name_field));
        EXPECT_EQ(parameter("am"), reads(Trim_Str(f.upi.amount_field)));
        EXPECT_EQ(parameter("tn"), Trim_Str(f.upi.note_field));
    } else if (isCoinKind(kind)) {
        EXPECT_EQ(link.scheme(), kind == QLatin1String("Bitcoin") ? QStringLiteral("bitcoin")
                                                                  : coinScheme(f.coin.crypto_type_matrix));
        EXPECT_EQ(path(), Trim_Str(f.coin.wallet_address));
        EXPECT_EQ(parameter("amount"), reads(Trim_Str(f.coin.amount_field)));
        EXPECT_EQ(parameter("label"), Trim_Str(f.coin.recipient_field));
        EXPECT_EQ(parameter("message"), Trim_Str(f.coin.message_field));
    } else if (kind == QLatin1String("Zoom") && !f.zoom.Zoom_URL_radio) {
        EXPECT_EQ(link.host(), linkHost(kind));
        if (!s.reads.isEmpty())
            EXPECT_EQ(text, s.reads);
        else
            EXPECT_EQ(parameter("pwd"), Trim_Str(QString(f.zoom.Pwd_Field).remove(QLatin1Char(' '))));
    } else if (kind == QLatin1String("Location") && !f.location.Loc_URL_radio) {
        // A map reads the place after "/maps/dir/" as latitude and longitude around one comma; a
        // decimal comma typed is the decimal point.
        EXPECT_EQ(link.host(), linkHost(kind));
        const QStringList place = path().section(QStringLiteral("/maps/dir/"), 1).split(QLatin1Char(','));
        ASSERT_EQ(place.size(), 2) << path().toStdString();
        const auto typed = [](const QString& coordinate) {
            return QString(coordinate).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        EXPECT_EQ(place[0].toDouble(), typed(f.location.Latitude_Field));
        EXPECT_EQ(place[1].toDouble(), typed(f.location.Longitude_Field));
    } else if (!s.reads.isEmpty()) {
        // A link whose scheme, host and path the sample names: a typed scheme of any kind kept, a
        // handle on the site's host, a link to another host of the site kept.
        const QUrl wanted(s.reads, QUrl::StrictMode);
        EXPECT_EQ(link.scheme(), wanted.scheme());
        EXPECT_EQ(link.authority(), wanted.authority());
        EXPECT_EQ(link.path(), wanted.path());
        EXPECT_EQ(link.query(), wanted.query());
        EXPECT_EQ(text, s.reads);
    } else {
        // A web, profile, meeting or map link as typed: a web address with a dotted host name, so
        // that neither a host beginning with "http" nor a scheme typed in capitals is taken for
        // something else.
        EXPECT_TRUE(link.scheme().compare(QStringLiteral("https"), Qt::CaseInsensitive) == 0 ||
                    link.scheme().compare(QStringLiteral("http"), Qt::CaseInsensitive) == 0);
        EXPECT_TRUE(link.host().contains(QLatin1Char('.'))) << text.toStdString();
    }
}

// What a phone makes of the decoded text: a call, a link, or the text itself. Contact cards,
// Wi-Fi logins and events are read by the independent readers of their formats
// (check_payload_formats.py).
void expectScannerReadsTyped(const QrSample& s, const QString& text) {
    const QrFormValues& f = s.form;
    if (s.kind == QLatin1String("Text")) {
        EXPECT_EQ(text, Trim_Str(f.text.Text_Field));
    } else if (s.kind == QLatin1String("Call")) {
        // Scanners know the scheme in lower case only. A URI parser ends the number at a "#",
        // the start of a fragment, and the dialer gets the rest decoded.
        EXPECT_TRUE(text.startsWith(QStringLiteral("tel:")));
        QString typed = Trim_Str(f.text.Call_Value_field);
        if (typed.startsWith(QStringLiteral("tel:"), Qt::CaseInsensitive))
            typed = typed.mid(4);
        const QString dialled = QUrl::fromPercentEncoding(text.mid(4).section(QLatin1Char('#'), 0, 0).toUtf8());
        EXPECT_EQ(dialled, s.reads.isEmpty() ? typed : s.reads);
    } else if (s.kind == QLatin1String("Send SMS")) {
        // The number runs to the first colon after the scheme, the message is the rest.
        ASSERT_TRUE(text.startsWith(QStringLiteral("SMSTO:"), Qt::CaseInsensitive));
        const QString rest = text.mid(6);
        const qsizetype colon = rest.indexOf(QLatin1Char(':'));
        EXPECT_EQ(rest.left(colon), s.reads.isEmpty() ? Trim_Str(f.sms.Number_Field) : s.reads);
        EXPECT_EQ(colon < 0 ? QString() : rest.mid(colon + 1), Trim_Str_End(f.sms.Message_field));
    } else if (s.kind == QLatin1String("Coupon") || s.kind == QLatin1String("Contact") ||
               s.kind == QLatin1String("WIFI") || s.kind == QLatin1String("Event")) {
        return;
    } else {
        expectScannerReadsLink(s, text);
    }
}

} // namespace

// Every kind's payload, drawn as a QR Code symbol, reads back byte for byte with an
// independent decoder, and gives a phone what was typed; values a phone would read as others are
// refused by the form, with the message that names the field.
TEST(QrSymbol, EveryPayloadDecodesExactlyAndReadsAsTyped) {
    for (const QrSample& s : qrRefusedForms()) {
        SCOPED_TRACE(s.name.toStdString());
        EXPECT_EQ(OK_Clicked(s.kind, s.form), s.refusal);
    }
    for (const QrSample& s : qrSampleForms()) {
        SCOPED_TRACE(s.name.toStdString());
        ASSERT_EQ(OK_Clicked(s.kind, s.form), std::nullopt);
        const QString payload =
            Assign_QR_Value_Text_Acc_Type(s.kind, s.form, QString(), QrPayloadHost::ContentEditor,
                                          sampleDateContext())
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
        const testdecode::Decoded decoded =
            testdecode::decode(testdecode::onWhite(picture.image(), 16), options);
        ASSERT_TRUE(decoded.ok);
        EXPECT_EQ(decoded.bytes, payload.toUtf8());
        EXPECT_EQ(decoded.text, payload);
        expectScannerReadsTyped(s, decoded.text);
    }
}
