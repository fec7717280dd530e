// Builds the program's help document: reads the user guide in Markdown, lays it out with the
// pictures beside it and writes it as a PDF. Run by the build, so it must work with no display.
//   tagwright_help_pdf GUIDE.md OUT.pdf
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextTable>
#include <QUrl>
#include <cstdio>

namespace {

// Widest picture on the page, in the layout's units (1/96 inch): the A4 text width between
// the 2 cm margins the document printer leaves.
constexpr double kTextWidth = 640.0;
// Screenshots are taken at the screen's size; shown at this share of it, a whole window fits
// the page's width and its captions stay readable.
constexpr double kPictureScale = 0.75;

int fail(const QString& message) {
    std::fprintf(stderr, "tagwright_help_pdf: %s\n", qPrintable(message));
    return 1;
}

// Every picture gets a width that fits the page; a picture the guide names but that cannot be
// read is an error, so a broken link never reaches the shipped document.
QStringList fitPictures(QTextDocument& document) {
    QStringList missing;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || !fragment.charFormat().isImageFormat())
                continue;
            QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QVariant data = document.resource(QTextDocument::ImageResource, QUrl(format.name()));
            QImage picture = data.value<QImage>();
            if (picture.isNull())
                picture.loadFromData(data.toByteArray());
            if (picture.isNull()) {
                missing << format.name();
                continue;
            }
            // Kept in the document itself: printing lays out a copy, which must not have to
            // find the files again.
            document.addResource(QTextDocument::ImageResource, QUrl(format.name()), picture);
            const double width = std::min(kTextWidth, picture.width() * kPictureScale);
            format.setWidth(width);
            format.setHeight(width * picture.height() / picture.width());
            QTextCursor cursor(&document);
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format);
        }
    }
    return missing;
}

// Each chapter (a first-level heading) after the first starts on a new page.
void breakBeforeChapters(QTextDocument& document) {
    bool first = true;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() != 1)
            continue;
        if (first) {
            first = false;
            continue;
        }
        QTextBlockFormat format = block.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(block).setBlockFormat(format);
    }
}

// Tables span the text width with single rules and room round the words, as a printed
// reference table does.
void styleTables(QTextFrame* frame) {
    for (QTextFrame* child : frame->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(child)) {
            QTextTableFormat format = table->format();
            format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
            format.clearColumnWidthConstraints();
            format.setBorderCollapse(true);
            format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            format.setBorder(1);
            format.setBorderBrush(QColor(0x88, 0x88, 0x88));
            format.setCellPadding(3);
            format.setCellSpacing(0);
            table->setFormat(format);
        }
        styleTables(child);
    }
}

} // namespace

int main(int argc, char** argv) {
    // The build machine may have no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3)
        return fail(QStringLiteral("usage: tagwright_help_pdf GUIDE.md OUT.pdf"));

    QFile source(args.at(1));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(args.at(1)));
    const QString markdown = QString::fromUtf8(source.readAll());

    QTextDocument document;
    QFont font = document.defaultFont();
    font.setPointSizeF(10);
    document.setDefaultFont(font);
    // Pictures are named relative to the guide.
    document.setBaseUrl(QUrl::fromLocalFile(QFileInfo(source).absolutePath() + QLatin1Char('/')));
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    const QStringList missing = fitPictures(document);
    if (!missing.isEmpty())
        return fail(QStringLiteral("cannot read the pictures %1").arg(missing.join(QStringLiteral(", "))));
    breakBeforeChapters(document);
    styleTables(document.rootFrame());

    // Written beside the target and renamed into place, so an interrupted build never leaves
    // half a document where the program looks for it.
    QSaveFile out(args.at(2));
    if (!out.open(QIODevice::WriteOnly))
        return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    {
        QPdfWriter writer(&out);
        writer.setTitle(QStringLiteral("Tagwright User Guide"));
        writer.setCreator(QStringLiteral("Tagwright"));
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        document.print(&writer);
    }
    // The writer buffers: a full disk shows only when the rest is written out, which commit()
    // would not report.
    if (!out.flush() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    return 0;
}
