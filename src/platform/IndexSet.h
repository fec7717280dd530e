#pragma once
// A selection of positions in an ordered list: distinct indexes kept ascending. Published
// by observable objects as a QVariant value.
#include <QMetaType>
#include <initializer_list>
#include <vector>

namespace tw {

class IndexSet {
  public:
    IndexSet() = default;
    IndexSet(std::initializer_list<int> indexes);
    explicit IndexSet(const std::vector<int>& indexes);

    bool contains(int index) const;
    void add(int index);
    void remove(int index);
    int count() const { return int(indexes_.size()); }
    bool isEmpty() const { return indexes_.empty(); }
    int first() const { return indexes_.empty() ? -1 : indexes_.front(); }
    int last() const { return indexes_.empty() ? -1 : indexes_.back(); }
    const std::vector<int>& indexes() const { return indexes_; }
    auto begin() const { return indexes_.begin(); }
    auto end() const { return indexes_.end(); }

    // After `inserted` positions (ascending, in the list after the insertion) came into the
    // list: every index moves up past the insertions before it, so it names the same element.
    void shiftForInsertion(const std::vector<int>& inserted);
    // After `removed` positions (ascending, in the list before the removal) left it: they
    // are dropped and the others move down, still naming the same elements.
    void shiftForRemoval(const std::vector<int>& removed);

    friend bool operator==(const IndexSet&, const IndexSet&) = default;

  private:
    std::vector<int> indexes_;
};

} // namespace tw

Q_DECLARE_METATYPE(tw::IndexSet)
