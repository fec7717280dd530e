// Typing into the fields whose every key redraws the barcode, with the barcode at its largest. A
// key costs the barcode's recording only; the preview, seconds of painting at this size, is
// painted once the typing pauses (the clock for short timers, moved on by hand here), and what an
// output takes before that is the text last typed.
#include "BarcodeExportScript.h"
#include "MainWindowFixture.h"
#include "support/Decode.h"
#include "support/ManualClock.h"
#include "support/ScriptedAlerts.h"
#include "support/ScriptedModalRunner.h"
#include "support/TypedKeys.h"

#include "barcodegen/PausedPreview.h"
#include "platform/ControlStandIns.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct TypingRedraw : ::testing::Test {
    ScopedManualClock clock;
    ScopedScriptedAlerts alerts;
    ScopedScriptedModalRunner runner;
    std::unique_ptr<BuiltWindow> w;
    SKTWindowController* c = nullptr;

    void SetUp() override {
        w = buildWindow(Edition::Full);
        c = w->controller;
        c->Set_Text_Change_Notification();
        c->Barcode_Mode_Select();
    }
    // A Code 128 of `value` with bars `height` centimetres high, its preview painted.
    void code128(const QString& value, const QString& height) {
        QComboBox* popup = c->barcode.barcodeTypePopup;
        const int index = popup->findText(QStringLiteral("Code 128"));
        ASSERT_GE(index, 0);
        popup->setCurrentIndex(index);
        emit popup->activated(index);
        typeKeys(c->barcode.dataText, value);
        typeKeysAndTab(w->find<QLineEdit>("HeightText"), height);
        clock->advance(kPreviewPauseSeconds);
    }
    QImage preview() const { return c->barcode.barcodeImage->image(); }
};

QString decoded(const QImage& image) {
    return testdecode::decode(testdecode::onWhite(image, 40)).text;
}

} // namespace

// Ten keys in the header over bars of 508 cm, the most the field takes, painted a preview of 400 x
// 28,900 pixels at each key: nine seconds. Now they take the recording only, and the preview is
// painted once, after the pause.
TEST_F(TypingRedraw, TenKeysInTheHeaderOverTheTallestBarsStayResponsive) {
    code128(QStringLiteral("TW-0042"), QStringLiteral("508"));
    const QImage before = preview();
    ASSERT_GT(before.height(), 20000);
    QElapsedTimer typing;
    typing.start();
    typeKeys(c->barcode.HeaderText, QStringLiteral("ABCDEFGHIJ"));
    EXPECT_LT(typing.elapsed(), 2000);
    EXPECT_EQ(preview().cacheKey(), before.cacheKey()) << "painted while typing";
    clock->advance(kPreviewPauseSeconds);
    EXPECT_NE(preview().cacheKey(), before.cacheKey()) << "not painted after the pause";
    EXPECT_FALSE(preview().isNull());
}

// The value typed just before Export, the preview not yet painted, is the one written.
TEST_F(TypingRedraw, AnExportBeforeThePauseWritesTheValueLastTyped) {
    code128(QStringLiteral("TW-0042"), QStringLiteral("80"));
    EXPECT_EQ(decoded(preview()), QStringLiteral("TW-0042"));
    const QImage before = preview();
    // Two backspaces at the end of the value, then "99".
    QLineEdit* value = c->barcode.dataText;
    for (const QString& text : {QStringLiteral("TW-004"), QStringLiteral("TW-00"), QStringLiteral("TW-009"),
                                QStringLiteral("TW-0099")}) {
        value->setText(text);
        emit value->textEdited(text);
    }
    EXPECT_EQ(preview().cacheKey(), before.cacheKey()) << "painted while typing";
    QTemporaryDir out;
    runner->script = exportBarcodesAsPngInto(out.path());
    c->window()->findChild<QAction*>(QStringLiteral("Export_Toolbar_Item"))->trigger();
    const QStringList files = QDir(out.path()).entryList(QDir::Files);
    ASSERT_EQ(files.size(), 1) << alerts->messages().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(decoded(QImage(out.filePath(files.front()))), QStringLiteral("TW-0099"));
    clock->advance(kPreviewPauseSeconds);
    EXPECT_EQ(decoded(preview()), QStringLiteral("TW-0099"));
}
