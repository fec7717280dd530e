// Builds the program's help document: reads the user guide in Markdown, lays it out with the
// pictures beside it and writes it as a PDF. Run by the build, so it must work with no display.
//   tagwright_help_pdf GUIDE.md OUT.pdf
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextList>
#include <QTextTable>
#include <QUrl>
#include <cstdio>
#include <memory>

namespace {

// Widest picture on the page, in the layout's units (1/96 inch): the A4 text width between
// the 2 cm margins (kPageMargin).
constexpr double kTextWidth = 640.0;
// Screenshots are taken at the screen's size; shown at this share of it, a whole window fits
// the page's width and its captions stay readable.
constexpr double kPictureScale = 0.75;
// The page's margins all round, in the layout's units: 2 cm.
constexpr double kPageMargin = 2 / 2.54 * 96;
// How far a list's items stand in from the text's left edge, in the layout's units: the indent
// of one list level.
constexpr double kContentsIndent = 40.0;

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

// The guide's contents: the list after the paragraph "Contents", one item per chapter in the
// chapters' order, each to be followed by the page its chapter starts on. Blocks are named by
// number, as they are the same in the copies the document is laid out in.
struct ContentsEntry {
    int item;         // the item's block
    int itemLength;   // the item's own words; its page number follows them
    int chapter;      // the chapter heading's block
};

bool isContentsTitle(const QTextBlock& block) {
    return block.blockFormat().headingLevel() == 0 && !block.textList() &&
           block.text().trimmed() == QLatin1String("Contents");
}

// Pairs each item of the contents with its chapter: item n must read as chapter n's heading
// without its number, so that the contents can never name a chapter the guide has not got.
QList<ContentsEntry> findContents(const QTextDocument& document, QString& error) {
    QList<QTextBlock> items;
    QList<QTextBlock> chapters;
    bool inContents = false;
    bool titleSeen = false;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (isContentsTitle(block)) {
            inContents = true;
            continue;
        }
        if (inContents && block.textList()) {
            items << block;
            continue;
        }
        inContents = false;
        if (block.blockFormat().headingLevel() == 1) {
            if (titleSeen)
                chapters << block;
            titleSeen = true; // the first is the guide's own title
        }
    }
    if (items.isEmpty()) {
        error = QStringLiteral("the guide has no contents list");
        return {};
    }
    if (items.size() != chapters.size()) {
        error = QStringLiteral("the contents list %1 chapters, the guide has %2").arg(items.size()).arg(chapters.size());
        return {};
    }
    QList<ContentsEntry> entries;
    for (qsizetype i = 0; i < items.size(); ++i) {
        const QString expected = QStringLiteral("%1. %2").arg(i + 1).arg(items[i].text().trimmed());
        if (chapters[i].text().trimmed() != expected) {
            error = QStringLiteral("contents item \"%1\" does not name chapter \"%2\"")
                        .arg(items[i].text(), chapters[i].text());
            return {};
        }
        entries << ContentsEntry{items[i].blockNumber(), int(items[i].text().size()), chapters[i].blockNumber()};
    }
    return entries;
}

// Writes each entry's page number after its item, at a tab stop on the right edge of the text
// as a printed book's contents have it, replacing the numbers of an earlier pass.
void writePageNumbers(QTextDocument& document, const QList<ContentsEntry>& entries, const QList<int>& pages,
                      double rightEdge) {
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const QTextBlock item = document.findBlockByNumber(entries[i].item);
        QTextCursor cursor(item);
        QTextBlockFormat format = item.blockFormat();
        format.setTabPositions({QTextOption::Tab(rightEdge, QTextOption::RightTab)});
        cursor.setBlockFormat(format);
        cursor.setPosition(item.position() + entries[i].itemLength);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        cursor.insertText(QLatin1Char('\t') + QString::number(pages[i]));
    }
}

// The page, counted from 1, that each chapter's heading starts on in the laid-out document.
QList<int> chapterPages(const QTextDocument& laidOut, const QList<ContentsEntry>& entries) {
    const double pageHeight = laidOut.pageSize().height();
    QList<int> pages;
    for (const ContentsEntry& entry : entries) {
        const QTextBlock heading = laidOut.findBlockByNumber(entry.chapter);
        const QTextLayout* lines = heading.layout();
        // Its first line, which pagination may have moved below the block's top.
        const double top = lines && lines->lineCount() > 0
                               ? lines->position().y() + lines->lineAt(0).y()
                               : laidOut.documentLayout()->blockBoundingRect(heading).top();
        pages << int(top / pageHeight) + 1;
    }
    return pages;
}

// A copy of the document laid out on the writer's pages, as the text will be drawn: in the
// writer's own pixels, the margins and pictures given in the layout's units (1/96 inch) and
// scaled by the layout.
std::unique_ptr<QTextDocument> layOut(const QTextDocument& document, QPdfWriter& writer) {
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(&writer);
    QTextFrameFormat frame = copy->rootFrame()->frameFormat();
    frame.setMargin(kPageMargin);
    copy->rootFrame()->setFrameFormat(frame);
    copy->setPageSize(QSizeF(writer.width(), writer.height()));
    copy->pageCount(); // lays the whole copy out now, not bit by bit
    return copy;
}

// Draws page `index` (from 0) of the laid-out document, with its number at the foot.
void drawPage(QPainter& painter, const QTextDocument& document, int index, const QMarginsF& margins) {
    const QSizeF page = document.pageSize();
    painter.save();
    const QRectF view(0, index * page.height(), page.width(), page.height());
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    // Black on paper, whatever the desktop's text colour.
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();

    painter.save();
    painter.setFont(document.defaultFont());
    const QString number = QString::number(index + 1);
    const QFontMetricsF metrics(painter.font(), painter.device());
    painter.drawText(QPointF(page.width() - margins.right() - metrics.horizontalAdvance(number),
                             page.height() - margins.bottom() + metrics.ascent() + metrics.height() / 2),
                     number);
    painter.restore();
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

    QString contentsError;
    const QList<ContentsEntry> contents = findContents(document, contentsError);
    if (contents.isEmpty())
        return fail(contentsError);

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
        QPainter painter(&writer);
        if (!painter.isActive())
            return fail(QStringLiteral("cannot write %1").arg(args.at(2)));

        // The numbers are laid out with the text they count: written, laid out again and read
        // back until they stand still (a contents line that wraps would move what follows).
        const double rightEdge = writer.width() * 96.0 / writer.logicalDpiX() - 2 * kPageMargin - kContentsIndent;
        QList<int> pages(contents.size(), 0);
        std::unique_ptr<QTextDocument> laidOut;
        for (int pass = 0; pass < 4; ++pass) {
            writePageNumbers(document, contents, pages, rightEdge);
            laidOut = layOut(document, writer);
            const QList<int> found = chapterPages(*laidOut, contents);
            if (found == pages)
                break;
            pages = found;
            laidOut.reset();
        }
        if (!laidOut)
            return fail(QStringLiteral("the contents' page numbers do not settle"));

        const double scale = writer.logicalDpiX() / 96.0;
        const QMarginsF margins(kPageMargin * scale, kPageMargin * scale, kPageMargin * scale, kPageMargin * scale);
        for (int index = 0; index < laidOut->pageCount(); ++index) {
            if (index > 0 && !writer.newPage())
                return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
            drawPage(painter, *laidOut, index, margins);
        }
        painter.end();
    }
    // The writer buffers: a full disk shows only when the rest is written out, which commit()
    // would not report.
    if (!out.flush() || !out.commit())
        return fail(QStringLiteral("cannot write %1").arg(args.at(2)));
    return 0;
}
