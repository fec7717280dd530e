#pragma once
// POSTNET and PLANET: every data digit as five bars of two heights (tall and short), framed
// by a tall bar at each end, with a mod 10 check digit. PLANET swaps tall and short.
#include "symbology/NKDBarcode.h"

#include <initializer_list>

class NKDPostnetBarcode : public NKDBarcode {
  public:
    using NKDBarcode::initWithContent;
    // Bar width 1.08, height 9, check digit computed. No ASCII test here: validation rejects
    // anything but digits.
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string initiator() const override { return "100"; }
    std::string terminator() const override { return "1"; }
    // Five one-module bars, each followed by two space modules.
    std::string _encodeChar(char) const override { return "100100100100100"; }
    void generateChecksum() override;
    // Decimal digits only, 5, 9 or 11 of them.
    bool isContentValid() const override;
    float barTop(int index) const override;
    // Height in inches of bar 1..5 of data digit number `digit` (the check digit past the value).
    virtual float _heightForDigit(int digit, int bar) const;
    const char* className() const override { return "NKDPostnetBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDPostnetBarcode>();
    }
    // Whether bar 1..5 of the digit at this position is tall; nothing for a non-digit.
    std::optional<bool> isTallBar(int digit, int bar) const;
    // Decimal digits only, as many as one of the lengths.
    bool hasDigitsOfLength(std::initializer_list<size_t> lengths) const;
};

class NKDPlanetBarcode : public NKDPostnetBarcode {
  public:
    // Decimal digits only, 5, 9, 11 or 13 of them.
    bool isContentValid() const override;
    float _heightForDigit(int digit, int bar) const override;
    const char* className() const override { return "NKDPlanetBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDPlanetBarcode>();
    }
};
