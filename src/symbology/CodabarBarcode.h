#pragma once
// Codabar: digits and "-$:/.+" between the start character A and the stop character B.
// No check character.
#include "symbology/NKDBarcode.h"

class NKDCodabarBarcode : public NKDBarcode {
  public:
    std::string _encodeChar(char c) const override;
    std::string initiator() const override { return "1011001001"; }
    std::string terminator() const override { return "1001001011"; }
    // A, B, C and D are start and stop characters: inside a value a scanner would end the
    // symbol there, so a value holding one is not valid.
    bool isContentValid() const override;
    const char* className() const override { return "NKDCodabarBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDCodabarBarcode>();
    }
};
