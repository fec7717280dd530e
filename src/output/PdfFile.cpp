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

#include <cerrno>
#include <cstdio>
#include <cstring>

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

} // namespace

PdfFile::PdfFile() = default;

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
    writer_ = std::make_unique<QPdfWriter>(temporary_);
    writer_->setResolution(72);
    writer_->setTitle(QString::fromLatin1(pdfinfo::kTitle));
    writer_->setCreator(QString::fromLatin1(pdfinfo::kCreator));
    setPage(*writer_, pageSize);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(writer_.get())) {
        error_ = QStringLiteral("The file could not be created.");
        abandon();
        return false;
    }
    pages_.push_back(pageSize);
    return true;
}

void PdfFile::newPage(QSizeF pageSize) {
    setPage(*writer_, pageSize);
    writer_->newPage();
    pages_.push_back(pageSize);
}

QPainter& PdfFile::painter() {
    return *painter_;
}

bool PdfFile::finish() {
    if (!writer_)
        return false;
    const bool ended = painter_->end();
    painter_.reset();
    writer_.reset();
    if (!ended) {
        error_ = QStringLiteral("The file could not be written.");
        abandon();
        return false;
    }
    QString completed = hiddenFileIn(QFileInfo(target_).absolutePath(), &error_);
    if (completed.isEmpty()) {
        abandon();
        return false;
    }
    const bool done = Complete_Pdf_File(temporary_, completed, pages_, &error_);
    QFile::remove(temporary_);
    temporary_ = completed;
    if (!done) {
        abandon();
        return false;
    }
    // Renamed over the target, which stays as it was until now.
    if (std::rename(QFile::encodeName(completed).constData(), QFile::encodeName(target_).constData()) != 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        abandon();
        return false;
    }
    temporary_.clear();
    pages_.clear();
    return true;
}

void PdfFile::abandon() {
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
    writer_.reset();
    if (!temporary_.isEmpty())
        QFile::remove(temporary_);
    temporary_.clear();
    pages_.clear();
}
