#include "symbology/DataMatrixPicture.h"

#include "platform/Log.h"
#include "symbology/PalettePng.h"
#include "symbology/WholePixelSymbol.h"

#include <QImage>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

// The library's header declares C functions without saying so.
extern "C" {
#include <iec16022ecc200.h>
}

namespace {

constexpr int kLargestSide = 144; // modules of the largest ECC200 symbol

struct Grid {
    int columns = 0;
    int rows = 0;
    std::unique_ptr<unsigned char, decltype(&std::free)> modules{nullptr, &std::free};
};

// The encodation letter of an item of the encoding list; 0 lets the encoder choose.
char encodationLetter(const QString& item) {
    if (item == QLatin1String("Ascii"))
        return 'A';
    if (item == QLatin1String("C40"))
        return 'C';
    if (item == QLatin1String("Text"))
        return 'T';
    if (item == QLatin1String("Base256"))
        return 'B';
    return 0;
}

// The library keeps state of its own between calls; one encoding at a time.
std::mutex& encoderMutex() {
    static std::mutex m;
    return m;
}

struct Attempt {
    Grid grid;
    int columns = 0;
    int rows = 0;
    int used = 0;
    int capacity = 0;
    int ecc = 0;
    QString encoding;
};

// C40 and Text values a byte takes: one for the basic set (space, digits, and capitals in C40 or
// small letters in Text), two with a shift, and two more for the upper shift of a byte above 127.
int tripletValues(uint8_t byte, bool text) {
    if (byte >= 128)
        return 2 + tripletValues(uint8_t(byte - 128), text);
    const bool letter = text ? (byte >= 'a' && byte <= 'z') : (byte >= 'A' && byte <= 'Z');
    return byte == ' ' || (byte >= '0' && byte <= '9') || letter ? 1 : 2;
}

// One encodation letter per byte. The library ends a C40 or Text run whose values leave one
// over in the last triplet with two pad values that scanners read as an extra NUL character,
// and it leaves such a run only at the end of a triplet. So when one value would be left over,
// the tail of the run goes in ASCII from the last point where the run fills whole triplets.
std::string encodationString(const QByteArray& bytes, char letter) {
    std::string letters(letter ? size_t(bytes.size()) : 0, letter);
    if (letter != 'C' && letter != 'T')
        return letters;
    int values = 0;
    for (const char b : bytes)
        values += tripletValues(uint8_t(b), letter == 'T');
    if (values % 3 != 1)
        return letters;
    for (size_t i = letters.size(); i > 0 && values % 3 != 0; --i) {
        values -= tripletValues(uint8_t(bytes[qsizetype(i - 1)]), letter == 'T');
        letters[i - 1] = 'A';
    }
    return letters;
}

Attempt attempt(QByteArray& bytes, DataMatrixSize size, char letter) {
    Attempt a;
    a.columns = size.columns;
    a.rows = size.rows;
    std::string fixed = encodationString(bytes, letter);
    char* encoding = letter ? fixed.data() : nullptr;
    unsigned char* modules = nullptr;
    const bool acceptable = !bytes.isEmpty() && bytes.size() <= MAXBARCODE && size.rows >= 0 &&
                            size.rows <= kLargestSide && size.columns >= 0 && size.columns <= kLargestSide;
    if (acceptable) {
        std::lock_guard lock(encoderMutex());
        modules =
            iec16022ecc200(&a.columns, &a.rows, &encoding, int(bytes.size()),
                           reinterpret_cast<unsigned char*>(bytes.data()), &a.used, &a.capacity, &a.ecc);
    }
    a.encoding = encoding ? QString::fromLatin1(encoding) : QString();
    // An encoding the library chose is its own allocation.
    if (encoding && encoding != fixed.data())
        std::free(encoding);
    if (modules && a.columns > 0 && a.rows > 0 && a.columns <= kLargestSide && a.rows <= kLargestSide) {
        a.grid.columns = a.columns;
        a.grid.rows = a.rows;
        a.grid.modules.reset(modules);
    } else {
        std::free(modules);
    }
    return a;
}

Grid encode(QByteArray bytes, DataMatrixSize size, char letter) {
    Attempt first = attempt(bytes, size, letter);
    if (first.grid.modules)
        return std::move(first.grid);
    // The library's automatic choice gives up on some values with bytes above 127 that plain
    // ASCII encodation still fits; a symbol in ASCII is better than none.
    if (!letter) {
        Attempt ascii = attempt(bytes, size, 'A');
        if (ascii.grid.modules)
            return std::move(ascii.grid);
    }
    tw::logLine(QStringLiteral("No barcode produced"));
    tw::logLine(QStringLiteral("Size    : %1x%2").arg(first.columns).arg(first.rows));
    tw::logLine(QStringLiteral("Encoded : %1 of %2 bytes with %3 bytes of ecc")
                           .arg(first.used)
                           .arg(first.capacity)
                           .arg(first.ecc));
    tw::logLine(QStringLiteral("Barcode : %1").arg(QString::fromUtf8(bytes)));
    tw::logLine(QStringLiteral("Encoding: %1").arg(first.encoding));
    return Grid();
}

// A palette word 0xTTRRGGBB of the colour's red, green and blue with the given transparency.
uint32_t paletteWord(const tw::Color& c, uint32_t transparency) {
    return transparency << 24 | (c.toQColor().rgb() & 0x00FFFFFFu);
}

} // namespace

DataMatrixSize DataMatrix_Size_From_Format(const QString& formatItem) {
    if (formatItem == QLatin1String("Auto") || formatItem.isEmpty())
        return {};
    const QString rest = formatItem.mid(1);
    const qsizetype x = rest.indexOf(QLatin1Char('X'));
    if (x < 0)
        return {};
    return DataMatrixSize{rest.left(x).trimmed().toInt(), rest.mid(x + 1).trimmed().toInt()};
}

tw::Picture Make_DataMatrix_Picture(const DataMatrixPictureRequest& request) {
    if (request.moduleSize < 1) {
        tw::logLine(
            QStringLiteral("DataMatrix module size %1 is not usable.").arg(request.moduleSize));
        return tw::Picture();
    }
    const QByteArray utf8 = request.value.toUtf8();
    const Grid grid =
        encode(utf8, DataMatrix_Size_From_Format(request.format), encodationLetter(request.encoding));
    if (!grid.modules)
        return tw::Picture();

    std::unique_ptr<palettepng::Image, decltype(&palettepng::ImageFree)> image(
        palettepng::ImageNew(grid.columns + 2, grid.rows + 2, 2), &palettepng::ImageFree);
    if (!image)
        return tw::Picture();
    // The background stays clear: the barcode drawing paints its own background behind the symbol.
    image->colours[0] = paletteWord(request.backgroundColour, 255);
    image->colours[1] = paletteWord(request.barColour, 0);
    // Grid row 0 is the bottom row of the symbol; the outer pixel on every side stays background.
    for (int y = 0; y < grid.rows; ++y)
        for (int x = 0; x < grid.columns; ++x)
            if (grid.modules.get()[size_t(y) * size_t(grid.columns) + size_t(x)])
                image->pixel(x + 1, grid.rows - y) = 1;

    // A value holding a zero byte would be cut short as a comment: it then goes without one.
    const char* comment = utf8.contains('\0') ? "" : utf8.constData();
    const auto png = palettepng::ImagePNGBytes(image.get(), -1, -1, comment, 9);
    if (!png)
        return tw::Picture();
    const QImage pixels = QImage::fromData(*png, "PNG");
    if (pixels.isNull())
        return tw::Picture();

    const tw::Size size{double(grid.columns) * request.moduleSize + 2,
                        double(grid.rows) * request.moduleSize + 2};
    if (!(request.resolution > 0))
        return tw::Picture::fromImage(pixels, size);
    // Square modules of whole pixels, centred on the clear border's colour.
    const QImage drawn = Symbol_On_Whole_Pixels(pixels, Pixels_At_Resolution(size.width, request.resolution),
                                                Pixels_At_Resolution(size.height, request.resolution),
                                                ModuleShape::Square, pixels.pixel(0, 0));
    if (drawn.isNull())
        tw::logLine(QStringLiteral("The DataMatrix picture of %1 x %2 points could not be made at %3 dpi.")
                        .arg(size.width)
                        .arg(size.height)
                        .arg(request.resolution));
    return tw::Picture::fromImage(drawn, Size_Of_Pixels(drawn, request.resolution));
}
