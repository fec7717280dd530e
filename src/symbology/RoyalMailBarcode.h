#pragma once
// The Royal Mail 4-state customer code (RM4SCC): "0".."9" and "A".."Z" as four bars each,
// whose heights carry the data, and a mod 6 check character. Lower-case letters are taken
// as upper case.
#include "symbology/NKDBarcode.h"

class NKDRoyalMailBarcode : public NKDBarcode {
  public:
    using NKDBarcode::initWithContent;
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string initiator() const override { return "10"; }
    std::string terminator() const override { return "1"; }
    // Four one-module bars, each followed by one space module.
    std::string _encodeChar(char) const override { return "10101010"; }
    // Only "0".."9" and "A".."Z" have bars of their own.
    bool isContentValid() const override;
    bool printsCaption() const override { return true; }
    bool printsHeader() const override { return true; }
    bool printsFooter() const override { return true; }
    // The 4-state nibble of the bar at this index of the module string: 2 ascender, 1 descender.
    int _barDescriptor(int index) const;
    float barTop(int index) const override;
    float barBottom(int index) const override;
    bool barsHaveOwnBottoms() const override { return true; }
    void generateChecksum() override;
    const char* className() const override { return "NKDRoyalMailBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDRoyalMailBarcode>();
    }
};
