/*
 * Turns bytes into QR codewords and hands them on to be laid out as modules. EncodeData drives the
 * work: GetEncodeVersion tries the version groups in turn, and for each one the bytes are split
 * into segments by mode, neighbours are joined where that saves bits, and the stream is written to
 * m_byDataCodeWord. EncodeData then pads that stream, deals it to blocks and adds error
 * correction. The steps pass their results through members, so one object serves one encoding at a
 * time. m_ncDataCodeWordBit is both the write position and the failure signal: -1 means the stream
 * did not fit.
 */
#include "symbology/QR_Encode.h"

#include <cstring>

namespace {

// Version groups share their character count indicator lengths.
int64_t versionGroupOf(int64_t version) {
    // The automatic requests 0 and -1 land here too, so their search begins with the smallest
    // versions.
    if (version < 10)
        return 0;
    if (version <= 26)
        return 1;
    return 2;
}

constexpr int64_t kFirstVersionOfGroup[3] = {1, 10, 27};
constexpr int64_t kLastVersionOfGroup[3] = {9, 26, 40};

// Bits of a group of 0, 1, 2 or 3 digits.
constexpr int64_t kDigitGroupBits[4] = {0, 4, 7, 10};

} // namespace

// A version of 0 takes whatever version is found. With bAutoExtent set, -1 does the same, because
// any version found is greater; without it, -1 is refused. A false return can leave members
// changed by the failed attempt.
bool CQR_Encode::EncodeData(int64_t nLevel, int64_t nVersion, bool bAutoExtent, int64_t nMaskingNo,
                            const char* lpsSource, int64_t ncSource) {
    if (nLevel < QR_LEVEL_L || nLevel > QR_LEVEL_H || nVersion < -1 || nVersion > QR_VERSION_MAX ||
        nMaskingNo < -1 || nMaskingNo > 7 || lpsSource == nullptr)
        return false;

    m_nLevel = nLevel;
    m_nMaskingNo = nMaskingNo;

    // A positive length is taken as it is, so NUL bytes inside the data are encoded; otherwise the
    // data ends at its first NUL.
    const int64_t ncLength = ncSource > 0 ? ncSource : int64_t(std::strlen(lpsSource));
    if (ncLength == 0 || ncLength > MAX_SOURCE_BYTES)
        return false;

    // m_nLevel must be set before this call, which reads it to look up capacities. On success the
    // finished bit stream is left in m_byDataCodeWord.
    const int64_t nEncodeVersion = GetEncodeVersion(nVersion, lpsSource, ncLength);
    if (nEncodeVersion == 0)
        return false;

    if (nVersion == 0) {
        m_nVersion = nEncodeVersion;
    } else if (nEncodeVersion > nVersion) {
        if (!bAutoExtent)
            return false;
        m_nVersion = nEncodeVersion;
    } else {
        // The larger version asked for can be kept without encoding again: the search began in its
        // own group, so the count indicators already have the right length. Asked for 12, a text
        // that fits 10 is still drawn as 12.
        m_nVersion = nVersion;
    }

    const VersionInfo& info = QR_VersonInfo[m_nVersion];
    const int64_t ncDataCodeWord = info.dataCodewords[m_nLevel];

    // Terminator, as much of it as fits.
    const int64_t ncTerminator = min(4, ncDataCodeWord * 8 - m_ncDataCodeWordBit);
    // With 150 bits used of 19 codewords (152 bits), only 2 terminator bits are written.
    if (ncTerminator > 0)
        m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, 0, ncTerminator);

    // Pad codewords after the last partial byte.
    uint8_t byPaddingCode = 0xEC;
    // Rounding up skips the partly filled byte, whose unused bits are already zero: after 45 bits,
    // padding starts at index 6.
    for (int64_t i = (m_ncDataCodeWordBit + 7) / 8; i < ncDataCodeWord; ++i) {
        m_byDataCodeWord[i] = byPaddingCode;
        byPaddingCode = byPaddingCode == 0xEC ? 0x11 : 0xEC;
    }

    // Interleave the data codewords block by block; group 2 blocks carry one codeword more.
    m_ncAllCodeWord = info.totalCodewords;
    std::memset(m_byAllCodeWord, 0, sizeof m_byAllCodeWord);

    const BlockGroup& group1 = info.group1[m_nLevel];
    const BlockGroup& group2 = info.group2[m_nLevel];
    const int64_t ncBlock1 = group1.blocks;
    const int64_t ncBlock2 = group2.blocks;
    const int64_t ncBlockSum = ncBlock1 + ncBlock2;
    const int64_t ncDataCw1 = group1.dataCodewordsPerBlock;
    // Blocks of both groups carry the same number of error-correction codewords, so group 1
    // supplies it for all.
    const int64_t ncRSCw = group1.codewordsPerBlock - ncDataCw1;

    int64_t nDataCwIndex = 0;
    for (int64_t k = 0; k < ncBlockSum; ++k) {
        const int64_t ncBlockData = k < ncBlock1 ? ncDataCw1 : ncDataCw1 + 1;
        for (int64_t j = 0; j < ncBlockData; ++j) {
            // With two blocks of 15 and two of 16, codeword 1 of block 2 goes to 4 * 1 + 2 = 6.
            // The sixteenth codewords exist only in blocks 2 and 3 and go to 60 and 61.
            const int64_t target =
                j < ncDataCw1 ? ncBlockSum * j + k : ncBlockSum * ncDataCw1 + (k - ncBlock1);
            m_byAllCodeWord[target] = m_byDataCodeWord[nDataCwIndex + j];
        }
        nDataCwIndex += ncBlockData;
    }

    // Error correction per block, interleaved after all data codewords.
    nDataCwIndex = 0;
    for (int64_t k = 0; k < ncBlockSum; ++k) {
        const int64_t ncBlockData = k < ncBlock1 ? ncDataCw1 : ncDataCw1 + 1;
        // Zeros must follow the data, because the division shifts them into the places where the
        // remainder forms.
        std::memset(m_byRSWork, 0, sizeof m_byRSWork);
        std::memcpy(m_byRSWork, m_byDataCodeWord + nDataCwIndex, size_t(ncBlockData));
        GetRSCodeWord(m_byRSWork, ncBlockData, ncRSCw);
        for (int64_t j = 0; j < ncRSCw; ++j)
            m_byAllCodeWord[ncDataCodeWord + ncBlockSum * j + k] = m_byRSWork[j];
        nDataCwIndex += ncBlockData;
    }

    // Four modules more per version: 21 at version 1, 177 at version 40.
    m_nSymbleSize = m_nVersion * 4 + 17;
    FormatModule();
    return true;
}

// Returns the smallest version that holds the text, counting from the start of nVersion's group,
// so the answer may be below nVersion; 0 when none does. The text is encoded anew for each group,
// since the indicator lengths change both the bit total and which joins pay.
int64_t CQR_Encode::GetEncodeVersion(int64_t nVersion, const char* lpsSource, int64_t ncLength) {
    const int64_t level = m_nLevel;
    for (int64_t group = versionGroupOf(nVersion); group <= 2; ++group) {
        // Not final: a count too large for this group's indicator may fit the wider one of a later
        // group.
        if (!EncodeSourceData(lpsSource, ncLength, group))
            continue;
        // The terminator is left out of the count because it may be cut short.
        const int64_t ncCodeWords = (m_ncDataCodeWordBit + 7) / 8;
        for (int64_t v = kFirstVersionOfGroup[group]; v <= kLastVersionOfGroup[group]; ++v) {
            if (QR_VersonInfo[v].dataCodewords[level] >= ncCodeWords)
                return v;
        }
    }
    return 0;
}

// The joined segment keeps the mode of the first, so callers set that mode themselves where it
// must change. Segment index + 1 must exist, and those after it move down by one.
void CQR_Encode::appendNextSegment(int64_t index) {
    const auto at = size_t(index);
    m_nBlockLength[at] += m_nBlockLength[at + 1];
    m_nBlockLength.erase(m_nBlockLength.begin() + std::ptrdiff_t(at + 1));
    m_byBlockMode.erase(m_byBlockMode.begin() + std::ptrdiff_t(at + 1));
    m_ncDataBlock = int64_t(m_nBlockLength.size());
}

// Numeric and alphanumeric neighbours are joined into one alphanumeric segment when that is
// shorter, unless folding one of them into a byte neighbour is shorter still.
void CQR_Encode::joinAlphanumericRuns(int64_t nVerGroup) {
    auto mode = [this](int64_t i) { return m_byBlockMode[size_t(i)]; };
    auto length = [this](int64_t i) { return m_nBlockLength[size_t(i)]; };
    int64_t p = 0;
    // Each pass either moves p on or removes a segment, so the loop ends.
    while (p < m_ncDataBlock - 1) {
        const uint8_t modeA = mode(p);
        const uint8_t modeB = mode(p + 1);
        const bool mixed = (modeA == QR_MODE_NUMERAL && modeB == QR_MODE_ALPHABET) ||
                           (modeA == QR_MODE_ALPHABET && modeB == QR_MODE_NUMERAL);
        if (!mixed) {
            ++p;
            continue;
        }
        // In versions 1 to 9, 3 digits and 3 letters cost 24 + 30 = 54 bits apart and 46 joined,
        // so they are joined. With 12 digits it is 84 against 96, and they stay apart.
        const int64_t separate =
            GetBitLength(modeA, length(p), nVerGroup) + GetBitLength(modeB, length(p + 1), nVerGroup);
        const int64_t joined = GetBitLength(QR_MODE_ALPHABET, length(p) + length(p + 1), nVerGroup);
        if (separate <= joined) {
            ++p;
            continue;
        }

        // The cost of folding segment p into the byte segment before it; 0 means not possible or
        // not worthwhile. The comparison adds that byte segment's own cost to joined, so both
        // sides cover the same three segments.
        int64_t front = 0;
        if (p >= 1 && mode(p - 1) == QR_MODE_8BIT) {
            front = GetBitLength(QR_MODE_8BIT, length(p - 1) + length(p), nVerGroup) +
                    GetBitLength(modeB, length(p + 1), nVerGroup);
            if (front > joined + GetBitLength(QR_MODE_8BIT, length(p - 1), nVerGroup))
                front = 0;
        }
        int64_t back = 0;
        if (p + 2 < m_ncDataBlock && mode(p + 2) == QR_MODE_8BIT) {
            back = GetBitLength(modeA, length(p), nVerGroup) +
                   GetBitLength(QR_MODE_8BIT, length(p + 1) + length(p + 2), nVerGroup);
            if (back > joined + GetBitLength(QR_MODE_8BIT, length(p + 2), nVerGroup))
                back = 0;
        }

        // The cheaper fold wins, and a tie goes to the one at the back.
        if (front != 0 && (back == 0 || front < back)) {
            appendNextSegment(p - 1);
        } else if (back != 0) {
            m_byBlockMode[size_t(p + 1)] = QR_MODE_8BIT;
            appendNextSegment(p + 1);
        } else {
            // The following segment is taken in first, while p + 1 still names the same place.
            if (p + 2 < m_ncDataBlock && mode(p + 2) == QR_MODE_ALPHABET)
                appendNextSegment(p + 1);
            m_byBlockMode[size_t(p)] = QR_MODE_ALPHABET;
            appendNextSegment(p);
            if (p >= 1 && mode(p - 1) == QR_MODE_ALPHABET)
                appendNextSegment(p - 1);
        }
        // p is examined again with its new neighbours.
    }
}

// Neighbours whose headers cost more than carrying them as bytes are folded into byte mode.
void CQR_Encode::joinIntoByteSegments(int64_t nVerGroup) {
    auto mode = [this](int64_t i) { return m_byBlockMode[size_t(i)]; };
    auto length = [this](int64_t i) { return m_nBlockLength[size_t(i)]; };
    // The bits saved when bytes join an existing byte segment and need no header of their own.
    const int64_t byteHeader = 4 + nIndicatorLen8Bit[nVerGroup];
    int64_t p = 0;
    while (p < m_ncDataBlock - 1) {
        const int64_t separate =
            GetBitLength(mode(p), length(p), nVerGroup) + GetBitLength(mode(p + 1), length(p + 1), nVerGroup);
        int64_t joined = GetBitLength(QR_MODE_8BIT, length(p) + length(p + 1), nVerGroup);
        if (p >= 1 && mode(p - 1) == QR_MODE_8BIT)
            joined -= byteHeader;
        if (p + 2 < m_ncDataBlock && mode(p + 2) == QR_MODE_8BIT)
            joined -= byteHeader;
        // In versions 1 to 9, 2 digits before 5 other bytes cost 21 + 52 = 73 bits apart and 68 as
        // 7 bytes, so they are joined. With 3 digits both ways cost 76, and a tie leaves them
        // apart.
        if (separate <= joined) {
            ++p;
            continue;
        }
        if (p >= 1 && mode(p - 1) == QR_MODE_8BIT) {
            appendNextSegment(p - 1);
            // The segment at p has moved into its predecessor; stepping back makes p name the
            // result and p + 1 the partner still to be joined.
            --p;
        }
        if (p + 2 < m_ncDataBlock && mode(p + 2) == QR_MODE_8BIT)
            appendNextSegment(p + 1);
        m_byBlockMode[size_t(p)] = QR_MODE_8BIT;
        appendNextSegment(p);
        // The segment has grown, so joining it with its left neighbour may pay now.
        if (p >= 1)
            --p;
    }
}

// A true result does not mean the bits fitted: running out of room shows only as -1 in
// m_ncDataCodeWordBit.
bool CQR_Encode::writeSegmentHeader(uint32_t modeIndicator, int64_t count, int64_t indicatorLength) {
    // A count too large for its indicator only occurs in a stream too long for the version group.
    if (count >= (int64_t(1) << indicatorLength))
        return false;
    m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, modeIndicator, 4);
    m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, uint32_t(count), indicatorLength);
    return true;
}

bool CQR_Encode::writeSegments(const unsigned char* source, int64_t nVerGroup) {
    // SetBitStream only sets bits and never clears them, so leftovers of an earlier group would
    // mix into this stream.
    std::memset(m_byDataCodeWord, 0, sizeof m_byDataCodeWord);
    m_ncDataCodeWordBit = 0;
    // An ECI designator below 128 is one byte after its mode indicator; it is part of the stream,
    // so the choice of version counts it.
    if (m_nEciDesignator > 0 && m_nEciDesignator < 128) {
        // Mode indicator 7 announces the ECI; designator 26 gives 0111 00011010, 12 bits in all.
        m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, 7, 4);
        m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, uint32_t(m_nEciDesignator), 8);
    }
    int64_t nSrcIndex = 0;
    for (int64_t i = 0; i < m_ncDataBlock && m_ncDataCodeWordBit != -1; ++i) {
        const int64_t count = m_nBlockLength[size_t(i)];
        const unsigned char* segment = source + nSrcIndex;
        switch (m_byBlockMode[size_t(i)]) {
        case QR_MODE_NUMERAL: {
            if (!writeSegmentHeader(1, count, nIndicatorLenNumeral[nVerGroup]))
                return false;
            // Digits go in threes: "12345" becomes 123 in 10 bits and 45 in 7.
            for (int64_t j = 0; j < count; j += 3) {
                const int64_t digits = min(3, count - j);
                uint32_t value = 0;
                for (int64_t d = 0; d < digits; ++d)
                    value = value * 10 + uint32_t(segment[j + d] - '0');
                m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, value, kDigitGroupBits[digits]);
            }
            break;
        }
        case QR_MODE_ALPHABET: {
            if (!writeSegmentHeader(2, count, nIndicatorLenAlphabet[nVerGroup]))
                return false;
            for (int64_t j = 0; j < count; j += 2) {
                if (count - j >= 2) {
                    // "AB" gives 10 * 45 + 11 = 461; the largest pair, 44 * 45 + 44 = 2024, still
                    // fits 11 bits.
                    const uint32_t value =
                        uint32_t(AlphabetToBinaly(segment[j])) * 45 + AlphabetToBinaly(segment[j + 1]);
                    m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, value, 11);
                } else {
                    m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, AlphabetToBinaly(segment[j]), 6);
                }
            }
            break;
        }
        default: {
            if (!writeSegmentHeader(4, count, nIndicatorLen8Bit[nVerGroup]))
                return false;
            for (int64_t j = 0; j < count; ++j)
                m_ncDataCodeWordBit = SetBitStream(m_ncDataCodeWordBit, segment[j], 8);
            break;
        }
        }
        nSrcIndex += count;
    }
    return m_ncDataCodeWordBit != -1;
}

bool CQR_Encode::EncodeSourceData(const char* lpsSource, int64_t ncLength, int64_t nVerGroup) {
    const auto* source = reinterpret_cast<const unsigned char*>(lpsSource);
    m_nBlockLength.clear();
    m_byBlockMode.clear();

    // One segment per run of bytes of one class.
    for (int64_t i = 0; i < ncLength; ++i) {
        const unsigned char c = source[i];
        // Digits are tested first because IsAlphabetData accepts them too.
        const uint8_t byMode = IsNumeralData(c)    ? QR_MODE_NUMERAL
                               : IsAlphabetData(c) ? QR_MODE_ALPHABET
                                                   : QR_MODE_8BIT;
        if (!m_byBlockMode.empty() && m_byBlockMode.back() == byMode) {
            ++m_nBlockLength.back();
        } else {
            m_byBlockMode.push_back(byMode);
            m_nBlockLength.push_back(1);
        }
    }
    m_ncDataBlock = int64_t(m_nBlockLength.size());

    // Runs before the byte pass, which then weighs the alphanumeric segments as already joined.
    joinAlphanumericRuns(nVerGroup);
    joinIntoByteSegments(nVerGroup);

    if (!writeSegments(source, nVerGroup)) {
        // A refused header leaves a valid position behind, so the failure is marked here.
        m_ncDataCodeWordBit = -1;
        return false;
    }
    return true;
}

// Must agree with what writeSegments writes for a segment, or the joins are chosen on wrong costs.
// Eight digits take 10 * 2 + 7 bits after the header.
int64_t CQR_Encode::GetBitLength(uint8_t nMode, int64_t ncData, int64_t nVerGroup) const {
    switch (nMode) {
    case QR_MODE_NUMERAL: {
        return 4 + nIndicatorLenNumeral[nVerGroup] + 10 * (ncData / 3) + kDigitGroupBits[ncData % 3];
    }
    case QR_MODE_ALPHABET:
        return 4 + nIndicatorLenAlphabet[nVerGroup] + 11 * (ncData / 2) + 6 * (ncData % 2);
    default:
        return 4 + nIndicatorLen8Bit[nVerGroup] + 8 * ncData;
    }
}

// Appends the low ncData bits of wData, highest first, and returns the next position. A value that
// does not fit whole is not written at all, and -1 is passed through, so calls can be chained and
// checked at the end.
int64_t CQR_Encode::SetBitStream(int64_t nIndex, uint32_t wData, int64_t ncData) {
    if (nIndex == -1 || nIndex + ncData > MAX_DATABITS)
        return -1;
    for (int64_t i = 0; i < ncData; ++i) {
        if (wData & (uint32_t(1) << (ncData - i - 1))) {
            const int64_t bit = nIndex + i;
            // Bit 10 of the stream is bit 2 of byte 1 from the left, mask 0x20.
            m_byDataCodeWord[bit / 8] |= uint8_t(1 << (7 - bit % 8));
        }
    }
    return nIndex + ncData;
}

bool CQR_Encode::IsNumeralData(unsigned char c) {
    return c >= '0' && c <= '9';
}

bool CQR_Encode::IsAlphabetData(unsigned char c) {
    if (IsNumeralData(c) || (c >= 'A' && c <= 'Z'))
        return true;
    switch (c) {
    case ' ':
    case '$':
    case '%':
    case '*':
    case '+':
    case '-':
    case '.':
    case '/':
    case ':':
        return true;
    default:
        return false;
    }
}

// Expects a character IsAlphabetData accepts; anything else would come out as 44, like the colon.
uint8_t CQR_Encode::AlphabetToBinaly(unsigned char c) {
    if (IsNumeralData(c))
        return uint8_t(c - '0');
    if (c >= 'A' && c <= 'Z')
        return uint8_t(c - 'A' + 10);
    switch (c) {
    case ' ':
        return 36;
    case '$':
        return 37;
    case '%':
        return 38;
    case '*':
        return 39;
    case '+':
        return 40;
    case '-':
        return 41;
    case '.':
        return 42;
    case '/':
        return 43;
    default:
        return 44; // ':'
    }
}

// Divides the data, read as a polynomial over GF(256), by the generator for this many correction
// codewords. The remainder replaces the data at the start of the buffer.
void CQR_Encode::GetRSCodeWord(uint8_t* lpbyRSWork, int64_t ncDataCodeWord, int64_t ncRSCodeWord) {
    const auto& generator = byRSExp[size_t(ncRSCodeWord)];
    for (int64_t i = 0; i < ncDataCodeWord; ++i) {
        const uint8_t first = lpbyRSWork[0];
        std::memmove(lpbyRSWork, lpbyRSWork + 1, MAX_CODEBLOCK - 1);
        lpbyRSWork[MAX_CODEBLOCK - 1] = 0;
        // A zero lead subtracts nothing, and zero has no logarithm to look up.
        if (first == 0)
            continue;
        const unsigned firstExp = byIntToExp[first];
        // Multiplying adds exponents modulo 255 (200 + 100 gives 45), and XOR subtracts. The
        // generator's leading term needs no step, as the shift has already removed the lead.
        for (int64_t j = 0; j < ncRSCodeWord; ++j)
            lpbyRSWork[j] ^= byExpToInt[(generator[size_t(j)] + firstExp) % 255];
    }
}
