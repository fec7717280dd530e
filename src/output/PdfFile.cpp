#include "output/PdfFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// A new empty hidden file in `folder`; empty when the folder does not take one.
QString hiddenFileIn(const QString& folder, QString* error) {
    QTemporaryFile file(QDir(folder).filePath(QStringLiteral(".pdf-XXXXXX.part")));
    file.setAutoRemove(false);
    if (!file.open()) {
        *error = file.errorString();
        return {};
    }
    return file.fileName();
}

// The paper as the writer wants it: a sheet wider than tall is a turned page.
void setPage(QPdfWriter& writer, QSizeF size) {
    const bool wide = size.width() > size.height();
    const QSizeF upright = wide ? size.transposed() : size;
    writer.setPageSize(QPageSize(upright, QPageSize::Point, QString(), QPageSize::ExactMatch));
    writer.setPageOrientation(wide ? QPageLayout::Landscape : QPageLayout::Portrait);
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Pages waiting for a lane: enough to keep it busy, few enough to bound the pictures held.
constexpr size_t kPagesQueuedPerLane = 2;
// A lane begins a new part after this many pages, so that what a part holds until it is
// compacted stays small however long the file.
constexpr int kPagesPerPart = 50;

} // namespace

// One thread drawing every k-th page into part files of its own, each compacted when complete.
class PdfFile::Lane {
  public:
    explicit Lane(QString folder) : folder_(std::move(folder)), thread_([this] { run(); }) {}
    ~Lane() {
        cancel();
        for (const QString& part : parts_)
            QFile::remove(part);
    }

    void add(QSizeF size, std::vector<PdfPlacedPicture> items) {
        std::unique_lock lock(mutex_);
        roomy_.wait(lock, [this] { return queue_.size() < kPagesQueuedPerLane || cancelled_; });
        queue_.push_back(Page{size, std::move(items)});
        waiting_.notify_one();
    }

    // Draws what is queued and completes the last part; false with `error` when a part failed.
    bool finish(QString* error) {
        close(false);
        if (!error_.isEmpty())
            *error = error_;
        return error_.isEmpty();
    }

    void cancel() { close(true); }

    // The compacted parts, in the order of the lane's pages (kPagesPerPart each).
    const std::vector<QString>& parts() const { return parts_; }

  private:
    struct Page {
        QSizeF size;
        std::vector<PdfPlacedPicture> items;
    };

    void close(bool cancel) {
        {
            std::lock_guard lock(mutex_);
            closing_ = true;
            cancelled_ = cancelled_ || cancel;
            waiting_.notify_one();
            roomy_.notify_all();
        }
        if (thread_.joinable())
            thread_.join();
    }

    bool cancelled() {
        std::lock_guard lock(mutex_);
        return cancelled_;
    }

    bool next(Page& page) {
        std::unique_lock lock(mutex_);
        waiting_.wait(lock, [this] { return !queue_.empty() || closing_; });
        if (cancelled_ || queue_.empty())
            return false;
        page = std::move(queue_.front());
        queue_.pop_front();
        roomy_.notify_one();
        return true;
    }

    // A part under way: its writer and painter, its file, the pages drawn.
    struct Part {
        QString path;
        std::unique_ptr<QPdfWriter> writer;
        QPainter painter;
        int pages = 0;
    };

    bool beginPart(Part& part, QSizeF size) {
        part.path = hiddenFileIn(folder_, &error_);
        if (part.path.isEmpty())
            return false;
        part.writer = std::make_unique<QPdfWriter>(part.path);
        part.writer->setResolution(72);
        part.writer->setTitle(QString::fromLatin1(pdfinfo::kTitle));
        part.writer->setCreator(QString::fromLatin1(pdfinfo::kCreator));
        setPage(*part.writer, size);
        part.pages = 0;
        if (!part.painter.begin(part.writer.get())) {
            error_ = QStringLiteral("The file could not be created.");
            return false;
        }
        return true;
    }

    // Ends the part's file and keeps it compacted (unless the file is cancelled).
    void endPart(Part& part) {
        const bool ended = !part.painter.isActive() || part.painter.end();
        part.writer.reset();
        if (!ended && error_.isEmpty())
            error_ = QStringLiteral("The file could not be written.");
        if (error_.isEmpty() && !cancelled()) {
            const QString compacted = hiddenFileIn(folder_, &error_);
            if (!compacted.isEmpty()) {
                parts_.push_back(compacted);
                Compact_Pdf_Part(part.path, compacted, &error_);
            }
        }
        QFile::remove(part.path);
        part.path.clear();
    }

    void run() {
        Part part;
        Page page;
        while (next(page)) {
            if (!error_.isEmpty())
                continue; // drained: the file is lost already
            if (part.writer && part.pages == kPagesPerPart)
                endPart(part);
            if (!part.writer) {
                if (!beginPart(part, page.size))
                    continue;
            } else {
                setPage(*part.writer, page.size);
                part.writer->newPage();
            }
            for (const PdfPlacedPicture& item : page.items)
                item.picture.draw(part.painter, item.target);
            ++part.pages;
        }
        if (part.writer)
            endPart(part);
    }

    QString folder_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::condition_variable roomy_;
    std::deque<Page> queue_;
    bool closing_ = false;
    bool cancelled_ = false;
    QString error_;
    std::vector<QString> parts_;
    std::thread thread_; // last: starts once the rest is ready
};

PdfFile::PdfFile(int lanes) : mostLanes_(lanes > 0 ? lanes : std::max(1, QThread::idealThreadCount())) {}

PdfFile::~PdfFile() {
    abandon();
}

bool PdfFile::open(const QString& target, QSizeF pageSize) {
    abandon();
    error_.clear();
    target_ = target;
    temporary_ = hiddenFileIn(QFileInfo(target).absolutePath(), &error_);
    if (temporary_.isEmpty())
        return false;
    open_ = true;
    pages_.push_back(pageSize);
    return true;
}

void PdfFile::newPage(QSizeF pageSize) {
    sendPage();
    pages_.push_back(pageSize);
}

void PdfFile::place(const tw::Picture& picture, const QRectF& target) {
    current_.push_back(PdfPlacedPicture{picture, target});
}

// Hands the current page to its lane, starting the lane with its first page.
void PdfFile::sendPage() {
    const size_t n = pages_.size() - 1;
    const size_t lane = n % size_t(mostLanes_);
    if (lane == lanes_.size())
        lanes_.push_back(std::make_unique<Lane>(QFileInfo(target_).absolutePath()));
    lanes_[lane]->add(pages_[n], std::move(current_));
    current_.clear();
}

bool PdfFile::finish() {
    if (!open_)
        return false;
    sendPage();
    QString error;
    for (const auto& lane : lanes_) {
        if (!lane->finish(&error)) {
            error_ = error.isEmpty() ? QStringLiteral("The file could not be written.") : error;
            abandon();
            return false;
        }
    }
#if defined(__GLIBC__)
    // The lanes' threads leave their freed memory in arenas of their own: handed back before the
    // join, which needs memory of its own for every page.
    malloc_trim(0);
#endif
    // Page n was lane n % k's page n / k, which sits in that lane's part (n / k) / kPagesPerPart.
    std::vector<QString> parts;
    std::vector<size_t> firstPartOfLane;
    for (const auto& lane : lanes_) {
        firstPartOfLane.push_back(parts.size());
        parts.insert(parts.end(), lane->parts().begin(), lane->parts().end());
    }
    std::vector<PdfPartPage> order;
    const size_t k = lanes_.size();
    for (size_t n = 0; n < pages_.size(); ++n) {
        const size_t local = n / k;
        order.push_back(PdfPartPage{int(firstPartOfLane[n % k] + local / kPagesPerPart), int(local % kPagesPerPart)});
    }
    if (!Join_Pdf_Parts(parts, order, temporary_, pages_, &error_)) {
        abandon();
        return false;
    }
    lanes_.clear(); // the part files go
    // Renamed over the target, which stays as it was until now.
    if (std::rename(QFile::encodeName(temporary_).constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        abandon();
        return false;
    }
    temporary_.clear();
    pages_.clear();
    open_ = false;
    return true;
}

void PdfFile::abandon() {
    for (const auto& lane : lanes_)
        lane->cancel();
    lanes_.clear();
    current_.clear();
    if (!temporary_.isEmpty())
        QFile::remove(temporary_);
    temporary_.clear();
    pages_.clear();
    open_ = false;
}
