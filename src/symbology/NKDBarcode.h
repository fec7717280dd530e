#pragma once
// The common base of every linear and postal symbology. An object holds one value and
// what is needed to draw it; the module string ("1" a bar module, "0" a space module) is
// never stored but rebuilt from the value and the check character on every request.
//
// Objects are made in two steps, so that a symbology can be configured between them
// (Code 128 takes its code set first): construct, then `initWithContent`, which answers
// false when the value cannot be taken (the object must then be discarded).
//
// Fonts and margins are not the barcode's own: they come from the window the main-window mode
// selects, as one settings value that the caller captures for each rendering
// (Capture_Barcode_Render_Settings) and passes through `setRenderSettings` before measuring;
// until then the defaults of BarcodeRenderSettings apply.
#include "symbology/BarcodeRenderSettings.h"

#include <QDataStream>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class NKDBarcode {
  public:
    NKDBarcode() = default;
    virtual ~NKDBarcode() = default;
    NKDBarcode(const NKDBarcode&) = delete;
    NKDBarcode& operator=(const NKDBarcode&) = delete;

    // `initWithContent:printsCaption:`: false when the value has no ASCII form; otherwise the
    // designated initialiser with bar width 0.936, height 36, font size 6 and no check digit.
    virtual bool initWithContent(const QString& content, bool printsCaption = true);
    // The designated initialiser. A check digit of -1 means none.
    virtual bool initWithContent(const QString& content, bool printsCaption, float barWidth, float height,
                                 float fontSize, int checkDigit);

    virtual void setContent(const QString& content);
    void setHeader(const QString& header) { header_ = header; }
    void setFooter(const QString& footer) { footer_ = footer; }
    virtual void setHeight(float height) { height_ = height; }
    void setWidth(float width) { width_ = width; }
    virtual void setBarWidth(float barWidth) { barWidth_ = barWidth; }
    // -1 is stored as NUL, the mark of "no check character".
    void setCheckDigit(int checkDigit);
    virtual void setPrintsCaption(bool flag) { printsCaption_ = flag; }
    virtual void setPrintsHeader(bool flag) { printsHeader_ = flag; }
    virtual void setPrintsFooter(bool flag) { printsFooter_ = flag; }

    QString content() const { return content_; }
    float height() const { return height_; }
    float width() const { return width_; }
    char checkDigit() const { return checkDigit_; }
    float barWidth() const { return barWidth_; }
    virtual bool printsCaption() const { return printsCaption_; }
    virtual bool printsHeader() const { return printsHeader_; }
    virtual bool printsFooter() const { return printsFooter_; }

    virtual void calculateWidth();
    virtual void generateChecksum() {}
    virtual bool isContentValid() const;

    virtual std::string initiator() const { return {}; }
    virtual std::string terminator() const { return {}; }
    // The pattern of one character; empty when the symbology cannot write it.
    virtual std::string _encodeChar(char c) const;
    virtual std::string barcode() const;
    std::string completeBarcode() const;

    // Text heights in inches, text widths in points.
    void setCaptionHeight(float inches) { captionHeight_ = inches; }
    void setHeaderHeight(float inches) { headerHeight_ = inches; }
    void setFooterHeight(float inches) { footerHeight_ = inches; }
    void setHeaderWidth(float points) { headerWidth_ = points; }
    void setFooterWidth(float points) { footerWidth_ = points; }
    float captionHeight() const { return captionHeight_; }
    float headerHeight() const { return headerHeight_; }
    float footerHeight() const { return footerHeight_; }
    float headerWidth() const { return headerWidth_; }
    float footerWidth() const { return footerWidth_; }

    // Store the size and measure the text with the window's font (the size itself is not used
    // for measuring: the window's font object is).
    void setCaptionFontSize(float size);
    void setHeaderFontSize(float size);
    void setFooterFontSize(float size);
    float caption_fontSize() const { return captionFontSize_; }
    float header_fontSize() const { return headerFontSize_; }
    float footer_fontSize() const { return footerFontSize_; }

    virtual int digitsToLeft() const { return 0; }
    virtual int digitsToRight() const { return 0; }
    QString leftCaption() const;
    virtual QString rightCaption() const;
    QString header() const { return header_; }
    QString footer() const { return footer_; }
    virtual QString caption() const;

    // Vertical extent in points of the bar whose last module has this index in `completeBarcode`.
    virtual float barBottom(int index) const;
    virtual float barTop(int index) const;
    // x position in points of the first module.
    virtual float firstBar() const { return 0; }
    // True when `barBottom` is each bar's own bottom edge above the bar base (the 4-state codes),
    // so that every bar is drawn from `barBottom` to `barTop`; otherwise bars stand on the base.
    virtual bool barsHaveOwnBottoms() const { return false; }

    // The symbology's class name, for `description`.
    virtual const char* className() const { return "NKDBarcode"; }
    QString description() const;
    // Two barcodes are equal when their values are, whatever their symbologies.
    bool isEqual(const NKDBarcode& other) const { return content_ == other.content_; }
    // A new object of the same symbology made from this one's value and settings.
    std::unique_ptr<NKDBarcode> copy() const;

    // Sequential coding of the value and the main metrics (header, footer and their
    // metrics are not coded). `initWithCoder` answers false on a short or damaged stream.
    void encodeWithCoder(QDataStream& out) const;
    bool initWithCoder(QDataStream& in);

    // The settings this object measures and is drawn with.
    void setRenderSettings(const BarcodeRenderSettings& settings) { renderSettings_ = settings; }
    const BarcodeRenderSettings& renderSettings() const { return renderSettings_; }

  protected:
    // A fresh object of the same class, not yet initialised.
    virtual std::unique_ptr<NKDBarcode> newOfSameKind() const { return std::make_unique<NKDBarcode>(); }
    // Lets a symbology carry extra configuration (such as a code set) into a copy before it
    // is initialised.
    virtual void prepareCopy(NKDBarcode&) const {}

    // The ASCII bytes of the value; false when it has none (a non-ASCII character, or no value).
    bool contentBytes(std::string& bytes) const;

  private:
    int8_t checkDigit_ = 0;
    float barWidth_ = 0;
    QString content_;
    bool hasContent_ = false;
    QString header_;
    QString footer_;
    float height_ = 0;
    float width_ = 0;
    bool printsCaption_ = false;
    bool printsHeader_ = false;
    bool printsFooter_ = false;
    float captionFontSize_ = 0;
    float headerFontSize_ = 0;
    float footerFontSize_ = 0;
    float captionHeight_ = 0;
    float headerHeight_ = 0;
    float footerHeight_ = 0;
    float headerWidth_ = 0;
    float footerWidth_ = 0;
    BarcodeRenderSettings renderSettings_;
};

// The most modules a linear or postal symbol is drawn with: even at the finest module any
// scanner resolves (0.1 mm) such a symbol is 40 cm wide, beyond what any scanner reads in one
// pass. A longer value is refused by the barcode view (no picture, a log line) rather than
// drawn for nothing at a cost that grows with its length.
constexpr size_t kMaxBarcodeModules = 4000;

// The ASCII bytes of a text; false when a character lies outside ASCII.
bool Barcode_ASCII_Bytes(const QString& text, std::string& bytes);

// Makes and initialises one symbology object; null when the value cannot be taken.
template <class Symbology>
std::unique_ptr<Symbology> Make_Barcode(const QString& value, bool printsCaption = true) {
    auto barcode = std::make_unique<Symbology>();
    if (!barcode->initWithContent(value, printsCaption))
        return nullptr;
    return barcode;
}
