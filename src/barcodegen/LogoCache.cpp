#include "barcodegen/LogoCache.h"

#include "model/Log.h"

#include <QImage>
#include <QPainter>
#include <cmath>

void LogoCache::addLogoItemWithImage(const tw::Picture& image, const QString& ID, const QString& path) {
    const std::lock_guard lock(mutex_);
    items_.push_back(LogoItem{image, ID, path});
}

std::optional<LogoItem> LogoCache::getLogoItemWithID(const QString& ID, const QString& path) const {
    const std::lock_guard lock(mutex_);
    for (const LogoItem& item : items_)
        if (item.ID == ID && item.path == path)
            return item;
    return std::nullopt;
}

void LogoCache::Set_Logo_Item_List_EMPTY() {
    size_t left = 0;
    {
        const std::lock_guard lock(mutex_);
        items_.clear();
        left = items_.size();
    }
    Show_NSLog_Message(QStringLiteral("List has been reset. Count: %1").arg(qulonglong(left)));
}

size_t LogoCache::count() const {
    const std::lock_guard lock(mutex_);
    return items_.size();
}

LogoCache& Barcode_Logo_List() {
    static LogoCache list;
    return list;
}

tw::Picture resizeImage(const tw::Picture& image, tw::Size box) {
    const tw::Size size = image.size();
    if (!image.isValid() || size.width <= 0 || size.height <= 0)
        return tw::Picture();
    const double r = size.width / size.height;
    double w = 0;
    double h = 0;
    if (size.width > size.height) {
        w = box.width;
        h = box.width / r;
        if (h > box.height) {
            w = box.height * r;
            h = box.height;
        }
    } else {
        w = box.height * r;
        h = box.height;
        if (w > box.width) {
            w = box.width;
            h = box.width / r;
        }
    }
    const int pw = std::max(1, int(std::ceil(w)));
    const int ph = std::max(1, int(std::ceil(h)));
    QImage target(pw, ph, QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::transparent);
    {
        QPainter painter(&target);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        image.draw(painter, QRectF(0, 0, w, h));
    }
    return tw::Picture::fromImage(target, tw::Size{w, h});
}

tw::Picture Load_Fitted_Logo(const QString& path) {
    if (path.isEmpty())
        return tw::Picture();
    return resizeImage(tw::Picture::fromFile(path), tw::Size{200, 200});
}
