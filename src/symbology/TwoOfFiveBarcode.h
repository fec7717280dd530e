#pragma once
// Interleaved 2 of 5 (digits in pairs, the first of each pair in the bars and the second in
// the spaces) and industrial 2 of 5 (every digit in the bars, all spaces narrow). Neither
// carries a check digit. Wide elements are three modules.
#include "symbology/NKDBarcode.h"

class NKDInterleavedTwoOfFiveBarcode : public NKDBarcode {
  public:
    // Digits only; an empty value is valid.
    bool isContentValid() const override;
    std::string initiator() const override { return "1010"; }
    std::string terminator() const override { return "11101"; }
    std::string barcode() const override;
    // The digits are written in pairs, so an odd count shows the leading "0" the symbol carries.
    QString caption() const override;
    // 1 for a narrow element of the digit, 0 for a wide one (element numbers 0..4).
    static int _getBarForDigit(char digit, int barNumber);
    const char* className() const override { return "NKDInterleavedTwoOfFiveBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDInterleavedTwoOfFiveBarcode>();
    }
    // The value followed by the check digit when one is set.
    std::string digits() const;
};

class NKDIndustrialTwoOfFiveBarcode : public NKDInterleavedTwoOfFiveBarcode {
  public:
    std::string initiator() const override { return "1110111010"; }
    std::string terminator() const override { return "111010111"; }
    std::string barcode() const override;
    QString caption() const override { return NKDBarcode::caption(); }
    const char* className() const override { return "NKDIndustrialTwoOfFiveBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDIndustrialTwoOfFiveBarcode>();
    }
};
