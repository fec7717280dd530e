#include "output/PdfFile.h"

#include "model/FileHelpers.h"
#include "output/PdfDrawingRelay.h"

#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>

namespace {

// The paper as the writer wants it: a sheet wider than tall is a turned page.
void setPage(QPdfWriter& writer, QSizeF size) {
    const bool wide = size.width() > size.height();
    const QSizeF upright = wide ? size.transposed() : size;
    writer.setPageSize(QPageSize(upright, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

} // namespace

// The file Qt's writer writes into, written with the system's own calls. The writer goes on past
// a write that failed and only says whether it ended, and Qt's own file says "Unknown error" for a
// write a full disk cut short; this one keeps the system's reason for the first failure ("No space
// left on device") and writes nothing more after it.
class WrittenFile final : public QIODevice {
  public:
    explicit WrittenFile(const QString& path) : path_(QFile::encodeName(path)) {}
    ~WrittenFile() override { finish(); }
    WrittenFile(const WrittenFile&) = delete;
    WrittenFile& operator=(const WrittenFile&) = delete;

    // Opens the file, made already, emptied; false with the reason kept.
    bool openForWriting() {
        fd_ = ::open(path_.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) {
            keep(errno);
            return false;
        }
        return QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }
    // Writes out what is buffered and closes; false when any write failed, the reason kept.
    bool finish() {
        if (fd_ >= 0) {
            writeBuffer();
            if (::close(fd_) != 0)
                keep(errno);
            fd_ = -1;
        }
        if (isOpen())
            QIODevice::close();
        return failure_.isEmpty();
    }
    const QString& failure() const { return failure_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        if (!failure_.isEmpty())
            return -1;
        buffer_.append(data, length);
        if (buffer_.size() >= kBufferBytes && !writeBuffer())
            return -1;
        return length;
    }

  private:
    static constexpr qsizetype kBufferBytes = 1 << 20;

    bool writeBuffer() {
        qsizetype done = 0;
        // A write cut short is tried again for the rest, which then says why it cannot be written.
        while (done < buffer_.size() && failure_.isEmpty()) {
            const ssize_t written = ::write(fd_, buffer_.constData() + done, size_t(buffer_.size() - done));
            if (written > 0)
                done += written;
            else if (written < 0 && errno != EINTR)
                keep(errno);
            else if (written == 0)
                keep(EIO);
        }
        buffer_.clear();
        return failure_.isEmpty();
    }
    void keep(int reason) {
        if (failure_.isEmpty())
            failure_ = QString::fromLocal8Bit(std::strerror(reason));
    }

    QByteArray path_;
    int fd_ = -1;
    QByteArray buffer_;
    QString failure_;
};

// The writer and its painter; pictures are drawn through the relay, which hands them on to it.
struct PdfFile::Writing {
    explicit Writing(const QString& path) : file(path), writer(&file), relay(painter) {}
    WrittenFile file; // made before the writer, which writes into it, and gone after it
    QPdfWriter writer;
    QPainter painter;
    PdfDrawingRelay relay;
    QPainter relayPainter;
};

PdfFile::PdfFile(int lanes) {
    (void)lanes;
}

PdfFile::~PdfFile() {
    abandon();
}

bool PdfFile::open(const QString& target, QSizeF pageSize) {
    abandon();
    error_.clear();
    target_ = target;
    const QFileInfo info(target);
    staged_ = Begin_Staged_File(info.absolutePath(), info.fileName(), &error_);
    if (!staged_.isValid())
        return false;
    writing_ = std::make_unique<Writing>(staged_.path());
    if (!writing_->file.openForWriting()) {
        error_ = writing_->file.failure();
        abandon();
        return false;
    }
    QPdfWriter& writer = writing_->writer;
    writer.setResolution(72);
    writer.setTitle(QString::fromLatin1(pdfinfo::kTitle));
    writer.setCreator(QString::fromLatin1(pdfinfo::kCreator));
    setPage(writer, pageSize);
    if (!writing_->painter.begin(&writer) || !writing_->relayPainter.begin(&writing_->relay)) {
        error_ = QStringLiteral("The file could not be created.");
        abandon();
        return false;
    }
    open_ = true;
    beginPage(pageSize);
    return true;
}

// The writer's page is whole points high and its top is the painter's origin; the exact height
// replaces it when the file is completed, so the drawing is moved to stand on the exact page.
void PdfFile::beginPage(QSizeF pageSize) {
    pages_.push_back(pageSize);
    const double written = writing_->writer.pageLayout().fullRectPoints().height();
    writing_->relay.setBase(QTransform::fromTranslate(0, written - pageSize.height()));
}

void PdfFile::newPage(QSizeF pageSize) {
    if (!writing_)
        return;
    setPage(writing_->writer, pageSize);
    writing_->writer.newPage();
    beginPage(pageSize);
}

void PdfFile::place(const tw::Picture& picture, const QRectF& target) {
    if (!writing_)
        return;
    // Cut at its own edges, as a raster of its size is: nothing of a label reaches its neighbours,
    // the gaps or the margins.
    writing_->relay.setFrame(target);
    picture.draw(writing_->relayPainter, target);
    writing_->relay.setFrame(QRectF());
}

bool PdfFile::finish() {
    if (!open_ || !writing_)
        return false;
    writing_->relayPainter.end();
    const bool ended = writing_->painter.end();
    const bool written = writing_->file.finish();
    const QString failure = writing_->file.failure();
    writing_.reset();
    if (!ended || !written) {
        error_ = failure.isEmpty() ? QStringLiteral("The file could not be written.") : failure;
        abandon();
        return false;
    }
    const QString inProgress = staged_.path();
    if (!Complete_Pdf_File(inProgress, pages_, &error_) || !Sync_File_To_Disk(inProgress, &error_)) {
        abandon();
        return false;
    }
    // Put over the target, which stays as it was until now.
    if (!Put_Staged_File(staged_, target_, &error_)) {
        abandon();
        return false;
    }
    pages_.clear();
    open_ = false;
    return true;
}

void PdfFile::abandon() {
    if (writing_) {
        if (writing_->relayPainter.isActive())
            writing_->relayPainter.end();
        if (writing_->painter.isActive())
            writing_->painter.end();
        writing_.reset();
    }
    staged_ = StagedFile();
    pages_.clear();
    open_ = false;
}
