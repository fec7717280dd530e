/*
 * Builds the Help and About windows from shared pieces: a banner on top, a body in the middle and
 * an OK row below. The static run functions go through runOnce, which keeps at most one window of
 * each kind open, and runLogged, which catches standard exceptions from the run. The help text is
 * put together for the running edition each time a Help window is constructed, so the edition
 * flags must be set before then.
 */
#include "mainwindow/HelpWindow.h"

#include "mainwindow/PatternViews.h"
#include "model/FolderSetup.h"
#include "model/Globals.h"
#include "platform/Log.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <exception>

#ifndef TAGWRIGHT_VERSION
// Fallback for a build that does not define the version. A definition has to be a quoted string,
// because versionText puts it inside QStringLiteral.
#define TAGWRIGHT_VERSION "0.0"
#endif

namespace {

// The application name may be unset, and the titles and banners would then be blank, so a fixed
// name stands in.
QString programName() {
    const QString name = QCoreApplication::applicationName();
    return name.isEmpty() ? QStringLiteral("Tagwright") : name;
}

// A banner strip carrying a white heading.
Repeat_Image* banner(const QString& heading, int height, int pointSize) {
    auto* strip = new Repeat_Image;
    strip->setObjectName(QStringLiteral("banner"));
    strip->setFixedHeight(height);
    auto* layout = new QHBoxLayout(strip);
    layout->setContentsMargins(18, 0, 18, 0);
    auto* title = new QLabel(heading);
    title->setObjectName(QStringLiteral("heading"));
    QFont font = title->font();
    font.setPointSize(pointSize);
    font.setBold(true);
    title->setFont(font);
    // The transparent background lets the strip's own painting show behind the heading.
    title->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    layout->addWidget(title);
    return strip;
}

// Returns the row without adding it to a layout, so each window can still change it: Help puts a
// button at its left end and About changes its margins. The caller must add it.
QHBoxLayout* okRow(ModalDialog* window) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 12, 12);
    row->addStretch(1);
    QPushButton* ok = addDialogButton(row, QStringLiteral("OK"), "ok_button");
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, window, [window] { window->done(1); });
    return row;
}

void runLogged(ModalDialog& window) {
    try {
        runAndOrderOut(window);
    } catch (const std::exception& e) {
        // An exception leaves runAndOrderOut early, so the window is put away here before the
        // failure is logged.
        window.hide();
        tw::logLine(QStringLiteral("%1: %2").arg(window.objectName(), QString::fromUtf8(e.what())));
    }
}

// Help and About may open over any window, also over their own: the one open comes to the front
// rather than a second inside its run.
template <typename Window> void runOnce(QWidget* parent) {
    // Each template instance has its own static pointer, so Help and About can be open at the same
    // time, but not two of either.
    static QPointer<ModalDialog> open;
    if (open) {
        open->raise();
        open->activateWindow();
        return;
    }
    Window window(parent);
    // The window is a local object. When it is destroyed on return the QPointer turns null by
    // itself, and the next call can open a new one.
    open = &window;
    runLogged(window);
}

} // namespace

HelpWindow::HelpWindow(QWidget* parent) : ModalDialog(parent, "HelpWindow") {
    setWindowTitle(programName() + QStringLiteral(" Help"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(banner(programName() + QStringLiteral(" Help"), 56, 16));
    auto* text = new QTextBrowser;
    text->setObjectName(QStringLiteral("help_text"));
    text->setFrameShape(QFrame::NoFrame);
    text->setHtml(helpText());
    text->setMinimumSize(520, 330);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(12, 8, 12, 4);
    body->addWidget(text);
    // The stretch of 1 gives extra height to the text, as the banner's height is fixed.
    column->addLayout(body, 1);
    QHBoxLayout* buttons = okRow(this);
    // The guide opens beside this window, which stays for the reader to close.
    auto* guide = new QPushButton(QStringLiteral("User Guide"));
    guide->setObjectName(QStringLiteral("user_guide_button"));
    // Push buttons in a dialog are auto-default in Qt, and a focused one would take Enter from OK.
    // Switching that off keeps OK the default.
    guide->setAutoDefault(false);
    connect(guide, &QPushButton::clicked, this, [] { Open_Help_File(); });
    // Index 0 is ahead of the row's stretch, so the guide button sits at the left and OK stays at
    // the right.
    buttons->insertWidget(0, guide);
    column->addLayout(buttons);
}

QString HelpWindow::helpText() {
    // Only the modes of the edition running: the QR edition has no barcode setting mode, the
    // standard edition no Quick Mode.
    QString modes;
    if (!ONLY_QR_MODE)
        modes += QStringLiteral("<p><b>Barcode Setting</b>: choose a symbology, type a value or load a series of "
                                "values, and produce one barcode label per value.</p>");
    // The paragraph is left open here and closed below, so that the sentence about binding can
    // join it when the edition has it.
    modes += QStringLiteral("<p><b>Designing Mode</b>: lay out a label on the canvas with text, lines, shapes, "
                            "pictures, signatures and barcodes.");
    if (!ONLY_QR_MODE)
        modes += QStringLiteral(" Bind objects to a series or to spreadsheet columns, and every label of a batch "
                                "gets its own values.");
    modes += QStringLiteral("</p>");
    // In the order of the mode tabs: the QR edition's first tab is Quick Mode.
    const QString quick = QStringLiteral("<p><b>Quick Mode</b>: make a QR code for a web link, contact, Wi-Fi "
                                         "network, e-mail, event and more in a few steps.</p>");
    // With neither edition flag set the order is Barcode Setting, Designing Mode, Quick Mode. The
    // QR edition gives Quick Mode, Designing Mode, and the standard edition Barcode Setting,
    // Designing Mode.
    if (ONLY_QR_MODE)
        modes.prepend(quick);
    else if (!ONLY_STD_MODE)
        modes += quick;
    // Both variants leave their paragraph open; the sentence about the help buttons, added below,
    // closes it.
    const QString output = ONLY_QR_MODE ? QStringLiteral("<p>Print the labels on sheets of label stock, or export "
                                                         "them as PDF or picture files.")
                                        : QStringLiteral("<p>Print the labels on sheets of label stock, export them "
                                                         "as PDF or picture files, or send them by e-mail.");
    // The name is escaped because the text is shown as HTML, where a character such as & or <
    // would be read as markup. The arg call applies to this first piece alone, before the others
    // are joined on.
    return QStringLiteral("<p><b>%1</b> designs, produces and prints barcode and QR-code labels.</p>")
               .arg(programName().toHtmlEscaped()) +
           modes + output +
           QStringLiteral(" The help buttons beside the settings explain each one.</p>"
                          "<p>Your designs, series, templates and cropped pictures are kept in your own data "
                          "folder; the program never changes its shipped files.</p>"
                          "<p>The <b>User Guide</b> describes every mode and window step by step: open it "
                          "with the button below, or with Help &#9656; User Guide (F1).</p>");
}

void HelpWindow::run(QWidget* parent) {
    runOnce<HelpWindow>(parent);
}

AboutWindow::AboutWindow(QWidget* parent) : ModalDialog(parent, "AboutWindow") {
    setWindowTitle(QStringLiteral("About ") + programName());
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(banner(programName(), 72, 22));
    auto* body = new Promotion_Pattern;
    body->setObjectName(QStringLiteral("about_body"));
    auto* lines = new QVBoxLayout(body);
    lines->setContentsMargins(18, 14, 18, 14);
    auto* version = new QLabel(versionText());
    version->setObjectName(QStringLiteral("version_text"));
    QFont bold = version->font();
    bold.setBold(true);
    version->setFont(bold);
    lines->addWidget(version);
    auto* what = new QLabel(QStringLiteral("Barcode and QR-code labels: design them, produce them from "
                                           "series of values, print, export and send them."));
    what->setObjectName(QStringLiteral("about_text"));
    what->setWordWrap(true);
    lines->addWidget(what);
    // The labels lie on the patterned body, which would otherwise be covered wherever a label
    // painted its own background.
    for (QLabel* label : {version, what})
        label->setStyleSheet(QStringLiteral("background: transparent;"));
    body->setMinimumSize(380, 110);
    column->addWidget(body, 1);
    auto* row = okRow(this);
    // The shared row has no top margin and this column has no spacing, so 10 pixels are added to
    // keep OK off the body.
    row->setContentsMargins(12, 10, 12, 12);
    column->addLayout(row);
}

QString AboutWindow::versionText() {
    return QStringLiteral("Version ") + QStringLiteral(TAGWRIGHT_VERSION);
}

void AboutWindow::run(QWidget* parent) {
    runOnce<AboutWindow>(parent);
}
