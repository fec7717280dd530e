#include "platform/PlistIO.h"

#include "platform/EveryCore.h"
#include "platform/PlistInputCheck.h"
#include "platform/ReadBuffer.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <QTimeZone>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>
#include <plist/plist.h>

namespace tw {

namespace {

struct PlistFree {
    void operator()(void* node) const {
        if (node)
            plist_free(node);
    }
};
using PlistNode = std::unique_ptr<void, PlistFree>;

bool fail(QString* error, const QString& text) {
    if (error)
        *error = text;
    return false;
}

// Dates count seconds from the first instant of 2001 (UTC).
QDateTime referenceDate() {
    return QDateTime(QDate(2001, 1, 1), QTime(0, 0), QTimeZone::utc());
}

// Reads until `capacity` bytes are in or the file ends; the count read.
qint64 readUpTo(QFile& file, char* into, qint64 capacity) {
    qint64 got = 0;
    while (got < capacity) {
        const qint64 n = file.read(into + got, capacity - got);
        if (n <= 0)
            break;
        got += n;
    }
    return got;
}

// ---- libplist tree to ours ----

struct Reader {
    bool xml = false;
    QString* error = nullptr;

    std::optional<PlistValue> convert(plist_t node, int depth) {
        if (!node) {
            fail(error, QStringLiteral("property list holds an empty value"));
            return std::nullopt;
        }
        if (depth > kMaxPlistDepth) {
            fail(error, QStringLiteral("property list nested too deeply"));
            return std::nullopt;
        }
        switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN: {
            uint8_t b = 0;
            plist_get_bool_val(node, &b);
            return PlistValue::boolean(b != 0);
        }
        case PLIST_UINT: {
            // The library keeps every integer as 64 unsigned bits; negative ones wrap.
            uint64_t u = 0;
            plist_get_uint_val(node, &u);
            return PlistValue::integer(qint64(u));
        }
        case PLIST_REAL: {
            double d = 0;
            plist_get_real_val(node, &d);
            return PlistValue::real(d);
        }
        case PLIST_STRING: {
            uint64_t length = 0;
            const char* s = plist_get_string_ptr(node, &length);
            return PlistValue(QString::fromUtf8(s, s ? qsizetype(length) : 0));
        }
        case PLIST_DATA: {
            uint64_t length = 0;
            const char* d = plist_get_data_ptr(node, &length);
            return PlistValue(QByteArray(d, d ? qsizetype(length) : 0));
        }
        case PLIST_DATE: {
            int32_t sec = 0, usec = 0;
            plist_get_date_val(node, &sec, &usec);
            // Only whole seconds are kept: the library answers the fraction of a date before
            // 2001 without its sign.
            (void)usec;
            return PlistValue::date(referenceDate().addSecs(sec));
        }
        case PLIST_UID: {
            uint64_t u = 0;
            plist_get_uid_val(node, &u);
            return PlistValue::uid(u);
        }
        case PLIST_ARRAY: {
            PlistArray array;
            const uint32_t n = plist_array_get_size(node);
            array.reserve(n);
            for (uint32_t i = 0; i < n; ++i) {
                auto item = convert(plist_array_get_item(node, i), depth + 1);
                if (!item)
                    return std::nullopt;
                array.append(*item);
            }
            return PlistValue(array);
        }
        case PLIST_DICT:
            return convertDict(node, depth);
        default:
            fail(error, QStringLiteral("property list holds a value of an unknown kind"));
            return std::nullopt;
        }
    }

    std::optional<PlistValue> convertDict(plist_t node, int depth) {
        // The XML form spells a keyed-archive reference as a dictionary of one "CF$UID" integer.
        if (xml && plist_dict_get_size(node) == 1) {
            plist_t ref = plist_dict_get_item(node, "CF$UID");
            if (ref && plist_get_node_type(ref) == PLIST_UINT) {
                uint64_t u = 0;
                plist_get_uint_val(ref, &u);
                if (qint64(u) >= 0)
                    return PlistValue::uid(u);
            }
        }
        PlistDict dict;
        plist_dict_iter it = nullptr;
        plist_dict_new_iter(node, &it);
        bool ok = it != nullptr;
        while (ok) {
            char* key = nullptr;
            plist_t item = nullptr;
            plist_dict_next_item(node, it, &key, &item);
            if (!item) {
                free(key);
                break;
            }
            auto value = convert(item, depth + 1);
            if (value)
                dict.insert(QString::fromUtf8(key), *value);
            else
                ok = false;
            free(key);
        }
        free(it);
        if (!ok)
            return std::nullopt;
        return PlistValue(dict);
    }
};

// ---- our tree to libplist's ----

struct Writer {
    QString* error = nullptr;
    quint64 bytes = 0; // rough size of the output so far

    plist_t build(const PlistValue& v, int depth) {
        if (depth > kMaxPlistDepth) {
            fail(error, QStringLiteral("property list nested too deeply"));
            return nullptr;
        }
        bytes += 16;
        switch (v.type()) {
        case PlistType::None:
            fail(error, QStringLiteral("property list holds an empty value"));
            return nullptr;
        case PlistType::String: {
            const QString s = v.toString();
            if (s.contains(QChar(0))) {
                fail(error, QStringLiteral("property list string holds a NUL character"));
                return nullptr;
            }
            const QByteArray utf8 = s.toUtf8();
            bytes += quint64(utf8.size()) * 2; // escapes in the XML form
            return plist_new_string(utf8.constData());
        }
        case PlistType::Integer:
            return plist_new_uint(uint64_t(v.toInteger()));
        case PlistType::Real:
            return plist_new_real(v.toReal());
        case PlistType::Boolean:
            return plist_new_bool(v.toBool() ? 1 : 0);
        case PlistType::Data: {
            const QByteArray d = v.toData();
            bytes += quint64(d.size()) * 4 / 3 + 8;
            return plist_new_data(d.constData(), uint64_t(d.size()));
        }
        case PlistType::Date: {
            const qint64 sec = referenceDate().secsTo(v.toDate());
            if (!v.toDate().isValid() || sec < std::numeric_limits<int32_t>::min() ||
                sec > std::numeric_limits<int32_t>::max()) {
                fail(error, QStringLiteral("property list date out of range"));
                return nullptr;
            }
            return plist_new_date(int32_t(sec), 0);
        }
        case PlistType::Uid:
            return plist_new_uid(v.toUid());
        case PlistType::Array: {
            PlistNode array(plist_new_array());
            for (const PlistValue& item : v.toArray()) {
                plist_t child = build(item, depth + 1);
                if (!child)
                    return nullptr;
                plist_array_append_item(array.get(), child);
            }
            return array.release();
        }
        case PlistType::Dictionary: {
            PlistNode dict(plist_new_dict());
            const PlistDict& d = v.toDict();
            for (auto it = d.constBegin(); it != d.constEnd(); ++it) {
                if (it.key().contains(QChar(0))) {
                    fail(error, QStringLiteral("property list key holds a NUL character"));
                    return nullptr;
                }
                plist_t child = build(it.value(), depth + 1);
                if (!child)
                    return nullptr;
                const QByteArray key = it.key().toUtf8();
                bytes += quint64(key.size()) * 2;
                plist_dict_set_item(dict.get(), key.constData(), child);
            }
            return dict.release();
        }
        }
        return nullptr;
    }
};

// A list whose root array holds many items (a design's objects) is parsed and converted item by
// item on every core, each item's element parsed as a list of its own. Nothing when an item
// fails: the list is then read as one, and fails as it does.
constexpr size_t kItemsReadApart = 256;
std::optional<PlistValue> itemsReadOnEveryCore(const QByteArray& data, const std::vector<XmlSpan>& spans) {
    constexpr size_t kItemsPerPiece = 32;
    const size_t n = spans.size();
    std::vector<std::optional<PlistValue>> items(n);
    std::atomic<bool> failed{false};
    forEachOnEveryCore(int((n + kItemsPerPiece - 1) / kItemsPerPiece), [&](int piece) {
        static constexpr QByteArrayView open("<plist>"), close("</plist>");
        QByteArray element;
        QString ignored; // the whole list's reading gives the reason
        Reader reader{true, &ignored};
        const size_t end = std::min(n, (size_t(piece) + 1) * kItemsPerPiece);
        for (size_t i = size_t(piece) * kItemsPerPiece; i < end && !failed.load(std::memory_order_relaxed); ++i) {
            element.clear();
            element.append(open);
            element.append(QByteArrayView(data).sliced(spans[i].begin, spans[i].end - spans[i].begin));
            element.append(close);
            plist_t raw = nullptr;
            plist_from_xml(element.constData(), uint32_t(element.size()), &raw);
            const PlistNode item(raw);
            if (item)
                items[i] = reader.convert(item.get(), 2); // where the whole list's items stand
            if (!items[i]) {
                failed = true;
                return;
            }
        }
    });
    if (failed)
        return std::nullopt;
    PlistArray array;
    array.reserve(qsizetype(n));
    for (auto& item : items)
        array.append(std::move(*item));
    return PlistValue(array);
}

} // namespace

std::optional<PlistValue> plistFromData(const QByteArray& data, QString* error) {
    if (data.size() > kMaxPlistBytes) {
        fail(error, QStringLiteral("property list too large"));
        return std::nullopt;
    }
    const bool binary = data.startsWith("bplist");
    std::vector<XmlSpan> items;
    if (binary ? !checkBinaryPlistShape(data, kMaxPlistDepth, error)
               : !checkXmlPlistShape(data, kMaxPlistDepth + 2, error, &items)) // the plist element and a leaf
        return std::nullopt;
    if (items.size() >= kItemsReadApart)
        if (auto read = itemsReadOnEveryCore(data, items))
            return read;

    plist_t raw = nullptr;
    if (binary) {
        plist_from_bin(data.constData(), uint32_t(data.size()), &raw);
    } else {
        // Text editors may put a byte-order mark in front; the parser does not expect one.
        const qsizetype skip = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
        plist_from_xml(data.constData() + skip, uint32_t(data.size() - skip), &raw);
    }
    PlistNode root(raw);
    if (!root) {
        fail(error, QStringLiteral("not a property list"));
        return std::nullopt;
    }
    Reader reader{!binary, error};
    return reader.convert(root.get(), 1);
}

std::optional<PlistValue> plistFromFile(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        fail(error, file.errorString());
        return std::nullopt;
    }
    if (file.size() > kMaxPlistBytes) {
        fail(error, QStringLiteral("property list too large"));
        return std::nullopt;
    }
    // Read into one buffer of the file's size and a byte (one allocation, no copy), laid out so
    // that filling it is cheap (ReadBuffer.h), and parsed where it lies.
    const qint64 capacity = file.size() + 1;
    const ReadBuffer buffer(qsizetype(capacity) + 1); // and the NUL a byte array ends with
    if (!buffer.data()) {
        fail(error, QStringLiteral("not enough memory to read the property list"));
        return std::nullopt;
    }
    const qint64 got = readUpTo(file, buffer.data(), capacity);
    if (got < capacity) {
        buffer.data()[got] = '\0';
        return plistFromData(QByteArray::fromRawData(buffer.data(), qsizetype(got)), error);
    }
    // Longer than it said (it grows while being read, or tells no size): read on, up to one byte
    // past the limit, so that it is still bounded.
    QByteArray data(buffer.data(), qsizetype(got));
    while (data.size() <= kMaxPlistBytes) {
        const qsizetype before = data.size();
        data.resize(qsizetype(std::min<qint64>(2 * qint64(before), kMaxPlistBytes + 1)));
        const qint64 wanted = data.size() - before;
        const qint64 n = readUpTo(file, data.data() + before, wanted);
        data.truncate(before + qsizetype(n));
        if (n < wanted)
            break;
    }
    return plistFromData(data, error);
}

QByteArray plistToData(const PlistValue& value, PlistFormat format, QString* error) {
    Writer writer{error};
    PlistNode root(writer.build(value, 1));
    if (!root)
        return QByteArray();
    if (writer.bytes > quint64(kMaxPlistBytes)) {
        fail(error, QStringLiteral("property list too large"));
        return QByteArray();
    }
    char* out = nullptr;
    uint32_t length = 0;
    QByteArray result;
    if (format == PlistFormat::Xml) {
        plist_to_xml(root.get(), &out, &length);
        if (out)
            result = QByteArray(out, qsizetype(length));
        plist_to_xml_free(out);
        // An XML reader folds every raw line end into a line feed, so a carriage return in a
        // string (a coupon's "\r\n", text pasted from elsewhere) would come back without it.
        // The writer puts none of its own in the markup: every one here is content.
        result.replace('\r', "&#13;");
    } else {
        plist_to_bin(root.get(), &out, &length);
        if (out)
            result = QByteArray(out, qsizetype(length));
        plist_to_bin_free(out);
    }
    if (result.isEmpty() || result.size() > kMaxPlistBytes) {
        fail(error, QStringLiteral("property list could not be written"));
        return QByteArray();
    }
    return result;
}

} // namespace tw
