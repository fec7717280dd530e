#pragma once
// Code 39 with its 43 data characters, and its full-ASCII form, which writes printable
// ASCII through pairs of Code 39 characters. Neither carries a check character.
#include "symbology/NKDBarcode.h"

class NKDCode39Barcode : public NKDBarcode {
  public:
    using NKDBarcode::initWithContent;
    // The value is taken in upper case.
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string _encodeChar(char c) const override;
    std::string initiator() const override;
    std::string terminator() const override;
    // "*" is the start and stop character, so a value holding one is not valid.
    bool isContentValid() const override;
    const char* className() const override { return "NKDCode39Barcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDCode39Barcode>();
    }
    // The pattern of one of the 44 Code 39 characters (start and stop included); empty otherwise.
    static std::string code39Pattern(char c);
};

class NKDExtendedCode39Barcode : public NKDCode39Barcode {
  public:
    using NKDBarcode::initWithContent;
    // Keeps the value as given, lower-case letters included.
    bool initWithContent(const QString& content, bool printsCaption = true) override;
    std::string _encodeChar(char c) const override;
    // Every printable character has a pair; "*" is written as one, so it is valid here.
    bool isContentValid() const override { return NKDBarcode::isContentValid(); }
    const char* className() const override { return "NKDExtendedCode39Barcode"; }

  protected:
    std::unique_ptr<NKDBarcode> newOfSameKind() const override {
        return std::make_unique<NKDExtendedCode39Barcode>();
    }
};
