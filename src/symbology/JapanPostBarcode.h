#pragma once
// The Japan Post customer barcode: a postal code and address number written as 20 symbol
// characters of three 4-state bars each, with a mod 19 check character. Letters become a
// control character and a digit; characters the code cannot write are left out of both the
// symbol and the value line, so that the two always agree.
#include "symbology/NKDBarcode.h"

class JapanPostBarcode : public NKDBarcode {
  public:
    using NKDBarcode::initWithContent;
    // The height argument is the nominal size when it lies in 8..11.5, else the nominal size is 10
    // (the usual initialiser, rejecting non-ASCII values, ends here with height 36). The object's
    // height becomes that of the full bars.
    bool initWithContent(const QString& content, bool printsCaption, float barWidth, float height,
                         float fontSize, int checkDigit) override;
    // Derives the 20 symbol characters; `content` then holds the printable form encoded.
    void setContent(const QString& content) override;
    void generateChecksum() override;
    // At least seven characters, the first seven digits (the postal code).
    bool isContentValid() const override;
    std::string barcode() const override;
    std::string initiator() const override { return "1010"; }
    std::string terminator() const override { return "101"; }
    std::string _encodeChar(char) const override { return "101010"; }
    // The code's nominal size, 10 for the standard symbol: the bar width is a sixth of it and the
    // bar lengths scale with it / 10. It is kept apart from the height, which is (as for every
    // symbology) the whole picture's: bars, value line, header, footer and margins, which the
    // generator sets through setHeight.
    float nominalSize() const { return nominalSize_; }
    // Clamped to 8.5..11.5; the bar width follows it.
    void setNominalSize(float size);
    // Clamped to 1.3333334..1.9166666; the nominal size follows it.
    void setBarWidth(float barWidth) override;
    void calculateWidth() override;
    int _barDescriptor(int index) const;
    float barTop(int index) const override;
    float barBottom(int index) const override;
    bool barsHaveOwnBottoms() const override { return true; }
    bool printsCaption() const override { return true; }
    bool printsHeader() const override { return true; }
    bool printsFooter() const override { return true; }
    QString japanpostContents() const { return japanpostContents_; }
    const char* className() const override { return "JapanPostBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<JapanPostBarcode>();
    }

  private:
    QString japanpostContents_;
    float nominalSize_ = 10;
};
