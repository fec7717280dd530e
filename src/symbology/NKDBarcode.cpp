/*
 * Turns one value into a string of modules and derives from it the width, captions and vertical
 * bar extents used for drawing. The value must pass an ASCII check, then _encodeChar maps each
 * character to a pattern, and completeBarcode puts initiator and terminator around the result.
 * Symbologies change the outcome by overriding the virtual methods along this path. Width and text
 * measurements are stored numbers, so calculateWidth and the font size setters have to run again
 * once the content, bar width, texts or render settings behind them change.
 */
#include "symbology/NKDBarcode.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// Default geometry of a new barcode, in points.
constexpr float kDefaultBarWidth = 0.936f;
constexpr float kDefaultHeight = 36.0f;
constexpr float kDefaultFontSize = 6.0f;

// Line height of a text band: the font's cap height, with room above and below, in inches.
float textBandHeight(const tw::Font& font) {
    // A cap height of 7.2 points is 0.1 inch and gives a band of 0.135 inch, which barBottom and
    // barTop turn back into 9.72 points.
    return float(font.capHeight() / 72.0 * 1.35);
}

// Width of a text laid out as one paragraph per line, with no kerning.
float laidOutWidth(const tw::Font& font, const QString& text) {
    double widest = 0;
    if (text.isEmpty())
        return 0;
    // Made once: compiling the expression is far dearer than matching it.
    static const QRegularExpression separators(QStringLiteral("\r\n|\r|\n|\u2028|\u2029"));
    const QStringList lines = text.split(separators);
    for (const QString& line : lines)
        widest = std::max(widest, font.widthOf(line));
    return float(widest);
}

} // namespace

bool Barcode_ASCII_Bytes(const QString& text, std::string& bytes) {
    bytes.clear();
    bytes.reserve(size_t(text.size()));
    for (const QChar ch : text) {
        // QChar is a UTF-16 unit, so both halves of a surrogate pair fail here too. On failure the
        // characters before the bad one stay in bytes, so the result counts only when true is
        // returned.
        if (ch.unicode() > 0x7F)
            return false;
        bytes.push_back(char(ch.unicode()));
    }
    return true;
}

bool NKDBarcode::initWithContent(const QString& content, bool printsCaption) {
    std::string ascii;
    if (!Barcode_ASCII_Bytes(content, ascii))
        return false;
    // The longer form is virtual, so a symbology's override of it is reached from here as well.
    return initWithContent(content, printsCaption, kDefaultBarWidth, kDefaultHeight, kDefaultFontSize, -1);
}

bool NKDBarcode::initWithContent(const QString& content, bool printsCaption, float barWidth, float height,
                                 float fontSize, int checkDigit) {
    setContent(content);
    setPrintsCaption(printsCaption);
    barWidth_ = barWidth;
    height_ = height;
    captionFontSize_ = fontSize;
    calculateWidth();
    setCheckDigit(checkDigit);
    return true;
}

void NKDBarcode::setContent(const QString& content) {
    content_ = content;
    hasContent_ = true;
}

void NKDBarcode::setCheckDigit(int checkDigit) {
    // The value is a character code, not a number: the digit 7 is passed as 55.
    checkDigit_ = int8_t(checkDigit == -1 ? 0 : checkDigit);
}

bool NKDBarcode::contentBytes(std::string& bytes) const {
    // A value that was set but is empty succeeds with no bytes; only an object that was never
    // given one fails here.
    if (!hasContent_) {
        bytes.clear();
        return false;
    }
    return Barcode_ASCII_Bytes(content_, bytes);
}

void NKDBarcode::calculateWidth() {
    // With the base pattern of four modules, a two-character value has 8 modules, which is 7.488
    // points at a bar width of 0.936.
    setWidth(float(completeBarcode().size()) * barWidth_);
}

bool NKDBarcode::isContentValid() const {
    std::string bytes;
    if (!contentBytes(bytes))
        return false;
    for (const char c : bytes) {
        if (_encodeChar(c).empty())
            return false;
    }
    return true;
}

std::string NKDBarcode::_encodeChar(char) const {
    return "1010";
}

std::string NKDBarcode::barcode() const {
    std::string bytes;
    if (!contentBytes(bytes))
        return {};
    std::string modules;
    for (const char c : bytes)
        modules += _encodeChar(c);
    // The check character comes last and is encoded like content. A character with an empty
    // pattern adds no modules and signals nothing, which is why isContentValid exists.
    if (checkDigit_ != 0)
        modules += _encodeChar(char(checkDigit_));
    return modules;
}

std::string NKDBarcode::completeBarcode() const {
    return initiator() + barcode() + terminator();
}

void NKDBarcode::setCaptionFontSize(float size) {
    captionFontSize_ = size;
    captionHeight_ = textBandHeight(renderSettings().value_font);
}

// The width is measured from the header text held at this moment, so setHeader and
// setRenderSettings must come first.
void NKDBarcode::setHeaderFontSize(float size) {
    headerFontSize_ = size;
    const tw::Font font = renderSettings().header_font;
    headerHeight_ = textBandHeight(font);
    headerWidth_ = laidOutWidth(font, header_);
}

void NKDBarcode::setFooterFontSize(float size) {
    footerFontSize_ = size;
    const tw::Font font = renderSettings().footer_font;
    footerHeight_ = textBandHeight(font);
    footerWidth_ = laidOutWidth(font, footer_);
}

QString NKDBarcode::leftCaption() const {
    // QString::left returns the whole string for a negative count, hence the clamp.
    return content_.left(std::max(0, digitsToLeft()));
}

QString NKDBarcode::rightCaption() const {
    return content_.right(std::max(0, digitsToRight()));
}

QString NKDBarcode::caption() const {
    const int left = digitsToLeft();
    const int right = digitsToRight();
    if (left == 0 && right == 0)
        return content_;
    // With one digit on each side, "12345" gives "234". If the sides exceed the value, the clamp
    // gives an empty text, whereas a negative length would make mid run to the end.
    return content_.mid(left, std::max(0, int(content_.size()) - left - right));
}

float NKDBarcode::barBottom(int) const {
    float bottom = 0;
    if (printsCaption())
        bottom += captionHeight_ * 72;
    if (printsHeader())
        bottom += headerHeight_ * 72;
    if (printsFooter())
        bottom += footerHeight_ * 72;
    return bottom;
}

// Unlike barBottom, this also takes off the margins. Height 36 with only a caption of 0.1 inch,
// value margin 2 and TB margin 1 gives 36 - 7.2 - 2 - 2 = 24.8.
float NKDBarcode::barTop(int) const {
    const BarcodeRenderSettings& settings = renderSettings();
    float top = height_;
    if (printsCaption())
        top -= captionHeight_ * 72 + settings.value_margin;
    if (printsHeader())
        top -= headerHeight_ * 72 + settings.header_margin;
    if (printsFooter())
        top -= footerHeight_ * 72 + settings.footer_margin;
    return top - 2 * settings.TB_margin;
}

QString NKDBarcode::description() const {
    return QString::asprintf(
        "\n\tBarcode Class: %s\n\tContent: %s\n\tCheck Digit:%c\n\tWidth:%f\n\tHeight:%f\n\tBar "
        "Width:%f\n\tCaption Font Size:%f\n\tCaption Height:%f",
        className(), qUtf8Printable(content_), checkDigit_, double(width_), double(height_),
        double(barWidth_), double(captionFontSize_), double(captionHeight_));
}

std::unique_ptr<NKDBarcode> NKDBarcode::copy() const {
    std::unique_ptr<NKDBarcode> other = newOfSameKind();
    prepareCopy(*other);
    other->initWithContent(content_, printsCaption_, barWidth_, height_, captionFontSize_,
                           checkDigit_ == 0 ? -1 : checkDigit_);
    other->setRenderSettings(renderSettings_);
    // initWithContent measures before it stores the check digit, so measuring again adds the check
    // character's modules.
    other->calculateWidth();
    return other;
}

void NKDBarcode::encodeWithCoder(QDataStream& out) const {
    const QDataStream::FloatingPointPrecision precision = out.floatingPointPrecision();
    // QDataStream writes a float in the stream's own precision, double by default. Fixing it makes
    // the format independent of the caller's stream, whose setting is put back afterwards.
    out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    out << content_ << qint8(printsCaption_) << barWidth_ << width_ << height_ << captionFontSize_
        << captionHeight_ << qint8(checkDigit_);
    out.setFloatingPointPrecision(precision);
}

bool NKDBarcode::initWithCoder(QDataStream& in) {
    const QDataStream::FloatingPointPrecision precision = in.floatingPointPrecision();
    in.setFloatingPointPrecision(QDataStream::SinglePrecision);
    QString content;
    qint8 printsCaption = 0;
    qint8 checkDigit = 0;
    float barWidth = 0, width = 0, height = 0, fontSize = 0, captionHeight = 0;
    in >> content >> printsCaption >> barWidth >> width >> height >> fontSize >> captionHeight >> checkDigit;
    in.setFloatingPointPrecision(precision);
    // Everything was read into locals, so a failed read leaves the object unchanged.
    if (in.status() != QDataStream::Ok)
        return false;
    setContent(content);
    printsCaption_ = printsCaption != 0;
    barWidth_ = barWidth;
    // The stored width is taken as it was, not recalculated.
    width_ = width;
    height_ = height;
    captionFontSize_ = fontSize;
    captionHeight_ = captionHeight;
    checkDigit_ = checkDigit;
    return true;
}

