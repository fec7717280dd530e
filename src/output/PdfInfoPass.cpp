// The libqpdf passes over the part files of an exported PDF. Built as C++17: libqpdf's headers do
// not compile as C++20 with this compiler and library.
#include "output/PdfParts.h"

#include <QFile>

#include <qpdf/Pl_Buffer.hh>
#include <qpdf/Pl_Flate.hh>
#include <qpdf/Pl_QPDFTokenizer.hh>
#include <qpdf/Pl_String.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFObjectHandle.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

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

std::string thousandths(double value) {
    return rounded(value, 3);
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

// The page's content made compact and compressed, after `prefix`, as its one content stream.
void compactPageContent(QPDF& pdf, QPDFPageObjectHelper& page, const std::string& prefix) {
    std::string compact = prefix;
    {
        Pl_String into("compact", nullptr, compact);
        CompactContent filter;
        page.filterContents(&filter, &into);
    }
    std::string compressed;
    {
        Pl_String into("compressed", nullptr, compressed);
        Pl_Flate flate("flate", &into, Pl_Flate::a_deflate);
        flate.write(reinterpret_cast<const unsigned char*>(compact.data()), compact.size());
        flate.finish();
    }
    QPDFObjectHandle stream = QPDFObjectHandle::newStream(&pdf, compressed);
    stream.getDict().replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
    page.getObjectHandle().replaceKey("/Contents", stream);
}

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

bool Compact_Pdf_Part(const QString& source, const QString& compacted, QString* error) {
    try {
        QPDF pdf;
        read(pdf, source);
        for (QPDFPageObjectHelper& page : QPDFPageDocumentHelper(pdf).getAllPages())
            compactPageContent(pdf, page, std::string());
        const QByteArray name = QFile::encodeName(compacted);
        QPDFWriter writer(pdf, name.constData());
        writer.setDecodeLevel(qpdf_dl_none); // streams go as compressed as they came
        writer.write();
        return true;
    } catch (const std::exception& failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}

bool Join_Pdf_Parts(const std::vector<QString>& parts, const std::vector<PdfPartPage>& order,
                    const QString& destination, const std::vector<QSizeF>& pages, QString* error) {
    try {
        std::vector<std::unique_ptr<QPDF>> read_parts;
        std::vector<std::vector<QPDFPageObjectHelper>> partPages;
        for (const QString& path : parts) {
            read_parts.push_back(std::make_unique<QPDF>());
            read(*read_parts.back(), path);
            partPages.push_back(QPDFPageDocumentHelper(*read_parts.back()).getAllPages());
        }
        QPDF pdf;
        pdf.emptyPDF();
        QPDFPageDocumentHelper joined(pdf);
        for (const PdfPartPage& from : order) {
            if (from.part < 0 || size_t(from.part) >= partPages.size() || from.page < 0 ||
                size_t(from.page) >= partPages[size_t(from.part)].size())
                throw std::runtime_error("a page is missing from the written parts");
            joined.addPage(partPages[size_t(from.part)][size_t(from.page)], false);
        }
        // The document information the writer set (title, creator, dates), completed.
        QPDFObjectHandle info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        if (!read_parts.empty()) {
            QPDFObjectHandle written = read_parts.front()->getTrailer().getKey("/Info");
            if (written.isDictionary())
                for (const std::string& key : written.getKeys())
                    if (written.getKey(key).isString())
                        info.replaceKey(key, QPDFObjectHandle::newString(written.getKey(key).getStringValue()));
        }
        info.replaceKey("/Author", QPDFObjectHandle::newUnicodeString(pdfinfo::kAuthor));
        info.replaceKey("/Subject", QPDFObjectHandle::newUnicodeString(pdfinfo::kSubject));
        info.replaceKey("/Keywords", QPDFObjectHandle::newUnicodeString(pdfinfo::kKeywords));
        pdf.getTrailer().replaceKey("/Info", info);
        std::vector<QPDFPageObjectHelper> all = joined.getAllPages();
        for (size_t i = 0; i < all.size() && i < pages.size(); ++i) {
            QPDFObjectHandle page = all[i].getObjectHandle();
            // The writer rounds a page to whole points and lays its content out from that
            // height's top: the content moves down by the difference, onto the exact page.
            QPDFObjectHandle box = page.getKey("/MediaBox");
            const double top = box.isArray() && box.getArrayNItems() == 4 ? box.getArrayItem(3).getNumericValue()
                                                                           : pages[i].height();
            const double drop = top - pages[i].height();
            if (std::abs(drop) > 1e-6) {
                const std::string shift = "1 0 0 1 0 " + thousandths(-drop) + " cm\n";
                all[i].addPageContents(QPDFObjectHandle::newStream(&pdf, shift), true);
            }
            const QPDFObjectHandle exact = QPDFObjectHandle::newArray(
                {number(0), number(0), number(pages[i].width()), number(pages[i].height())});
            page.replaceKey("/MediaBox", exact);
            for (const char* other : {"/CropBox", "/BleedBox", "/TrimBox", "/ArtBox"})
                if (page.hasKey(other))
                    page.replaceKey(other, exact);
        }
        // The writer keeps the name until it has written.
        const QByteArray name = QFile::encodeName(destination);
        QPDFWriter writer(pdf, name.constData());
        writer.setDecodeLevel(qpdf_dl_none); // streams go as compressed as they came
        writer.setObjectStreamMode(qpdf_o_generate);
        writer.write();
        return true;
    } catch (const std::exception& failure) {
        if (error)
            *error = QString::fromLocal8Bit(failure.what());
        return false;
    }
}
