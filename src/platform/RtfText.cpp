#include "platform/RtfText.h"

#include <QStringDecoder>
#include <QVarLengthArray>
#include <cctype>
#include <cstring>
#include <memory>

namespace tw {

namespace {

// Deeper than any document a word processor writes; protects the state stack.
constexpr int kMaxDepth = 4096;

struct GroupState {
    int unicodeSkip = 1; // \ucN: replacement bytes after each \uN
    bool skipped = false; // inside a destination that gives no text
};

// Destinations whose content is no part of the document's text. A list's bullet or number
// (\listtext, and \pntext in older writers) is written before each item for readers that draw no
// lists: it belongs to the list's drawing, not to the item.
bool isSkippedDestination(const QByteArray& word) {
    static const char* const names[] = {
        "fonttbl",  "colortbl", "stylesheet", "info",       "pict",      "object",   "header",
        "headerl",  "headerr",  "headerf",    "footer",     "footerl",   "footerr",  "footerf",
        "footnote", "listtable", "listoverridetable", "revtbl", "rsidtbl", "generator", "filetbl",
        "themedata", "colorschememapping", "datastore", "latentstyles", "xmlnstbl", "fldinst",
        "pntext",   "listtext", "pntxta",   "pntxtb",     "nonshppict", "bkmkstart", "bkmkend", "template",
        "private",  "pgdsctbl", "userprops",  "docvar",     "shpinst",   "sp",       "comment"};
    for (const char* name : names)
        if (word == name)
            return true;
    return false;
}

// The decoder of a Windows code page; Windows-1252 for pages the system does not know.
std::unique_ptr<QStringDecoder> decoderFor(int codePage) {
    if (codePage == 65001)
        return std::make_unique<QStringDecoder>(QStringConverter::Utf8);
    for (const QByteArray& name : {QByteArray("windows-") + QByteArray::number(codePage),
                                   QByteArray("cp") + QByteArray::number(codePage)}) {
        auto decoder = std::make_unique<QStringDecoder>(name.constData());
        if (decoder->isValid())
            return decoder;
    }
    if (codePage != 1252)
        return decoderFor(1252);
    return std::make_unique<QStringDecoder>(QStringConverter::Latin1);
}

class Reader {
  public:
    explicit Reader(const QByteArray& rtf) : in_(rtf), decoder_(decoderFor(1252)) {}

    std::optional<QString> run() {
        skipBlanks();
        if (!in_.sliced(pos_).startsWith("{\\rtf"))
            return std::nullopt;
        states_.push_back(GroupState{});
        while (pos_ < in_.size()) {
            const char c = in_.at(pos_);
            if (c == '{') {
                ++pos_;
                flushBytes();
                if (int(states_.size()) >= kMaxDepth)
                    return std::nullopt;
                states_.push_back(states_.back());
                // "{\*\name" marks a destination a reader that does not know it skips.
                if (in_.sliced(pos_).startsWith("\\*"))
                    states_.back().skipped = true;
            } else if (c == '}') {
                ++pos_;
                flushBytes();
                if (states_.size() > 1)
                    states_.pop_back();
                else
                    break; // the document's end
            } else if (c == '\\') {
                ++pos_;
                controlWord();
            } else if (c == '\r' || c == '\n') {
                ++pos_; // line ends of the source are no part of the text
            } else {
                ++pos_;
                addByte(c);
            }
        }
        flushBytes();
        return text_;
    }

  private:
    void skipBlanks() {
        while (pos_ < in_.size() && std::strchr(" \t\r\n", in_.at(pos_)) && in_.at(pos_) != '\0')
            ++pos_;
    }

    GroupState& state() { return states_.back(); }

    void addByte(char c) {
        if (!state().skipped)
            bytes_.append(c);
    }

    void addText(const QString& s) {
        flushBytes();
        if (!state().skipped)
            text_ += s;
    }

    // Bytes of a double-byte code page come as two \'hh in a row: decoded together.
    void flushBytes() {
        if (bytes_.isEmpty())
            return;
        text_ += decoder_->decode(bytes_);
        bytes_.clear();
    }

    static int hexValue(char c) {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    // Skips what stands for a \uN character in readers without Unicode: `count` bytes, a
    // \'hh or another control counting as one, never past the group's end.
    void skipReplacement(int count) {
        while (count > 0 && pos_ < in_.size()) {
            const char c = in_.at(pos_);
            if (c == '{' || c == '}')
                return;
            if (c == '\\') {
                if (pos_ + 3 < in_.size() + 0 && in_.at(pos_ + 1) == '\'') {
                    pos_ += 4;
                } else {
                    ++pos_;
                    QByteArray word;
                    int value = 0;
                    bool hasValue = false;
                    readWord(word, value, hasValue);
                }
            } else if (c == '\r' || c == '\n') {
                ++pos_;
                continue;
            } else {
                ++pos_;
            }
            --count;
        }
    }

    // Reads a control word's letters, its number and its one delimiting blank.
    void readWord(QByteArray& word, int& value, bool& hasValue) {
        if (pos_ >= in_.size())
            return;
        const char first = in_.at(pos_);
        if (!std::isalpha(static_cast<unsigned char>(first))) {
            word = QByteArray(1, first);
            ++pos_;
            return;
        }
        while (pos_ < in_.size() && std::isalpha(static_cast<unsigned char>(in_.at(pos_))) && word.size() < 32)
            word.append(in_.at(pos_++));
        bool negative = false;
        if (pos_ < in_.size() && in_.at(pos_) == '-') {
            negative = true;
            ++pos_;
        }
        qint64 number = 0;
        int digits = 0;
        while (pos_ < in_.size() && std::isdigit(static_cast<unsigned char>(in_.at(pos_)))) {
            if (digits++ < 10)
                number = number * 10 + (in_.at(pos_) - '0');
            ++pos_;
        }
        hasValue = digits > 0;
        number = std::min<qint64>(number, INT32_MAX);
        value = int(negative ? -number : number);
        if (pos_ < in_.size() && in_.at(pos_) == ' ')
            ++pos_;
    }

    void controlWord() {
        if (pos_ >= in_.size())
            return;
        const char c = in_.at(pos_);
        if (c == '\'') {
            const int high = pos_ + 1 < in_.size() ? hexValue(in_.at(pos_ + 1)) : -1;
            const int low = pos_ + 2 < in_.size() ? hexValue(in_.at(pos_ + 2)) : -1;
            pos_ += 1 + (high >= 0) + (high >= 0 && low >= 0);
            if (high >= 0 && low >= 0)
                addByte(char(high * 16 + low));
            return;
        }
        if (c == '\\' || c == '{' || c == '}') {
            ++pos_;
            addByte(c);
            return;
        }
        if (c == '\r' || c == '\n') { // "\" before a line end is a paragraph mark
            ++pos_;
            addText(QStringLiteral("\n"));
            return;
        }
        QByteArray word;
        int value = 0;
        bool hasValue = false;
        readWord(word, value, hasValue);
        if (word == "*")
            return; // the group was marked skipped when it opened
        if (word == "~")
            return addText(QString(QChar(0x00A0)));
        if (word == "_")
            return addText(QString(QChar(0x2011)));
        if (word == "-")
            return; // an optional hyphen shows only where a line breaks
        if (word == "par" || word == "line" || word == "row" || word == "sect" || word == "page")
            return addText(QStringLiteral("\n"));
        if (word == "tab" || word == "cell")
            return addText(QStringLiteral("\t"));
        if (word == "emdash")
            return addText(QString(QChar(0x2014)));
        if (word == "endash")
            return addText(QString(QChar(0x2013)));
        if (word == "bullet")
            return addText(QString(QChar(0x2022)));
        if (word == "lquote")
            return addText(QString(QChar(0x2018)));
        if (word == "rquote")
            return addText(QString(QChar(0x2019)));
        if (word == "ldblquote")
            return addText(QString(QChar(0x201C)));
        if (word == "rdblquote")
            return addText(QString(QChar(0x201D)));
        if (word == "uc") {
            state().unicodeSkip = std::max(0, value);
            return;
        }
        if (word == "u" && hasValue) {
            const char16_t unit = char16_t(value < 0 ? value + 65536 : value);
            addText(QString(QChar(unit)));
            skipReplacement(state().unicodeSkip);
            return;
        }
        if (word == "ansicpg" && hasValue) {
            flushBytes();
            decoder_ = decoderFor(value);
            return;
        }
        if (word == "bin" && hasValue) { // raw bytes of an embedded object
            pos_ = std::min<qsizetype>(in_.size(), pos_ + std::max(0, value));
            return;
        }
        if (isSkippedDestination(word))
            state().skipped = true;
    }

    QByteArrayView in_;
    qsizetype pos_ = 0;
    QVarLengthArray<GroupState, 64> states_;
    std::unique_ptr<QStringDecoder> decoder_;
    QByteArray bytes_;
    QString text_;
};

} // namespace

std::optional<QString> Rtf_Plain_Text(const QByteArray& rtf) {
    return Reader(rtf).run();
}

} // namespace tw
