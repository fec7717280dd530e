#include "platform/PlistInputCheck.h"

#include <cctype>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace tw {

namespace {

bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// ---- binary form ----

constexpr quint64 kHeaderSize = 8;
constexpr quint64 kTrailerSize = 32;
// Rough memory of one parsed node besides its payload, for the expansion budget.
constexpr quint64 kNodeCost = 64;
// Keys repeated in many dictionaries are stored once, so a sound list may expand to many
// times its size; no sound list comes near this.
constexpr quint64 kMaxExpandedCost = quint64(1) << 30;

quint64 readBigEndian(const uchar* p, int bytes) {
    quint64 v = 0;
    for (int i = 0; i < bytes; ++i)
        v = (v << 8) | p[i];
    return v;
}

struct BinaryLayout {
    const uchar* bytes = nullptr;
    quint64 objectsEnd = 0; // objects lie in [kHeaderSize, objectsEnd): before the offset table
    int offsetSize = 0;
    int refSize = 0;
    quint64 objectCount = 0;
    quint64 top = 0;
    quint64 tableOffset = 0;
};

// What one object header says: the size of its value and the references that follow it.
struct ObjectShape {
    quint64 payloadBytes = 0; // bytes of value data, for the expansion budget
    quint64 payloadAt = 0;    // offset of the value data
    quint64 refsAt = 0;       // offset of the first reference
    quint64 refCount = 0;     // references (a dictionary has its keys first, then its values)
    quint64 keyCount = 0;     // the first keyCount references must be strings
};

bool objectOffset(const BinaryLayout& l, quint64 index, quint64* offset) {
    const quint64 entry = l.tableOffset + index * quint64(l.offsetSize);
    const quint64 off = readBigEndian(l.bytes + entry, l.offsetSize);
    if (off < kHeaderSize || off >= l.objectsEnd)
        return false;
    *offset = off;
    return true;
}

// The length of a data, string or container object: the low nibble, or 0xF followed by
// an integer object of 1, 2, 4 or 8 bytes. `at` moves past it.
bool readLength(const BinaryLayout& l, uint8_t info, quint64* at, quint64* length) {
    if (info != 0xF) {
        *length = info;
        return true;
    }
    if (*at >= l.objectsEnd)
        return false;
    const uint8_t marker = l.bytes[*at];
    if ((marker >> 4) != 0x1 || (marker & 0xF) > 3)
        return false;
    const quint64 bytes = quint64(1) << (marker & 0xF);
    if (bytes > l.objectsEnd - *at - 1)
        return false;
    *length = readBigEndian(l.bytes + *at + 1, int(bytes));
    *at += 1 + bytes;
    return true;
}

bool readShape(const BinaryLayout& l, quint64 offset, ObjectShape* shape) {
    const uint8_t marker = l.bytes[offset];
    const uint8_t type = marker >> 4;
    const uint8_t info = marker & 0xF;
    quint64 at = offset + 1;
    quint64 extent = 0; // bytes after the header
    *shape = ObjectShape();
    switch (type) {
    case 0x0: // false and true; the null and fill markers are not values
        if (info != 0x8 && info != 0x9)
            return false;
        break;
    case 0x1: // integer of 1, 2, 4, 8 or 16 bytes
        if (info > 4)
            return false;
        extent = quint64(1) << info;
        break;
    case 0x2: // real of 4 or 8 bytes
        if (info != 2 && info != 3)
            return false;
        extent = quint64(1) << info;
        break;
    case 0x3: // date
        if (info != 3)
            return false;
        extent = 8;
        break;
    case 0x4: // data
    case 0x5: // ASCII string
    case 0x6: // UTF-16 string
    case 0xA: // array
    case 0xD: // dictionary
    {
        quint64 count = 0;
        if (!readLength(l, info, &at, &count))
            return false;
        const quint64 unit = type == 0x6   ? 2
                             : type == 0xA ? quint64(l.refSize)
                             : type == 0xD ? 2 * quint64(l.refSize)
                                           : 1;
        if (count > l.objectsEnd / unit)
            return false;
        extent = count * unit;
        if (type == 0xA || type == 0xD) {
            shape->refsAt = at;
            shape->refCount = type == 0xD ? 2 * count : count;
            shape->keyCount = type == 0xD ? count : 0;
        }
        break;
    }
    case 0x8: // UID of 1, 2, 4 or 8 bytes
        if (info != 0 && info != 1 && info != 3 && info != 7)
            return false;
        extent = quint64(info) + 1;
        break;
    default:
        return false;
    }
    if (extent > l.objectsEnd - at)
        return false;
    shape->payloadBytes = shape->refCount ? 0 : extent;
    shape->payloadAt = at;
    return true;
}

quint64 referenceAt(const BinaryLayout& l, const ObjectShape& s, quint64 i) {
    return readBigEndian(l.bytes + s.refsAt + i * quint64(l.refSize), l.refSize);
}

// A dictionary key: a string without a NUL character (the parser cannot take one in a key).
bool isUsableKey(const BinaryLayout& l, quint64 index) {
    quint64 offset = 0;
    ObjectShape shape;
    if (!objectOffset(l, index, &offset) || !readShape(l, offset, &shape))
        return false;
    const uint8_t type = l.bytes[offset] >> 4;
    if (type != 0x5 && type != 0x6)
        return false;
    const uchar* payload = l.bytes + shape.payloadAt;
    for (quint64 i = 0; i < shape.payloadBytes; i += type == 0x6 ? 2 : 1) {
        if (payload[i] == 0 && (type == 0x5 || payload[i + 1] == 0))
            return false;
    }
    return true;
}

bool readLayout(const QByteArray& data, BinaryLayout* l, QString* error) {
    const quint64 size = quint64(data.size());
    if (size < kHeaderSize + 1 + kTrailerSize || !data.startsWith("bplist00"))
        return fail(error, QStringLiteral("not a binary property list"));
    l->bytes = reinterpret_cast<const uchar*>(data.constData());
    const uchar* trailer = l->bytes + size - kTrailerSize;
    l->offsetSize = trailer[6];
    l->refSize = trailer[7];
    l->objectCount = readBigEndian(trailer + 8, 8);
    l->top = readBigEndian(trailer + 16, 8);
    l->tableOffset = readBigEndian(trailer + 24, 8);
    const quint64 tableEnd = size - kTrailerSize;
    if (l->offsetSize < 1 || l->offsetSize > 8 || l->refSize < 1 || l->refSize > 8)
        return fail(error, QStringLiteral("binary property list with a bad trailer"));
    if (l->objectCount == 0 || l->top >= l->objectCount || l->tableOffset <= kHeaderSize ||
        l->tableOffset >= tableEnd || l->objectCount > (tableEnd - l->tableOffset) / quint64(l->offsetSize))
        return fail(error, QStringLiteral("binary property list with a bad offset table"));
    l->objectsEnd = l->tableOffset;
    return true;
}

// ---- XML form ----

// The last character of the first `terminator` at or after `from`; -1 when there is none.
qsizetype endOf(const QByteArray& data, QByteArrayView terminator, qsizetype from) {
    const qsizetype at = data.indexOf(terminator, from);
    return at < 0 ? -1 : at + terminator.size() - 1;
}

// The '>' that closes markup starting at `from`, skipping quoted values and, in a
// declaration such as <!DOCTYPE ...>, the internal subset in [...]; -1 when it is open.
qsizetype markupEnd(const QByteArray& data, qsizetype from, bool declaration) {
    int brackets = 0;
    char quote = 0;
    for (qsizetype i = from; i < data.size(); ++i) {
        const char c = data[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (declaration && c == '[') {
            ++brackets;
        } else if (declaration && c == ']') {
            --brackets;
        } else if (c == '>' && brackets <= 0) {
            return i;
        }
    }
    return -1;
}

} // namespace

bool checkBinaryPlistShape(const QByteArray& data, int maxDepth, QString* error) {
    BinaryLayout l;
    if (!readLayout(data, &l, error))
        return false;

    // Walk the object graph from the top object without recursion, once per object, and
    // compute for each object its nesting depth and the cost of expanding it completely
    // (the parser copies a shared object once per reference).
    const quint64 budget = std::min<quint64>(64 * 1024 * 1024 + 128 * quint64(data.size()), kMaxExpandedCost);
    enum : uint8_t { Unvisited, OnPath, Done };
    std::vector<uint8_t> state(l.objectCount, Unvisited);
    std::vector<int> depth(l.objectCount, 0);
    std::vector<quint64> cost(l.objectCount, 0);
    // Keys are usually shared by many dictionaries; each is looked at once.
    enum : uint8_t { KeyUnchecked, KeyUsable, KeyUnusable };
    std::vector<uint8_t> keyState(l.objectCount, KeyUnchecked);

    struct Frame {
        quint64 index;
        ObjectShape shape;
        quint64 next = 0;
        int deepestChild = 0;
        quint64 cost = 0;
    };
    std::vector<Frame> path;

    auto enter = [&](quint64 index) -> bool {
        quint64 offset = 0;
        Frame f{index, {}};
        if (!objectOffset(l, index, &offset) || !readShape(l, offset, &f.shape))
            return fail(error, QStringLiteral("binary property list with a bad object"));
        if (int(path.size()) >= maxDepth)
            return fail(error, QStringLiteral("property list nested too deeply"));
        f.cost = kNodeCost + f.shape.payloadBytes;
        state[index] = OnPath;
        path.push_back(f);
        return true;
    };

    if (!enter(l.top))
        return false;
    while (!path.empty()) {
        Frame& f = path.back();
        if (f.next < f.shape.refCount) {
            const quint64 i = f.next++;
            const quint64 child = referenceAt(l, f.shape, i);
            if (child >= l.objectCount)
                return fail(error, QStringLiteral("binary property list with a bad reference"));
            if (i < f.shape.keyCount && keyState[child] == KeyUnchecked)
                keyState[child] = isUsableKey(l, child) ? KeyUsable : KeyUnusable;
            if (i < f.shape.keyCount && keyState[child] == KeyUnusable)
                return fail(
                    error,
                    QStringLiteral(
                        "binary property list with a key that is not a string free of NUL characters"));
            if (state[child] == OnPath)
                return fail(error, QStringLiteral("binary property list that refers to itself"));
            if (state[child] == Done) {
                f.deepestChild = std::max(f.deepestChild, depth[child]);
                f.cost += cost[child];
                if (f.cost > budget)
                    return fail(error, QStringLiteral("binary property list too large when expanded"));
                continue;
            }
            if (!enter(child))
                return false;
            continue;
        }
        const quint64 index = f.index;
        depth[index] = f.deepestChild + 1;
        cost[index] = f.cost;
        state[index] = Done;
        path.pop_back();
        if (!path.empty()) {
            Frame& parent = path.back();
            parent.deepestChild = std::max(parent.deepestChild, depth[index]);
            parent.cost += cost[index];
            if (parent.cost > budget)
                return fail(error, QStringLiteral("binary property list too large when expanded"));
        }
    }
    return true;
}

namespace {

bool onlyWhiteSpace(const QByteArray& data, qsizetype from, qsizetype to) {
    for (qsizetype i = from; i < to; ++i)
        if (!std::isspace(static_cast<unsigned char>(data[i])))
            return false;
    return true;
}

bool namedTag(QByteArrayView tag, QByteArrayView name) {
    // "<name" followed by the end of the name.
    if (!tag.sliced(1).startsWith(name) || tag.size() <= name.size() + 1)
        return false;
    const char after = tag[name.size() + 1];
    return after == '>' || after == '/' || std::isspace(static_cast<unsigned char>(after));
}

// Follows the markup of a list for the spans of its root array's items; gives up (no spans) at
// anything but the simple layout.
class RootArrayItems {
  public:
    explicit RootArrayItems(std::vector<XmlSpan>* spans) : spans_(spans) {
        if (spans_)
            spans_->clear();
    }
    // Markup other than a tag (a comment, a section, an instruction, a declaration) at `depth`,
    // ending at `end`.
    void other(const QByteArray& data, qsizetype at, qsizetype end, int depth) {
        if (!following_ || depth >= 3)
            return;
        if (depth > 0 || lists_ > 0 || !onlyWhiteSpace(data, gapFrom_, at))
            return giveUp();
        gapFrom_ = end + 1;
    }
    void start(const QByteArray& data, qsizetype at, qsizetype end, int level, bool empty) {
        if (!following_)
            return;
        const QByteArrayView tag = QByteArrayView(data).sliced(at, end - at + 1);
        if (level == 1) {
            if (++lists_ > 1 || empty || !namedTag(tag, "plist") || !onlyWhiteSpace(data, gapFrom_, at))
                return giveUp();
            gapFrom_ = end + 1;
        } else if (level == 2) {
            if (++arrays_ > 1 || empty || !namedTag(tag, "array") || !onlyWhiteSpace(data, gapFrom_, at))
                return giveUp();
            gapFrom_ = end + 1;
        } else if (level == 3) {
            if (!onlyWhiteSpace(data, gapFrom_, at))
                return giveUp();
            if (empty) {
                spans_->push_back(XmlSpan{at, end + 1});
                gapFrom_ = end + 1;
            } else {
                itemFrom_ = at;
            }
        }
    }
    void finish(const QByteArray& data, qsizetype at, qsizetype end, int level) {
        if (!following_)
            return;
        if (level == 3) {
            spans_->push_back(XmlSpan{itemFrom_, end + 1});
            gapFrom_ = end + 1;
        } else if (level == 2 || level == 1) {
            if (!onlyWhiteSpace(data, gapFrom_, at))
                return giveUp();
            gapFrom_ = end + 1;
        }
    }
    void end(const QByteArray& data) {
        if (following_ && (lists_ != 1 || arrays_ != 1 || !onlyWhiteSpace(data, gapFrom_, data.size())))
            giveUp();
    }

  private:
    void giveUp() {
        if (following_)
            spans_->clear();
        following_ = false;
    }
    std::vector<XmlSpan>* spans_;
    bool following_ = spans_ != nullptr;
    int lists_ = 0;
    int arrays_ = 0;
    qsizetype gapFrom_ = 0;
    qsizetype itemFrom_ = 0;
};

} // namespace

bool checkXmlPlistShape(const QByteArray& data, int maxDepth, QString* error, std::vector<XmlSpan>* rootArrayItems) {
    RootArrayItems items(rootArrayItems);
    const auto failed = [&](const QString& reason) {
        items = RootArrayItems(rootArrayItems);
        return fail(error, reason);
    };
    int depth = 0;
    qsizetype i = 0;
    while ((i = data.indexOf('<', i)) >= 0) {
        qsizetype end = -1;
        const QByteArrayView rest = QByteArrayView(data).sliced(i);
        if (rest.startsWith("<!--")) {
            end = endOf(data, "-->", i + 4);
            if (end >= 0)
                items.other(data, i, end, depth);
        } else if (rest.startsWith("<![CDATA[")) {
            end = endOf(data, "]]>", i + 9);
            if (end >= 0)
                items.other(data, i, end, depth);
        } else if (rest.startsWith("<?")) {
            end = endOf(data, "?>", i + 2);
            if (end >= 0)
                items.other(data, i, end, depth);
        } else if (rest.startsWith("<!")) {
            end = markupEnd(data, i + 2, true);
            if (end >= 0)
                items.other(data, i, end, depth);
        } else if (rest.startsWith("</")) {
            end = markupEnd(data, i + 2, false);
            if (end >= 0)
                items.finish(data, i, end, depth);
            depth = std::max(0, depth - 1);
        } else {
            end = markupEnd(data, i + 1, false);
            if (end >= 0) {
                const bool empty = data[end - 1] == '/';
                items.start(data, i, end, depth + 1, empty);
                if (!empty && ++depth > maxDepth)
                    return failed(QStringLiteral("property list nested too deeply"));
            }
        }
        if (end < 0)
            return failed(QStringLiteral("XML property list ends inside a tag"));
        // Every '<' must start markup, so that no reading of quotes, comments or sections
        // can hide tags from this count.
        if (QByteArrayView(data).sliced(i + 1, end - i).contains('<'))
            return failed(QStringLiteral("XML property list with a '<' inside markup"));
        i = end + 1;
    }
    items.end(data);
    return true;
}

} // namespace tw
