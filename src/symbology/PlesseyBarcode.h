#pragma once
// Modified Plessey: decimal digits followed by a mod 10 check digit; its hexadecimal form
// adds the letters A to F. The check digit is held as the number 0..9, not a character.
#include "symbology/NKDBarcode.h"

class NKDModifiedPlesseyBarcode : public NKDBarcode {
  public:
    using NKDBarcode::initWithContent;
    // The value is taken in upper case; the check digit follows.
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    // Four bits, most significant first, "100" for 0 and "110" for 1. Takes the characters
    // "0".."9" and the numbers 0..9 (the form the check digit is held in).
    std::string _encodeChar(char c) const override;
    std::string initiator() const override { return "110"; }
    std::string terminator() const override { return "1001"; }
    // Only characters with a pattern of their own: a control character must not pass for
    // the digit whose number it has.
    bool isContentValid() const override;
    void generateChecksum() override;
    // The characters, then the check digit, which is always written (also when it is 0).
    std::string barcode() const override;
    const char* className() const override { return "NKDModifiedPlesseyBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDModifiedPlesseyBarcode>();
    }
};

class NKDModifiedPlesseyHexBarcode : public NKDModifiedPlesseyBarcode {
  public:
    // The inherited digit patterns, and for "A".."F" four 4-module cells, least significant
    // bit first, "1000" for 0 and "1110" for 1.
    std::string _encodeChar(char c) const override;
    const char* className() const override { return "NKDModifiedPlesseyHexBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDModifiedPlesseyHexBarcode>();
    }
};
