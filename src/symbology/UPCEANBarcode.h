#pragma once
// The four retail symbologies: EAN-13, EAN-8, UPC-A and UPC-E. Each always carries its
// check digit, computed at initialisation unless the value already holds it; a check digit
// given with the value is verified, so that what a scanner reads is what the label shows.
#include "symbology/NKDBarcode.h"

// A left-hand (L) module string turned into its right-hand (R) form: bars become spaces.
std::string swapHandedness(const std::string& modules);
// A left-hand (L) module string turned into its even-parity (G) form.
std::string swapParity(const std::string& modules);

class NKDAbstractUPCEANBarcode : public NKDBarcode {
  public:
    std::string initiator() const override { return "101"; }
    std::string terminator() const override { return "101"; }
    // The left-hand odd-parity (L) pattern of a digit; empty for anything else.
    std::string _encodeChar(char c) const override;
    int digitsToLeft() const override { return 1; }
    int digitsToRight() const override { return 1; }
    QString rightCaption() const override;
    // Modules x bar width x 1.2, leaving room for the quiet zones; 0 for an empty value.
    void calculateWidth() override;
    float firstBar() const override { return width() * 0.1f; }
    // Guard bars reach down into the value line.
    float barBottom(int index) const override;
    void generateChecksum() override;
    const char* className() const override { return "NKDAbstractUPCEANBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDAbstractUPCEANBarcode>();
    }
    // Whether the bar ending at this index of a module string of this length is a guard bar.
    virtual bool isGuardBar(int index, int length) const;
    // The character at a 1-based position of the value, or NUL past its end.
    char charAt(int position) const;
    // The value's characters from a 1-based position, at most `count` of them.
    QString charsFrom(int position, int count) const;
    // The check digit as a one-character text (empty when there is none).
    QString checkDigitText() const;
    // The mod 10 check character of a digit string, weight 3 on the rightmost digit; NUL when the
    // string holds anything but digits.
    static char mod10CheckDigit(const std::string& digits);
    // Computes the check digit when the value has exactly `length` characters.
    void computeCheckDigitOf(int length);
    // A value that reaches this 1-based position brings its check digit there; a shorter
    // one has it computed.
    void takeOrComputeCheckDigit(int position);
    // Whether the value is exactly `length` decimal digits.
    bool contentIsDigits(int length) const;
    // Whether the value is exactly `length` decimal digits and the check digit is theirs.
    bool isDigitsWithCheck(int length) const;
    // The first digits in L patterns, the centre guard, the next digits and the check digit in
    // R patterns.
    std::string leftAndRightHalves(int leftDigits, int rightDigits) const;

  private:
    // The length of completeBarcode(), which barBottom needs for every bar: counted once per value
    // and check digit.
    int moduleCount() const;
    mutable QString countedContent_;
    mutable char countedCheck_ = 0;
    mutable int countedModules_ = -1;
};

class NKDEAN13Barcode : public NKDAbstractUPCEANBarcode {
  public:
    using NKDBarcode::initWithContent;
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string barcode() const override;
    void generateChecksum() override;
    bool isContentValid() const override;
    QString caption() const override;
    int digitsToRight() const override { return 0; }
    QString rightCaption() const override { return {}; }
    // Whether the left-hand digit at position 1..6 takes the G pattern under this first digit.
    static bool _parityForSystemDigit(char systemDigit, int index);
    const char* className() const override { return "NKDEAN13Barcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override { return std::make_unique<NKDEAN13Barcode>(); }
};

class NKDEAN8Barcode : public NKDEAN13Barcode {
  public:
    using NKDBarcode::initWithContent;
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string barcode() const override;
    void generateChecksum() override;
    bool isContentValid() const override;
    QString caption() const override;
    int digitsToLeft() const override { return 0; }
    int digitsToRight() const override { return 0; }
    const char* className() const override { return "NKDEAN8Barcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override { return std::make_unique<NKDEAN8Barcode>(); }
    bool isGuardBar(int index, int length) const override;
};

class NKDUPCABarcode : public NKDAbstractUPCEANBarcode {
  public:
    using NKDBarcode::initWithContent;
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string barcode() const override;
    bool isContentValid() const override;
    QString caption() const override;
    const char* className() const override { return "NKDUPCABarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override { return std::make_unique<NKDUPCABarcode>(); }
};

class NKDUPCEBarcode : public NKDUPCABarcode {
  public:
    using NKDBarcode::initWithContent;
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string terminator() const override { return "010101"; }
    std::string barcode() const override;
    void generateChecksum() override;
    bool isContentValid() const override;
    QString caption() const override;
    // Whether the data digit at position 1..6 takes the G pattern (by number system and check digit).
    bool parityForDigit(int index) const;
    const char* className() const override { return "NKDUPCEBarcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override { return std::make_unique<NKDUPCEBarcode>(); }
    bool isGuardBar(int index, int length) const override;

  private:
    // The eleven UPC-A digits a seven-character UPC-E value stands for (zero suppression).
    std::string expandedToUPCA() const;
};
