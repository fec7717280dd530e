#pragma once
// Code 128 in the code set A, B or C chosen by the user, or in automatic mode starting in the
// set chosen from the value. A character that a fixed set A or B lacks is carried by SHIFT and
// the character in the other of the two sets. In automatic mode the symbol changes between sets
// A and B where the value needs it (SHIFT for a single character, a change of set for a run), so
// that every ASCII value can be written.
#include "symbology/NKDBarcode.h"

#include <vector>

class NKDCode128Barcode : public NKDBarcode {
  public:
    static constexpr int kSetA = 0;
    static constexpr int kSetB = 1;
    static constexpr int kSetC = 2;
    static constexpr int kAutomatic = 3;

    // Given before initialisation; an object given none uses set A.
    void setCodeSet(int codeSet) { codeSet_ = codeSet; }
    int codeSet() const { return codeSet_; }

    using NKDBarcode::initWithContent;
    // The automatic choice is resolved here, then the check symbol is computed.
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    int _bestCodeSetForContent() const;
    bool isContentValid() const override;

    std::string initiator() const override;
    std::string terminator() const override;
    // The pattern of one character in a set; empty when the set lacks it (set C holds digit
    // pairs, not single characters).
    std::string _encodeChar(char c, int set) const;
    bool _canEncodeChar(char c, int set) const { return !_encodeChar(c, set).empty(); }
    // The character in the object's own set, by way of SHIFT when that set lacks it.
    std::string _encodeChar(char c) const override;
    // The pattern of a symbol value 0..102; empty for any other value.
    static std::string _encodeNumberPair(int value);
    // The character's value in a set, or -1 when the set lacks it.
    static int _valueForChar(char c, int set);

    void generateChecksum() override;
    std::string barcode() const override;
    // In set C the value is written in digit pairs, so an odd-length value shows its leading "0".
    QString caption() const override;
    const char* className() const override { return "NKDCode128Barcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDCode128Barcode>();
    }
    void prepareCopy(NKDBarcode& copy) const override;

  private:
    // The symbol values between the start symbol and the check symbol.
    std::vector<int> dataSymbols() const;
    // Those of an automatic symbol in set A or B, changing sets where the value needs it.
    std::vector<int> changingSymbols(const std::string& bytes) const;
    // The value in set C form: digits, with a leading "0" when their count is odd.
    QString setCDigits() const;

    int codeSet_ = kSetA;
    bool automatic_ = false;
};
