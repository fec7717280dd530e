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

} // namespace

// One thread drawing every k-th page into its own part file, then reading the part back compact.
class PdfFile::Lane {
  public:
    explicit Lane(QString path) : path_(std::move(path)), thread_([this] { run(); }) {}
    ~Lane() {
        cancel();
        QFile::remove(path_);
    }

    void add(QSizeF size, std::vector<PdfPlacedPicture> items) {
        std::unique_lock lock(mutex_);
        roomy_.wait(lock, [this] { return queue_.size() < kPagesQueuedPerLane || cancelled_; });
        queue_.push_back(Page{size, std::move(items)});
        waiting_.notify_one();
    }

    // Draws what is queued, ends the part and reads it back; the part, or null with `error`.
    std::shared_ptr<PdfPart> finish(QString* error) {
        close(false);
        if (!error_.isEmpty())
            *error = error_;
        return error_.isEmpty() ? part_ : nullptr;
    }

    void cancel() { close(true); }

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

    void run() {
        QPdfWriter writer(path_);
        writer.setResolution(72);
        writer.setTitle(QString::fromLatin1(pdfinfo::kTitle));
        writer.setCreator(QString::fromLatin1(pdfinfo::kCreator));
        QPainter painter;
        Page page;
        bool first = true;
        while (next(page)) {
            if (!error_.isEmpty())
                continue; // drained: the part is lost already
            setPage(writer, page.size);
            if (first) {
                if (!painter.begin(&writer)) {
                    error_ = QStringLiteral("The file could not be created.");
                    continue;
                }
                first = false;
            } else {
                writer.newPage();
            }
            for (const PdfPlacedPicture& item : page.items)
                item.picture.draw(painter, item.target);
        }
        if (!painter.isActive())
            return;
        if (!painter.end() && error_.isEmpty())
            error_ = QStringLiteral("The file could not be written.");
        bool cancelled = false;
        {
            std::lock_guard lock(mutex_);
            cancelled = cancelled_;
        }
        if (error_.isEmpty() && !cancelled)
            part_ = Prepare_Pdf_Part(path_, &error_);
    }

    QString path_;
    std::mutex mutex_;
    std::condition_variable waiting_;
    std::condition_variable roomy_;
    std::deque<Page> queue_;
    bool closing_ = false;
    bool cancelled_ = false;
    QString error_;
    std::shared_ptr<PdfPart> part_;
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
    if (lane == lanes_.size()) {
        const QString part = hiddenFileIn(QFileInfo(target_).absolutePath(), &error_);
        lanes_.push_back(std::make_unique<Lane>(part));
    }
    lanes_[lane]->add(pages_[n], std::move(current_));
    current_.clear();
}

bool PdfFile::finish() {
    if (!open_)
        return false;
    sendPage();
    std::vector<std::shared_ptr<PdfPart>> parts;
    QString error;
    for (const auto& lane : lanes_) {
        parts.push_back(lane->finish(&error));
        if (!parts.back()) {
            error_ = error.isEmpty() ? QStringLiteral("The file could not be written.") : error;
            abandon();
            return false;
        }
    }
    if (!Join_Pdf_Parts(parts, temporary_, pages_, &error_)) {
        abandon();
        return false;
    }
    parts.clear();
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
