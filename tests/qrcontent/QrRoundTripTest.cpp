#include "QrSampleForms.h"
#include "qrcontent/QrComposer.h"
#include "qrcontent/QrReadBack.h"

#include <gtest/gtest.h>

using namespace qrcontent;

namespace {

QrComposition compose(const QrSample& s, const QrFormValues& form) {
    return Assign_QR_Value_Text_Acc_Type(s.kind, form, QString(), QrPayloadHost::ContentEditor, sampleDateContext());
}

} // namespace

// What a user typed survives storing: the stored content, read back into fresh forms and
// composed again, is the same content. A value typed otherwise than the payload holds it shows
// in the display text as read back from then on.
TEST(QrRoundTrip, ComposeReadBackCompose) {
    QrFormValues fresh;
    fresh.event.Date_From_Ctrl = fresh.event.Time_From_Ctrl = sampleMoment(2020, 1, 1, 12, 0);
    fresh.event.Date_To_Ctrl = fresh.event.Time_To_Ctrl = fresh.event.Date_From_Ctrl;
    const auto readAndCompose = [&](const QrSample& s, const QrComposition& stored) {
        return compose(s, Set_Text_On_Controls(s.kind, stored.payload, stored.display, fresh, sampleDateContext()).form);
    };
    for (const QrSample& s : qrSampleForms()) {
        SCOPED_TRACE(s.name.toStdString());
        const QrComposition first = compose(s, s.form);
        const QrComposition second = readAndCompose(s, first);
        EXPECT_EQ(second.payload, first.payload);
        if (s.typedAsReadBack) {
            EXPECT_EQ(second.display, first.display);
        } else {
            const QrComposition third = readAndCompose(s, second);
            EXPECT_EQ(third.payload, first.payload);
            EXPECT_EQ(third.display, second.display);
        }
    }
}

// The same when the content is read back in another locale than the one it was written in.
TEST(QrRoundTrip, EventReadInAnotherLocale) {
    QrDateContext chinese = sampleDateContext();
    chinese.locale = QLocale(QLocale::Chinese, QLocale::China);
    for (const QrSample& s : qrSampleForms()) {
        if (s.kind != QLatin1String("Event"))
            continue;
        SCOPED_TRACE(s.name.toStdString());
        const QrComposition written = compose(s, s.form);
        const QrReadBack back = Set_Text_On_Controls(s.kind, written.payload, written.display, QrFormValues{}, chinese);
        EXPECT_EQ(compose(s, back.form).payload, written.payload);
    }
}
