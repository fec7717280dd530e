#pragma once
// The old property values of one undo group: for each graphic changed in the group, the
// value each changed key had before the group's first change of it. The registered undo
// action shares it, so it lives as long as that action.
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <memory>
#include <vector>

class SKTGraphic;

class SKTMapTableOwner {
  public:
    struct Entry {
        std::shared_ptr<SKTGraphic> graphic;
        QVariantMap values; // property key -> old value
    };

    const std::vector<Entry>& mapTable() const { return _mapTable; }
    // The values of `graphic` (found by identity), made empty when absent.
    QVariantMap& valuesForGraphic(const std::shared_ptr<SKTGraphic>& graphic) {
        for (Entry& entry : _mapTable)
            if (entry.graphic == graphic)
                return entry.values;
        _mapTable.push_back({graphic, {}});
        return _mapTable.back().values;
    }

  private:
    std::vector<Entry> _mapTable; // in the order the graphics were first changed
};
