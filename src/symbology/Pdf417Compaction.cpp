/*
 * Turns a byte string into PDF417 data codewords in two steps. `Segment_Text` cuts the string into
 * adjoining half-open ranges typed 'N' (digits), 'T' (text) or 'B' (bytes), then merges ranges
 * where switching modes would not pay. `Assemble_Codewords` walks that list in order, writes the
 * latch that announces each mode and hands the range to the matching writer. The writers share one
 * codeword array and one running position, and each works out its full need before storing
 * anything, so a range that does not fit is refused whole.
 */
#include "symbology/Pdf417Compaction.h"

#include <string_view>

namespace pdf417detail {

namespace {

// Bytes above 126 are never text or digits.
bool isDigit(uint8_t c) {
    return c >= '0' && c <= '9';
}
// Digits count as text as well, so a digit run too short for numeric mode simply stays in the text
// around it.
bool isText(uint8_t c) {
    return (c >= 32 && c <= 126) || c == 13 || c == 10 || c == 9;
}

// Cuts text[from, to) into maximal runs of text bytes ('T') and other bytes ('B').
void cutStretch(const uint8_t* text, int from, int to, std::vector<Segment>& out) {
    // An empty stretch adds nothing, which is the case when the string opens or ends with a long
    // digit run.
    int k = from;
    while (k < to) {
        const bool textRun = isText(text[k]);
        int end = k + 1;
        while (end < to && isText(text[end]) == textRun)
            ++end;
        out.push_back(Segment{textRun ? 'T' : 'B', k, end});
        k = end;
    }
}

// The element at an index, or none outside the list.
const Segment* at(const std::vector<Segment>& list, size_t index) {
    // The pointer refers into the list, so it must not be used after an erase.
    return index < list.size() ? &list[index] : nullptr;
}

// Merges into list[index] its neighbours that `absorbs` accepts; true when one was merged.
template <typename Pred> bool absorbNeighbours(std::vector<Segment>& list, size_t index, Pred absorbs) {
    // One call takes at most one neighbour on each side; `applyUntilStable` calls again until
    // nothing more is absorbed.
    bool merged = false;
    if (index > 0 && absorbs(list[index - 1])) {
        // Erasing the element before moves this one down a place, hence the decrement before the
        // following neighbour is looked up.
        list[index].start = list[index - 1].start;
        list.erase(list.begin() + std::ptrdiff_t(index - 1));
        --index;
        merged = true;
    }
    if (const Segment* next = at(list, index + 1); next && absorbs(*next)) {
        list[index].end = next->end;
        list.erase(list.begin() + std::ptrdiff_t(index + 1));
        merged = true;
    }
    return merged;
}

// Runs `rule` on each element from the first, starting over after every change.
template <typename Rule> void applyUntilStable(std::vector<Segment>& list, Rule rule) {
    // Starting over is needed because a merged element may now satisfy the rule for an earlier
    // one. The loop ends because a rule that returns true has shortened the list.
    size_t i = 0;
    while (i < list.size()) {
        if (rule(list, i))
            i = 0;
        else
            ++i;
    }
}

// ---- Text compaction ----

enum SubMode : int { Alpha = 1, Lower = 2, Mixed = 4, Punctuation = 8 };

// A character's position is its value in the sub-mode, so the order must not change: '&' is 10
// here, and the comma is 13 in both tables.
constexpr std::string_view kMixedChars("0123456789&\r\t,:#-.$/+%*=^", 25);
constexpr std::string_view kPunctuationChars(";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'", 29);

// The same number means different things in different sub-modes, so `textCompaction` must track
// the mode exactly as a reader would.
constexpr int kLatchLower = 27; // from Alpha and Mixed; an Alpha shift from Lower
constexpr int kLatchMixed = 28; // from Alpha and Lower; a latch to Alpha from Mixed
constexpr int kLatchPunct = 25; // from Mixed
constexpr int kShiftPunct = 29; // a Punctuation shift; from Punctuation a latch to Alpha; the pad
constexpr int kLatchAlpha = 28; // from Mixed
constexpr int kSpaceValue = 26;

// The two values stay -1 for a character outside the respective table; letters and the space are
// valued by `valueIn` from the byte itself.
struct TextClass {
    int modes = 0; // SubMode bits; 0: a byte to shift
    int mixed = -1;
    int punctuation = -1;
};

// The space belongs to three sub-modes with the same value but not to Punctuation, so after
// punctuation it forces a return to Alpha.
TextClass classify(uint8_t c) {
    TextClass cl;
    if (c >= 'A' && c <= 'Z')
        cl.modes = Alpha;
    else if (c >= 'a' && c <= 'z')
        cl.modes = Lower;
    else if (c == ' ')
        cl.modes = Alpha | Lower | Mixed, cl.mixed = kSpaceValue;
    else {
        const auto m = kMixedChars.find(char(c));
        const auto p = kPunctuationChars.find(char(c));
        if (m != std::string_view::npos) {
            cl.modes |= Mixed;
            cl.mixed = int(m);
        }
        // A character of both tables counts in both only where its values agree.
        if (p != std::string_view::npos && (m == std::string_view::npos || m == p)) {
            cl.modes |= Punctuation;
            cl.punctuation = int(p);
        }
    }
    return cl;
}

// Valid when `cl.modes` contains `mode`; otherwise the result is out of range or -1.
int valueIn(const TextClass& cl, uint8_t c, int mode) {
    switch (mode) {
    case Alpha:
        return c == ' ' ? kSpaceValue : c - 'A';
    case Lower:
        return c == ' ' ? kSpaceValue : c - 'a';
    case Mixed:
        return cl.mixed;
    default:
        return cl.punctuation;
    }
}

// Appends values from 0 to 29, two of which later share a codeword, and tracks the current
// sub-mode. A byte outside the text set is appended as `kByteShift` and the raw byte, and counted
// in `shifted` because that pair fills two codewords.
void textCompaction(const uint8_t* text, const Segment& seg, std::vector<int>& halves, int& shifted) {
    // Whether the characters at k and k + 1, both within the element, belong to `mode`.
    auto nextTwoAre = [&](int k, int mode) {
        // False for the last character of the element, which therefore gets a shift instead of a
        // latch.
        return k + 1 < seg.end && (classify(text[k]).modes & mode) && (classify(text[k + 1]).modes & mode);
    };
    // Text mode is entered in Alpha, both at the start of a symbol and after a text latch.
    int mode = Alpha;
    int k = seg.start;
    while (k < seg.end) {
        const uint8_t c = text[k];
        const TextClass cl = classify(c);
        if (cl.modes & mode) {
            halves.push_back(valueIn(cl, c, mode));
            ++k;
            continue;
        }
        if (cl.modes == 0) {
            // A byte shift is a whole codeword, so an open pair is filled first. In Punctuation
            // the filler acts as a latch to Alpha, and the tracked mode has to follow.
            if (halves.size() % 2 == 1) {
                halves.push_back(kShiftPunct);
                if (mode == Punctuation)
                    mode = Alpha;
            }
            halves.push_back(kByteShift);
            halves.push_back(c);
            ++shifted;
            ++k;
            continue;
        }
        switch (mode) {
        case Alpha:
        case Lower:
            if (mode == Alpha && (cl.modes & Lower)) {
                halves.insert(halves.end(), {kLatchLower, valueIn(cl, c, Lower)});
                mode = Lower;
            } else if (mode == Lower && (cl.modes & Alpha)) {
                // Lower has no direct latch to Alpha, so two capitals or more go through Mixed
                // (28, 28). A single one is shifted: the B of "aBc" becomes 27, 1 and the c is
                // still read in Lower.
                if (nextTwoAre(k, Alpha)) {
                    halves.insert(halves.end(), {kLatchMixed, kLatchAlpha, valueIn(cl, c, Alpha)});
                    mode = Alpha;
                } else {
                    halves.insert(halves.end(), {kLatchLower, valueIn(cl, c, Alpha)}); // an Alpha shift
                }
            } else if (cl.modes & Mixed) {
                halves.insert(halves.end(), {kLatchMixed, valueIn(cl, c, Mixed)});
                mode = Mixed;
            } else if (nextTwoAre(k, Punctuation)) {
                halves.insert(halves.end(), {kLatchMixed, kLatchPunct, valueIn(cl, c, Punctuation)});
                mode = Punctuation;
            } else {
                halves.insert(halves.end(), {kShiftPunct, valueIn(cl, c, Punctuation)});
            }
            break;
        case Mixed:
            if (cl.modes & Lower) {
                halves.insert(halves.end(), {kLatchLower, valueIn(cl, c, Lower)});
                mode = Lower;
            } else if (cl.modes & Alpha) {
                halves.insert(halves.end(), {kLatchAlpha, valueIn(cl, c, Alpha)});
                mode = Alpha;
            } else if (nextTwoAre(k, Punctuation)) {
                halves.insert(halves.end(), {kLatchPunct, valueIn(cl, c, Punctuation)});
                mode = Punctuation;
            } else {
                halves.insert(halves.end(), {kShiftPunct, valueIn(cl, c, Punctuation)});
            }
            break;
        default: // Punctuation: back to Alpha and take the character again
            // `k` does not advance: the same character is looked at again in Alpha, which has a
            // branch for each class.
            halves.push_back(kShiftPunct);
            mode = Alpha;
            continue;
        }
        ++k;
    }
    // The last pair must be complete as well; the pad has no further effect because the element
    // ends here.
    if (halves.size() % 2 == 1)
        halves.push_back(kShiftPunct);
}

bool writeText(const uint8_t* text, const Segment& seg, std::array<int, kMaxCodewords>& cw, int& pos) {
    std::vector<int> halves;
    // No character adds more than three values, and the extra one is the final pad.
    halves.reserve(size_t(seg.length()) * 3 + 1);
    int shifted = 0;
    textCompaction(text, seg, halves, shifted);
    // Halving the list counts a shifted byte as one codeword though it takes two; the second term
    // adds the other.
    const size_t needed = (halves.size() + 2 * size_t(shifted)) / 2;
    if (size_t(pos) + needed > size_t(kMaxDataCodewords))
        return false;
    // Pairs start at even indexes, which the padding before each byte shift guarantees. "Ab" gives
    // 0, 27, 1, 29 and so the codewords 27 and 30 * 1 + 29 = 59.
    for (size_t i = 0; i + 1 < halves.size(); i += 2) {
        if (halves[i] == kByteShift) {
            cw[size_t(pos++)] = kByteShift;
            cw[size_t(pos++)] = halves[i + 1];
        } else {
            cw[size_t(pos++)] = 30 * halves[i] + halves[i + 1];
        }
    }
    return true;
}

// ---- Numeric compaction ----

bool writeNumeric(const uint8_t* text, const Segment& seg, std::array<int, kMaxCodewords>& cw, int& pos) {
    constexpr int kGroup = 44;
    const int length = seg.length();
    const int last = length % kGroup;
    // A full group of 44 digits takes 15 codewords, a rest takes a third of its digits plus one:
    // 50 digits need 15 + 6 / 3 + 1 = 18.
    const long needed = 15L * (length / kGroup) + (last ? last / 3 + 1 : 0);
    if (pos + needed > kMaxDataCodewords)
        return false;
    std::vector<int> decimal;
    for (int from = seg.start; from < seg.end; from += kGroup) {
        const int digits = std::min(kGroup, seg.end - from);
        // The number "1" followed by the group's digits, most significant digit first.
        decimal.assign(1, 1);
        for (int i = 0; i < digits; ++i)
            decimal.push_back(text[from + i] - '0');
        // The leading 1 preserves zeros at the front of the group. Each pass divides the decimal
        // number by 900 in place, and its remainder is the next codeword from the right: "1234"
        // becomes 11234 = 12 * 900 + 434, stored as 12, 434.
        const int count = digits / 3 + 1;
        for (int k = count - 1; k >= 0; --k) {
            int remainder = 0;
            for (int& d : decimal) {
                const int current = remainder * 10 + d;
                // The remainder is at most 899, so `current` is at most 8999 and the quotient is
                // again a single digit.
                d = current / 900;
                remainder = current % 900;
            }
            cw[size_t(pos + k)] = remainder;
        }
        pos += count;
    }
    return true;
}

// ---- Byte compaction ----

bool writeBytes(const uint8_t* text, const Segment& seg, std::array<int, kMaxCodewords>& cw, int& pos) {
    const int length = seg.length();
    // Six bytes fit in five base-900 digits because 256^6 is less than 900^5; each byte left over
    // takes a codeword of its own, so 8 bytes need 7.
    const long needed = 5L * (length / 6) + length % 6;
    if (pos + needed > kMaxDataCodewords)
        return false;
    int k = seg.start;
    for (; k + 6 <= seg.end; k += 6) {
        uint64_t value = 0;
        for (int i = 0; i < 6; ++i)
            value = value << 8 | text[k + i];
        // The lowest digit comes out first, so the five places are filled from the right. Bytes 0
        // 0 0 0 4 0 make 1024 and give 0 0 0 1 124.
        for (int i = 4; i >= 0; --i) {
            cw[size_t(pos + i)] = int(value % 900);
            value /= 900;
        }
        pos += 5;
    }
    for (; k < seg.end; ++k)
        cw[size_t(pos++)] = text[k];
    return true;
}

} // namespace

std::vector<Segment> Segment_Text(const uint8_t* text, int length) {
    std::vector<Segment> list;
    list.reserve(20);
    int stretchStart = 0;
    int k = 0;
    while (k < length) {
        if (!isDigit(text[k])) {
            ++k;
            continue;
        }
        int end = k + 1;
        while (end < length && isDigit(text[end]))
            ++end;
        // A shorter run is left inside the open stretch, where `cutStretch` will count it as text.
        if (end - k >= 13) {
            cutStretch(text, stretchStart, k, list);
            list.push_back(Segment{'N', k, end});
            stretchStart = end;
        }
        k = end;
    }
    cutStretch(text, stretchStart, length, list);

    // A single byte between two text runs of three or more together is shifted into text.
    applyUntilStable(list, [](std::vector<Segment>& l, size_t i) {
        const Segment* before = i > 0 ? at(l, i - 1) : nullptr;
        const Segment* after = at(l, i + 1);
        if (!before || !after || l[i].type != 'B' || l[i].length() != 1 || before->type != 'T' ||
            after->type != 'T' || before->length() + after->length() < 3)
            return false;
        // `after` points into the list, so its end is copied before the erase, which removes both
        // the byte and the second text run.
        l[i - 1].end = after->end;
        l.erase(l.begin() + std::ptrdiff_t(i), l.begin() + std::ptrdiff_t(i + 2));
        return true;
    });
    // Long text absorbs single bytes and text beside it.
    applyUntilStable(list, [](std::vector<Segment>& l, size_t i) {
        if (l[i].type != 'T' || l[i].length() < 5)
            return false;
        return absorbNeighbours(
            l, i, [](const Segment& s) { return (s.type == 'B' && s.length() == 1) || s.type == 'T'; });
    });
    // Bytes absorb short text and bytes beside them.
    applyUntilStable(list, [](std::vector<Segment>& l, size_t i) {
        if (l[i].type != 'B')
            return false;
        return absorbNeighbours(
            l, i, [](const Segment& s) { return (s.type == 'T' && s.length() < 5) || s.type == 'B'; });
    });

    // This catches a string made wholly of 8 to 12 digits, too short for the first pass. Eight
    // digits cost 4 codewords as a number, latch included, against 5 as text.
    if (list.size() == 1 && list[0].type == 'T' && list[0].length() >= 8) {
        bool allDigits = true;
        for (int i = list[0].start; i < list[0].end && allDigits; ++i)
            allDigits = isDigit(text[i]);
        if (allDigits)
            list[0].type = 'N';
    }
    return list;
}

// `position` is the next free place on entry and after success. On failure it has already moved,
// and the array holds a partial result.
bool Assemble_Codewords(const uint8_t* text, const std::vector<Segment>& segments,
                        std::array<int, kMaxCodewords>& codewords, int& position) {
    for (size_t i = 0; i < segments.size(); ++i) {
        const Segment& seg = segments[i];
        bool ok = false;
        switch (seg.type) {
        case 'B':
            // The latch tells the reader whether the bytes divide into whole groups of six or may
            // end in single ones, so it must match what `writeBytes` produces.
            codewords[size_t(position++)] = seg.length() % 6 == 0 ? kByteLatchSixes : kByteLatch;
            ok = writeBytes(text, seg, codewords, position);
            break;
        case 'T':
            // A symbol starts in text mode, so a leading text element needs no latch.
            if (i > 0)
                codewords[size_t(position++)] = kTextLatch;
            ok = writeText(text, seg, codewords, position);
            break;
        default:
            codewords[size_t(position++)] = kNumericLatch;
            ok = writeNumeric(text, seg, codewords, position);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

} // namespace pdf417detail
