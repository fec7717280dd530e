// The completion of an exported PDF as an appended update. The file is Qt's writer's own, just
// written: a classic cross-reference table, a trailer naming the document information, page
// dictionaries without streams. Only that table, the trailer and the page and information
// dictionaries are read; no page content is read or written again.
#include "output/PdfParts.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

[[noreturn]] void damaged(const char* what) {
    throw std::runtime_error(std::string("the written file ") + what);
}

// The bytes read end before what is being read does: more is read, or the file is cut short.
struct RanOut : std::runtime_error {
    RanOut() : std::runtime_error("the written file is cut short") {}
};

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool isDelimiter(char c) {
    return isSpace(c) || c == '/' || c == '<' || c == '>' || c == '[' || c == ']' || c == '(' || c == ')' ||
           c == '{' || c == '}' || c == '%';
}

qsizetype skipSpace(const QByteArray& bytes, qsizetype at) {
    while (at < bytes.size() && isSpace(bytes[at]))
        ++at;
    return at;
}

// A whole number at `at` (after blanks); `at` moves past it.
long long numberAt(const QByteArray& bytes, qsizetype& at) {
    at = skipSpace(bytes, at);
    const qsizetype begin = at;
    while (at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9')
        ++at;
    if (at == begin || at - begin > 18)
        damaged("has a damaged cross-reference table");
    return bytes.mid(begin, at - begin).toLongLong();
}

// One value of a dictionary, kept as written, and the end of it: a string (literal, with its
// nesting and escapes, or hexadecimal), a nested dictionary or array, or a plain token (a name, a
// number, a reference's parts).
qsizetype valueEnd(const QByteArray& bytes, qsizetype at) {
    if (at >= bytes.size())
        throw RanOut();
    const char c = bytes[at];
    if (c == '(') {
        int depth = 0;
        for (; at < bytes.size(); ++at) {
            if (bytes[at] == '\\')
                ++at;
            else if (bytes[at] == '(')
                ++depth;
            else if (bytes[at] == ')' && --depth == 0)
                return at + 1;
        }
        throw RanOut();
    }
    if (c == '<' && at + 1 < bytes.size() && bytes[at + 1] == '<') {
        int depth = 0;
        while (at + 1 < bytes.size()) {
            if (bytes[at] == '(' || (bytes[at] == '<' && bytes[at + 1] != '<' && depth > 0) ||
                (bytes[at] == '[' && depth > 0)) {
                at = valueEnd(bytes, at);
                continue;
            }
            if (bytes[at] == '<' && bytes[at + 1] == '<') {
                ++depth;
                at += 2;
            } else if (bytes[at] == '>' && bytes[at + 1] == '>') {
                at += 2;
                if (--depth == 0)
                    return at;
            } else {
                ++at;
            }
        }
        throw RanOut();
    }
    if (c == '<') {
        const qsizetype end = bytes.indexOf('>', at);
        if (end < 0)
            throw RanOut();
        return end + 1;
    }
    if (c == '[') {
        int depth = 0;
        while (at < bytes.size()) {
            if (bytes[at] == '(' || bytes[at] == '<') {
                at = valueEnd(bytes, at);
                continue;
            }
            if (bytes[at] == '[')
                ++depth;
            else if (bytes[at] == ']' && --depth == 0)
                return at + 1;
            ++at;
        }
        throw RanOut();
    }
    ++at; // a name's slash, or the token's first character
    while (at < bytes.size() && !isDelimiter(bytes[at]))
        ++at;
    return at;
}

// A dictionary's entries in their order: each key (a name, with its slash) and its value exactly as
// written (strings may hold any byte). A reference's value is "n g R".
using Entries = std::vector<std::pair<QByteArray, QByteArray>>;

Entries entriesOf(const QByteArray& bytes, qsizetype at) {
    at = skipSpace(bytes, at);
    if (at + 2 > bytes.size())
        throw RanOut();
    if (!bytes.mid(at, 2).startsWith("<<"))
        damaged("has a damaged dictionary");
    at += 2;
    Entries entries;
    for (;;) {
        at = skipSpace(bytes, at);
        if (at + 1 >= bytes.size())
            throw RanOut();
        if (bytes[at] == '>' && bytes[at + 1] == '>')
            return entries;
        if (bytes[at] != '/')
            damaged("has a damaged dictionary");
        const qsizetype keyEnd = valueEnd(bytes, at);
        QByteArray key = bytes.mid(at, keyEnd - at);
        at = skipSpace(bytes, keyEnd);
        qsizetype end = valueEnd(bytes, at);
        // A reference: two numbers and R.
        const qsizetype second = skipSpace(bytes, end);
        if (second < bytes.size() && bytes[second] >= '0' && bytes[second] <= '9') {
            const qsizetype secondEnd = valueEnd(bytes, second);
            const qsizetype r = skipSpace(bytes, secondEnd);
            if (r < bytes.size() && bytes[r] == 'R' && (r + 1 == bytes.size() || isDelimiter(bytes[r + 1])))
                end = r + 1;
        }
        entries.emplace_back(std::move(key), bytes.mid(at, end - at));
        at = end;
    }
}

std::optional<QByteArray> valueOf(const Entries& entries, const char* key) {
    for (const auto& [name, value] : entries)
        if (name == key)
            return value;
    return std::nullopt;
}

QByteArray dictionaryOf(const Entries& entries) {
    QByteArray out = "<<";
    for (const auto& [name, value] : entries)
        out += ' ' + name + ' ' + value;
    return out + " >>";
}

// The object a reference "n g R" names.
int objectOf(const QByteArray& reference) {
    bool ok = false;
    const int id = reference.simplified().split(' ').value(0).toInt(&ok);
    if (!ok || id <= 0)
        damaged("has a damaged reference");
    return id;
}

struct CrossReference {
    std::vector<long long> offsets; // by object number; -1 for a free or missing one
    Entries trailer;
    long long at = 0; // where the table starts
};

// `size` bytes of the file from `at` (fewer at its end).
QByteArray bytesAt(QFile& file, long long at, long long size) {
    if (!file.seek(at))
        damaged("cannot be read");
    return file.read(size);
}

// The table and the trailer, read from the table's start to the end of the file: offsets in the
// table are the file's, the rest relative to the table.
CrossReference crossReferenceOf(QFile& file) {
    CrossReference table;
    const long long size = file.size();
    const QByteArray end = bytesAt(file, std::max(0LL, size - 1024), 1024);
    const qsizetype tail = end.lastIndexOf("startxref");
    if (tail < 0)
        damaged("has no cross-reference table");
    qsizetype at = tail + 9;
    table.at = numberAt(end, at);
    if (table.at <= 0 || table.at >= size)
        damaged("has a damaged cross-reference offset");
    const QByteArray bytes = bytesAt(file, table.at, size - table.at);
    if (!bytes.startsWith("xref"))
        damaged("has a damaged cross-reference offset");
    at = 4;
    for (;;) {
        at = skipSpace(bytes, at);
        if (bytes.mid(at, 7).startsWith("trailer"))
            break;
        const long long first = numberAt(bytes, at);
        const long long count = numberAt(bytes, at);
        if (first + count > 10'000'000)
            damaged("has a damaged cross-reference table");
        if (table.offsets.size() < size_t(first + count))
            table.offsets.resize(size_t(first + count), -1);
        for (long long i = 0; i < count; ++i) {
            const long long offset = numberAt(bytes, at);
            numberAt(bytes, at); // generation
            at = skipSpace(bytes, at);
            if (at >= bytes.size() || (bytes[at] != 'n' && bytes[at] != 'f'))
                damaged("has a damaged cross-reference table");
            const bool inUse = bytes[at] == 'n';
            ++at;
            if (inUse && (offset <= 0 || offset >= table.at))
                damaged("has a damaged cross-reference table");
            table.offsets[size_t(first + i)] = inUse ? offset : -1;
        }
    }
    table.trailer = entriesOf(bytes, at + 7);
    return table;
}

// Object `id`'s dictionary; nothing when the object is not one. What is read grows until the
// dictionary is whole (pages and the document information are a few hundred bytes).
std::optional<Entries> readDictionary(QFile& file, const CrossReference& table, size_t id) {
    if (id >= table.offsets.size() || table.offsets[id] < 0)
        return std::nullopt;
    const long long limit = table.at - table.offsets[id];
    for (long long window = 4096;; window *= 16) {
        const QByteArray bytes = bytesAt(file, table.offsets[id], std::min(window, limit));
        try {
            const qsizetype head = bytes.indexOf("obj");
            if (head < 0 || head > 24)
                damaged("has a damaged object");
            const qsizetype at = skipSpace(bytes, head + 3);
            if (at + 2 <= bytes.size() && bytes.mid(at, 2) != "<<")
                return std::nullopt;
            return entriesOf(bytes, at);
        } catch (const RanOut&) {
            if (window >= limit)
                throw;
        }
    }
}

QByteArray number(double value) {
    QByteArray text = QByteArray::number(std::round(value * 1e4) / 1e4, 'f', 4);
    while (text.endsWith('0'))
        text.chop(1);
    if (text.endsWith('.'))
        text.chop(1);
    return text == "-0" ? QByteArray("0") : text;
}

QByteArray literal(const char* text) {
    QByteArray out = "(";
    for (const char* c = text; *c; ++c) {
        if (*c == '(' || *c == ')' || *c == '\\')
            out += '\\';
        out += *c;
    }
    return out + ')';
}

bool sameBox(const QByteArray& box, const QSizeF& page) {
    const QList<QByteArray> parts = box.mid(1, box.size() - 2).simplified().split(' ');
    if (parts.size() != 4)
        return false;
    const double expected[] = {0, 0, page.width(), page.height()};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        if (std::abs(parts[i].toDouble(&ok) - expected[i]) > 1e-6 || !ok)
            return false;
    }
    return true;
}

// The references an array of them holds ("[3 0 R 7 0 R]"), by object number.
std::vector<int> referencesIn(const QByteArray& array) {
    const QList<QByteArray> parts = array.mid(1, array.size() - 2).simplified().split(' ');
    std::vector<int> ids;
    for (qsizetype i = 0; i + 2 < parts.size(); i += 3) {
        if (parts[i + 2] != "R")
            damaged("has a damaged page list");
        ids.push_back(objectOf(parts[i]));
    }
    if (parts.size() % 3 != 0 && !(parts.size() == 1 && parts[0].isEmpty()))
        damaged("has a damaged page list");
    return ids;
}

// The page objects in their order, from the page tree the catalog names.
std::vector<int> pagesOf(QFile& file, const CrossReference& table) {
    const std::optional<QByteArray> root = valueOf(table.trailer, "/Root");
    const std::optional<Entries> catalog =
        root ? readDictionary(file, table, size_t(objectOf(*root))) : std::nullopt;
    const std::optional<QByteArray> tree = catalog ? valueOf(*catalog, "/Pages") : std::nullopt;
    if (!tree)
        damaged("has no page list");
    std::vector<int> pages;
    std::vector<int> pending{objectOf(*tree)};
    std::vector<bool> seen(table.offsets.size(), false);
    while (!pending.empty()) {
        const int id = pending.back();
        pending.pop_back();
        const std::optional<Entries> node = readDictionary(file, table, size_t(id));
        if (!node || seen[size_t(id)])
            damaged("has a damaged page list");
        seen[size_t(id)] = true;
        const std::optional<QByteArray> type = valueOf(*node, "/Type");
        if (type && type->trimmed() == "/Page") {
            pages.push_back(id);
            continue;
        }
        const std::optional<QByteArray> kids = valueOf(*node, "/Kids");
        if (!kids || !kids->startsWith('['))
            damaged("has a damaged page list");
        const std::vector<int> ids = referencesIn(*kids);
        pending.insert(pending.end(), ids.rbegin(), ids.rend());
    }
    return pages;
}
} // namespace

bool Pdf_File_Is_Whole(const QString& path) {
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        crossReferenceOf(file);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Complete_Pdf_File(const QString& path, const std::vector<QSizeF>& pages, QString* error) {
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            throw std::runtime_error(file.errorString().toStdString());
        const CrossReference table = crossReferenceOf(file);

        // The objects the update gives again, by number, with their new value.
        std::vector<std::pair<int, QByteArray>> changed;
        const std::vector<int> pageIds = pagesOf(file, table);
        if (pageIds.size() != pages.size())
            damaged("does not hold every page");
        for (size_t page = 0; page < pageIds.size(); ++page) {
            Entries entries = *readDictionary(file, table, size_t(pageIds[page]));
            const QSizeF size = pages[page];
            const std::optional<QByteArray> box = valueOf(entries, "/MediaBox");
            if (box && sameBox(*box, size))
                continue;
            const QByteArray exact = "[0 0 " + number(size.width()) + ' ' + number(size.height()) + ']';
            bool media = false;
            for (auto& [name, value] : entries) {
                if (name == "/MediaBox" || name == "/CropBox" || name == "/BleedBox" || name == "/TrimBox" ||
                    name == "/ArtBox") {
                    value = exact;
                    media = media || name == "/MediaBox";
                }
            }
            if (!media)
                entries.emplace_back("/MediaBox", exact);
            changed.emplace_back(pageIds[page], dictionaryOf(entries));
        }

        const std::optional<QByteArray> infoReference = valueOf(table.trailer, "/Info");
        const std::optional<Entries> written =
            infoReference ? readDictionary(file, table, size_t(objectOf(*infoReference))) : std::nullopt;
        if (!written)
            damaged("has no document information");
        Entries info;
        for (const auto& entry : *written)
            if (entry.first != "/Author" && entry.first != "/Subject" && entry.first != "/Keywords")
                info.push_back(entry);
        info.emplace_back("/Author", literal(pdfinfo::kAuthor));
        info.emplace_back("/Subject", literal(pdfinfo::kSubject));
        info.emplace_back("/Keywords", literal(pdfinfo::kKeywords));
        changed.emplace_back(objectOf(*infoReference), dictionaryOf(info));
        std::sort(changed.begin(), changed.end());

        // The update: the changed objects, a cross-reference section for them alone (a subsection
        // per run of consecutive numbers), and a trailer that points back at the writer's table.
        const long long start = file.size();
        QByteArray update = "\n";
        std::vector<long long> offsets;
        for (const auto& [id, value] : changed) {
            offsets.push_back(start + update.size());
            update += QByteArray::number(id) + " 0 obj\n" + value + "\nendobj\n";
        }
        const long long crossReference = start + update.size();
        update += "xref\n";
        for (size_t i = 0; i < changed.size();) {
            size_t run = i + 1;
            while (run < changed.size() && changed[run].first == changed[run - 1].first + 1)
                ++run;
            update +=
                QByteArray::number(changed[i].first) + ' ' + QByteArray::number(qulonglong(run - i)) + '\n';
            for (; i < run; ++i)
                update += QByteArray::number(offsets[i]).rightJustified(10, '0') + " 00000 n\r\n";
        }
        Entries trailer;
        for (const char* key : {"/Size", "/Root", "/Info", "/ID"})
            if (const std::optional<QByteArray> value = valueOf(table.trailer, key))
                trailer.emplace_back(key, *value);
        trailer.emplace_back("/Prev", QByteArray::number(table.at));
        update += "trailer\n" + dictionaryOf(trailer) + "\nstartxref\n" + QByteArray::number(crossReference) +
                  "\n%%EOF\n";
        if (!file.seek(start) || file.write(update) != update.size() || !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
        file.close();
        return true;
    } catch (const std::exception& failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}
