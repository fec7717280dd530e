#pragma once
// Visitors for the key lists of keyed archives (a graphic's, the label page record's): the
// list calls one of these per key with the key and the field, and the writer stores the field
// while the reader fills it. A reader never fails: a missing key, or one of another type,
// gives zero, no or empty; a missing colour leaves the field as it is. When a counter is
// given, each key begun adds one to it.
#include "platform/KeyedArchive.h"

#include <cstdint>

class KeyedFieldWriter {
  public:
    explicit KeyedFieldWriter(tw::KeyedArchiver& coder, int32_t* counter = nullptr)
        : coder_(coder), counter_(counter) {}

    void boolean(const QString& key, bool value) { next().encodeBool(key, value); }
    void int32(const QString& key, int32_t value) { next().encodeInt32(key, value); }
    void real(const QString& key, float value) { next().encodeFloat(key, value); }
    // A double stored as a 32-bit float.
    void narrowed(const QString& key, double value) { next().encodeFloat(key, float(value)); }
    void rect(const QString& key, const tw::Rect& value) { next().encodeRect(key, value); }
    void point(const QString& key, const tw::Point& value) { next().encodePoint(key, value); }
    void size(const QString& key, const tw::Size& value) { next().encodeSize(key, value); }
    void string(const QString& key, const QString& value) { next().encodeString(key, value); }
    void color(const QString& key, const tw::Color& value) { next().encodeColor(key, value); }
    void font(const QString& key, const tw::Font& value) { next().encodeFont(key, value); }
    void picture(const QString& key, const tw::Picture& value) { next().encodePicture(key, value); }

  protected:
    tw::KeyedArchiver& next() {
        if (counter_)
            ++*counter_;
        return coder_;
    }

  private:
    tw::KeyedArchiver& coder_;
    int32_t* counter_;
};

class KeyedFieldReader {
  public:
    explicit KeyedFieldReader(const tw::KeyedUnarchiver& coder, int32_t* counter = nullptr)
        : coder_(coder), counter_(counter) {}

    void boolean(const QString& key, bool& field) { field = next().decodeBool(key); }
    void int32(const QString& key, int32_t& field) { field = next().decodeInt32(key); }
    void real(const QString& key, float& field) { field = next().decodeFloat(key); }
    void narrowed(const QString& key, double& field) { field = double(next().decodeFloat(key)); }
    void rect(const QString& key, tw::Rect& field) { field = next().decodeRect(key); }
    void point(const QString& key, tw::Point& field) { field = next().decodePoint(key); }
    void size(const QString& key, tw::Size& field) { field = next().decodeSize(key); }
    void string(const QString& key, QString& field) { field = next().decodeString(key); }
    void color(const QString& key, tw::Color& field) {
        if (const auto color = next().decodeColor(key))
            field = *color;
    }
    void font(const QString& key, tw::Font& field) { field = next().decodeFont(key); }
    void picture(const QString& key, tw::Picture& field) { field = next().decodePicture(key); }

  protected:
    const tw::KeyedUnarchiver& next() {
        if (counter_)
            ++*counter_;
        return coder_;
    }

  private:
    const tw::KeyedUnarchiver& coder_;
    int32_t* counter_;
};
