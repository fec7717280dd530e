// The libqpdf side of an exported PDF: its completion as an appended update, and the compact form
// of page content. Built as C++17: libqpdf's headers do not compile as C++20 with this compiler and
// library.
#include "output/PdfParts.h"

#include <QFile>

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_QPDFTokenizer.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>

namespace {

QPDFObjectHandle number(double value) {
    return QPDFObjectHandle::newReal(value, 4, true);
}

// A number to `decimals` places (0 to 9), as short as it can be written ("12.5", "-3").
std::string rounded(double value, int decimals) {
    static const long long kScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000, 1000000000};
    const long long scale = kScale[std::clamp(decimals, 0, 9)];
    const long long n = std::llround(value * double(scale));
    const unsigned long long magnitude = n < 0 ? 0ULL - (unsigned long long)n : (unsigned long long)n;
    std::string s = std::to_string(magnitude / (unsigned long long)scale);
    unsigned long long fraction = magnitude % (unsigned long long)scale;
    if (fraction != 0) {
        std::string digits = std::to_string(fraction);
        digits.insert(0, size_t(std::clamp(decimals, 0, 9)) - digits.size(), '0');
        while (digits.back() == '0')
            digits.pop_back();
        s += '.';
        s += digits;
    }
    return n < 0 ? "-" + s : s;
}

// A number as written, without trailing zeros after its point.
std::string trimmed(std::string s) {
    if (s.find('.') == std::string::npos)
        return s;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    if (s.empty() || s == "-" || s == "+")
        s += '0';
    return s;
}

double valueOf(const std::string& text) {
    double value = 0;
    const char* begin = text.data();
    if (*begin == '+')
        ++begin;
    std::from_chars(begin, text.data() + text.size(), value);
    return value;
}

// Page content as the writer makes it, written again compact: path coordinates to a thousandth of
// a point (a third of a micrometre; more places where a `cm` has magnified the units), other numbers without their trailing zeros, and each closed
// rectangle drawn as five points written as one `re` (same corner, same direction), which is how
// barcode bars arrive. Everything else passes as it is.
class CompactContent : public QPDFObjectHandle::TokenFilter {
  public:
    void handleToken(QPDFTokenizer::Token const& token) override {
        switch (token.getType()) {
        case QPDFTokenizer::tt_space:
        case QPDFTokenizer::tt_comment:
        case QPDFTokenizer::tt_eof:
            return;
        case QPDFTokenizer::tt_integer:
        case QPDFTokenizer::tt_real:
            operands_.push_back(token.getValue());
            numbers_.push_back(true);
            return;
        case QPDFTokenizer::tt_word:
            operatorToken(token.getValue());
            return;
        default:
            // Names, strings, arrays, dictionaries, inline images: no number runs of ours.
            numbers_.push_back(false);
            operands_.push_back(token.getRawValue());
            return;
        }
    }

    void handleEOF() override {
        flushPath();
        writeOperands();
    }

  private:
    struct Point {
        std::string x, y;
    };

    static bool isPathOperator(const std::string& op) {
        return op == "m" || op == "l" || op == "c" || op == "v" || op == "y" || op == "re";
    }

    bool numericOperands(size_t count) const {
        if (numbers_.size() != count)
            return false;
        for (bool number : numbers_)
            if (!number)
                return false;
        return true;
    }

    void operatorToken(const std::string& op) {
        if ((op == "m" || op == "l") && numericOperands(2) && (op == "m" || !path_.empty())) {
            if (op == "m")
                flushPath();
            path_.push_back(Point{pathNumber(valueOf(operands_[0])), pathNumber(valueOf(operands_[1]))});
            clearOperands();
            if (path_.size() > 5)
                flushPath(); // no rectangle: the rest of it goes as it comes
            return;
        }
        if (op == "h" && operands_.empty() && closesRectangle()) {
            const double x = valueOf(path_[0].x), y = valueOf(path_[0].y);
            const double w = valueOf(path_[1].x) - x, h = valueOf(path_[2].y) - y;
            write(path_[0].x + " " + path_[0].y + " " + pathNumber(w) + " " + pathNumber(h) + " re\n");
            path_.clear();
            return;
        }
        flushPath();
        followScale(op);
        const bool path = isPathOperator(op);
        for (size_t i = 0; i < operands_.size(); ++i)
            if (numbers_[i])
                operands_[i] = path ? pathNumber(valueOf(operands_[i])) : trimmed(std::move(operands_[i]));
        writeOperands();
        write(op + "\n");
    }

    // How far the units are magnified: saved by q, restored by Q, multiplied by each cm.
    void followScale(const std::string& op) {
        if (op == "q") {
            scales_.push_back(scale_);
        } else if (op == "Q") {
            if (!scales_.empty()) {
                scale_ = scales_.back();
                scales_.pop_back();
            }
        } else if (op == "cm" && numericOperands(6)) {
            const double a = valueOf(operands_[0]), b = valueOf(operands_[1]);
            const double c = valueOf(operands_[2]), d = valueOf(operands_[3]);
            scale_ *= std::max(std::hypot(a, b), std::hypot(c, d));
        }
    }

    // A path coordinate to a thousandth of a point on the page.
    std::string pathNumber(double value) const {
        const int extra = scale_ > 1 ? int(std::ceil(std::log10(scale_))) : 0;
        return rounded(value, 3 + std::min(extra, 6));
    }

    // p0 p1 p2 p3 p0 with the first side along x, the next along y and so on.
    bool closesRectangle() const {
        if (path_.size() != 5)
            return false;
        const Point &a = path_[0], &b = path_[1], &c = path_[2], &d = path_[3], &e = path_[4];
        return b.y == a.y && c.x == b.x && d.y == c.y && d.x == a.x && e.x == a.x && e.y == a.y;
    }

    void flushPath() {
        for (size_t i = 0; i < path_.size(); ++i)
            write(path_[i].x + " " + path_[i].y + (i == 0 ? " m\n" : " l\n"));
        path_.clear();
    }

    void writeOperands() {
        for (const std::string& operand : operands_)
            write(operand + " ");
        clearOperands();
    }

    void clearOperands() {
        operands_.clear();
        numbers_.clear();
    }

    std::vector<std::string> operands_;
    std::vector<bool> numbers_;
    std::vector<Point> path_;
    double scale_ = 1;
    std::vector<double> scales_;
};

} // namespace

std::string Compact_Pdf_Content(const std::string& content) {
    std::string compact;
    Pl_String into("compact", nullptr, compact);
    CompactContent filter;
    Pl_QPDFTokenizer tokens("content", &filter, &into);
    tokens.write(reinterpret_cast<const unsigned char*>(content.data()), content.size());
    tokens.finish();
    return compact;
}

namespace {

// A file read whole or not at all: a damaged file (a full disk cut it short) is a failure, not
// something to mend.
void read(QPDF& pdf, const QString& path) {
    pdf.setSuppressWarnings(true);
    pdf.setAttemptRecovery(false);
    const QByteArray input = QFile::encodeName(path);
    pdf.processFile(input.constData());
}

} // namespace

namespace {

// Where the file's last cross-reference section starts, from the `startxref` at its end.
long long lastCrossReference(QFile& file) {
    const qint64 tail = std::min<qint64>(file.size(), 1024);
    if (!file.seek(file.size() - tail))
        throw std::runtime_error("the written file cannot be read");
    const QByteArray end = file.read(tail);
    const qsizetype at = end.lastIndexOf("startxref");
    if (at < 0)
        throw std::runtime_error("the written file has no cross-reference table");
    bool ok = false;
    const long long offset = end.mid(at + 9).trimmed().split('\n').value(0).trimmed().toLongLong(&ok);
    if (!ok || offset <= 0)
        throw std::runtime_error("the written file's cross-reference offset cannot be read");
    return offset;
}

bool sameBox(QPDFObjectHandle box, const QSizeF& page) {
    if (!box.isArray() || box.getArrayNItems() != 4)
        return false;
    const double expected[] = {0, 0, page.width(), page.height()};
    for (int i = 0; i < 4; ++i) {
        QPDFObjectHandle n = box.getArrayItem(i);
        if (!n.isNumber() || std::abs(n.getNumericValue() - expected[i]) > 1e-6)
            return false;
    }
    return true;
}

} // namespace

bool Complete_Pdf_File(const QString& path, const std::vector<QSizeF>& pages, QString* error) {
    try {
        // The objects the update gives again, by number: generation and their new value.
        struct Changed {
            int id = 0;
            int generation = 0;
            std::string value;
        };
        std::vector<Changed> changed;
        std::string trailerKeys;
        {
            QPDF pdf;
            read(pdf, path);
            QPDFObjectHandle trailer = pdf.getTrailer();
            std::vector<QPDFPageObjectHelper> all = QPDFPageDocumentHelper(pdf).getAllPages();
            if (all.size() != pages.size())
                throw std::runtime_error("the written file does not hold every page");
            for (size_t i = 0; i < all.size(); ++i) {
                QPDFObjectHandle page = all[i].getObjectHandle();
                if (sameBox(page.getKey("/MediaBox"), pages[i]) || !page.isIndirect())
                    continue;
                const QPDFObjectHandle exact = QPDFObjectHandle::newArray(
                    {number(0), number(0), number(pages[i].width()), number(pages[i].height())});
                page.replaceKey("/MediaBox", exact);
                for (const char* other : {"/CropBox", "/BleedBox", "/TrimBox", "/ArtBox"})
                    if (page.hasKey(other))
                        page.replaceKey(other, exact);
                changed.push_back({page.getObjectID(), page.getGeneration(), page.unparseResolved()});
            }
            QPDFObjectHandle written = trailer.getKey("/Info");
            if (!written.isIndirect() || !written.isDictionary())
                throw std::runtime_error("the written file has no document information");
            QPDFObjectHandle info = QPDFObjectHandle::newDictionary();
            for (const std::string& key : written.getKeys())
                if (written.getKey(key).isString())
                    info.replaceKey(key, QPDFObjectHandle::newString(written.getKey(key).getStringValue()));
            info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(pdfinfo::kAuthor));
            info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(pdfinfo::kSubject));
            info.replaceKey("/Keywords", QPDFObjectHandle::newUnicodeString(pdfinfo::kKeywords));
            changed.push_back({written.getObjectID(), written.getGeneration(), info.unparse()});
            for (const char* key : {"/Size", "/Root", "/Info", "/ID"})
                if (trailer.hasKey(key))
                    trailerKeys += std::string(" ") + key + " " + trailer.getKey(key).unparse();
        }
        std::sort(changed.begin(), changed.end(), [](const Changed& a, const Changed& b) { return a.id < b.id; });

        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            throw std::runtime_error(file.errorString().toStdString());
        const long long previous = lastCrossReference(file);
        const long long start = file.size();
        // The update: the changed objects, a cross-reference section for them alone (a subsection
        // per run of consecutive numbers), and a trailer that points back at the writer's table.
        std::string update = "\n";
        std::vector<long long> offsets;
        for (const Changed& c : changed) {
            offsets.push_back(start + (long long)update.size());
            update += std::to_string(c.id) + " " + std::to_string(c.generation) + " obj\n" + c.value + "\nendobj\n";
        }
        const long long table = start + (long long)update.size();
        update += "xref\n";
        for (size_t i = 0; i < changed.size();) {
            size_t run = i + 1;
            while (run < changed.size() && changed[run].id == changed[run - 1].id + 1)
                ++run;
            update += std::to_string(changed[i].id) + " " + std::to_string(run - i) + "\n";
            for (; i < run; ++i) {
                char entry[32];
                std::snprintf(entry, sizeof entry, "%010lld %05d n\r\n", offsets[i], changed[i].generation);
                update += entry;
            }
        }
        update += "trailer\n<<" + trailerKeys + " /Prev " + std::to_string(previous) + " >>\nstartxref\n" +
                  std::to_string(table) + "\n%%EOF\n";
        if (!file.seek(start) || file.write(update.data(), qint64(update.size())) != qint64(update.size()) ||
            !file.flush())
            throw std::runtime_error(file.errorString().toStdString());
        file.close();
        return true;
    } catch (const std::exception& failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}
