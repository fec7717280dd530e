#pragma once
// The size fields of the two-dimensional symbols follow the resolution they are drawn at: each
// takes sizes up to the largest side a symbol may have there (LargestSymbol.h), and a resolution
// the sizes already typed exceed is refused, so every size a field takes can be written.
#include <QString>
#include <vector>

class QComboBox;
class QSpinBox;

struct SymbolSizeField {
    QSpinBox* stepper = nullptr; // holds the size, in points
    int largest = 0;             // the field's own largest, at any resolution
    QString title;               // the symbology: "QR Code"
    QString name;                // the field, as a message names it: "QR Code size"
};

// Each stepper takes sizes up to the smaller of its own largest and Largest_Symbol_Side(dpi); never
// below the size it holds (one a design file brought), which is then refused at output with its
// reason rather than cut.
void Fit_Symbol_Size_Fields(const std::vector<SymbolSizeField>& fields, int dpi);

// Each stepper takes sizes up to its own largest: before sizes are loaded whole, ahead of the
// resolution they were drawn at.
void Open_Symbol_Size_Fields(const std::vector<SymbolSizeField>& fields);

// Whether every field's size can be drawn at `dpi`. Otherwise the first that cannot is named in a
// message ("QR Code takes a size of at most 491 pt at 600 dpi: make the QR Code size (1500 pt)
// smaller before choosing 600 dpi."), and false.
bool Symbol_Sizes_Take_Resolution(const std::vector<SymbolSizeField>& fields, int dpi);

// A resolution list's choice of `dpi`: taken (the fields then follow it) when the sizes allow it;
// otherwise refused as above and the list shows `previousDpi` again, announcing nothing.
bool Take_Resolution_Choice(QComboBox* list, int dpi, int previousDpi, const std::vector<SymbolSizeField>& fields);
