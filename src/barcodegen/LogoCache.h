#pragma once
// The cache of QR centre logos: one fitted picture per barcode identifier and logo file, so that
// each graphic's logo file is read once while labels are filled. Copies of a graphic share its
// identifier, so the logo path is part of the key: two barcodes with one identifier and different
// logos each keep their own. Safe to use from several threads.
#include "platform/Geometry.h"
#include "platform/Picture.h"

#include <QString>
#include <mutex>
#include <optional>
#include <vector>

struct LogoItem {
    tw::Picture logoImage; // may be null: the file was missing
    QString ID;
    QString path;
};

class LogoCache {
  public:
    // Appends an item (an item may hold no picture).
    void addLogoItemWithImage(const tw::Picture& image, const QString& ID, const QString& path);
    // The first item with this identifier and path, or none.
    std::optional<LogoItem> getLogoItemWithID(const QString& ID, const QString& path) const;
    // Removes every item and logs "List has been reset. Count: 0".
    void Set_Logo_Item_List_EMPTY();
    size_t count() const;

  private:
    mutable std::mutex mutex_;
    std::vector<LogoItem> items_;
};

// The program's one logo list (the main window's `logoList`).
LogoCache& Barcode_Logo_List();

// The picture fitted into the box keeping its aspect ratio (enlarged as well as reduced) and
// drawn at that size; null for a null or empty picture.
tw::Picture resizeImage(const tw::Picture& image, tw::Size box);
// A logo file read and fitted into 200 x 200 points; null when it cannot be read.
tw::Picture Load_Fitted_Logo(const QString& path);
