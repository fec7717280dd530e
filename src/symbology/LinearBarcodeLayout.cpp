// The linear path: bars centred in the view, the value line under (or over) them with the
// left and right captions of UPC/EAN, the header band at the top and the footer at the bottom.
#include "symbology/BarcodeLayout.h"
#include "symbology/BarcodeLayoutBands.h"
#include "symbology/NKDBarcode.h"

#include <QStringList>
#include <algorithm>

namespace {

// The left and right captions sit this far above the value line.
constexpr float kSideCaptionRise = 3.0f;

BarcodeLayoutText sideCaption(const QString& text, const BarcodeTextAttributes& valueLine, double x,
                              double y) {
    BarcodeLayoutText caption;
    caption.text = text;
    caption.atPoint = true;
    caption.rect = tw::Rect(tw::Point{x, y}, Measure_Barcode_Text(text, valueLine.font));
    caption.attributes = valueLine;
    caption.attributes.kerning = 0;
    return caption;
}

// The value line's centre text: the caption as it is, or, on a split value line, every part
// followed by a tab (a trailing tab included).
QString centreTextOf(const QString& left, const QStringList& parts) {
    if (left.isEmpty() && parts.size() <= 1)
        return parts.front();
    QString text;
    for (const QString& part : parts)
        text += part + QLatin1Char('\t');
    return text;
}

// The shortest bar drawn on a split value line: 0.05 inch, as POSTNET's short bars.
constexpr float kShortestBar = 3.6f;

// Whether the value line is split in parts around the bars (UPC/EAN), which stands each bar on a
// bottom of its own.
bool splitsValueLine(const NKDBarcode& barcode) {
    return !barcode.leftCaption().isEmpty() || barcode.caption().contains(QLatin1Char('\t'));
}

// Calls `bar` with the index of the last module of each bar.
template <class Visit> void forEachBarEnd(const std::string& modules, Visit bar) {
    for (size_t i = 0; i < modules.size(); ++i)
        if (modules[i] == '1' && (i + 1 == modules.size() || modules[i + 1] != '1'))
            bar(int(i));
}

} // namespace

BarcodeLayout Layout_Linear_Barcode(const NKDBarcode& barcode, const BarcodeRenderSettings& settings,
                                    const tw::Rect& bounds) {
    BarcodeLayout layout;
    layout.bounds = bounds;

    const QString left = barcode.leftCaption();
    const QString right = barcode.rightCaption();
    const QString centre = barcode.caption();
    const QStringList parts = centre.split(QLatin1Char('\t'));
    const bool splitValueLine = splitsValueLine(barcode);

    const bool transparent =
        Is_Setting_Mode(settings.mode) ? settings.transparent_bkgnd == 1 : settings.fill_transparent;
    layout.background = transparent ? tw::Color::clear() : settings.bar_back_clr;
    layout.barColor = settings.barcode_clr;

    const std::string modules = barcode.completeBarcode();
    const float barWidth = barcode.barWidth();
    const float totalBarWidth = float(modules.size()) * barWidth;
    const float startX = (float(bounds.width()) - totalBarWidth) / 2.0f;
    layout.barStart = startX;
    layout.barModule = barWidth;
    const float captionHeight = barcode.printsCaption() ? barcode.captionHeight() * 72 : 0;
    const float headerHeight = barcode.printsHeader() ? barcode.headerHeight() * 72 : 0;
    const float footerHeight = barcode.printsFooter() ? barcode.footerHeight() * 72 : 0;
    const bool valueOnTop = settings.showinTopCheckbox != 0;
    const float aboveFooter = settings.TB_margin + settings.footer_margin + footerHeight;
    const float barBase = aboveFooter + (valueOnTop ? 0 : captionHeight + settings.value_margin);
    // UPC/EAN guard bars on a split value line reach lower than the others; the 4-state codes
    // carry data in how low each bar reaches.
    const bool barsHaveBottoms = splitValueLine || barcode.barsHaveOwnBottoms();

    // How far the last bar drawn reaches above the bar base.
    std::optional<float> lastBarTop;
    float x = startX;
    int run = 0;
    bool inRun = false;
    int lastOne = -1;
    const auto drawBar = [&] {
        float bottom = barBase;
        float height = barcode.barTop(lastOne);
        if (barsHaveBottoms) {
            const float barBottom = barcode.barBottom(lastOne);
            height -= barBottom;
            bottom += barBottom;
        }
        // A bar left without height (a barcode too low for its texts) is not drawn.
        if (!(height > 0))
            return;
        layout.bars.emplace_back(x, bottom, barWidth * float(run), height);
        lastBarTop = bottom - barBase + height;
    };
    for (size_t i = 0; i < modules.size(); ++i) {
        if (modules[i] == '1') {
            inRun = true;
            ++run;
            lastOne = int(i);
            if (i + 1 == modules.size())
                drawBar();
        } else {
            if (inRun)
                drawBar();
            x += barWidth * float(run + 1);
            run = 0;
            inRun = false;
        }
    }

    if (barcode.printsCaption()) {
        // On top, the value line stands value_margin above the top of the last bar drawn.
        const float valueLineY =
            aboveFooter + (valueOnTop ? lastBarTop.value_or(0.0f) + settings.value_margin : 0.0f);
        BarcodeTextAttributes valueLine;
        valueLine.font = settings.value_font;
        valueLine.color = settings.bar_val_clr;
        valueLine.alignment = BarcodeTextAlignment::Center;

        if (!left.isEmpty())
            layout.leftCaption = sideCaption(left, valueLine, startX, valueLineY + kSideCaptionRise);
        if (!centre.isEmpty()) {
            const QString text = centreTextOf(left, parts);
            BarcodeLayoutText item;
            item.text = text;
            item.attributes = valueLine;
            const double kerning = settings.kerning_value_Checkbox == 1 ? 0.0 : kBarcodeTextKerning;
            item.attributes.kerning =
                Barcode_Kerning_That_Fits(text, valueLine.font, kerning, bounds.width());
            // Kerning moves glyphs along the line only: measured as drawn, the text is laid out once.
            item.rect = tw::Rect(bounds.x(), valueLineY, bounds.width(),
                                 Measure_Barcode_Text(text, valueLine.font, item.attributes.kerning).height);
            layout.centreText = item;
        }
        if (!right.isEmpty())
            layout.rightCaption =
                sideCaption(right, valueLine, startX + totalBarWidth, valueLineY + kSideCaptionRise);
    }

    if (barcode.printsHeader())
        layout.header = Barcode_Text_Band(
            barcode.header(), settings.header_font, settings.bar_hdr_clr, settings.align_hdr, bounds.x(),
            bounds.y() + bounds.height() - headerHeight - settings.TB_margin, bounds.width());
    if (barcode.printsFooter())
        layout.footer = Barcode_Text_Band(barcode.footer(), settings.footer_font, settings.bar_ftr_clr,
                                          settings.align_ftr, bounds.x(), settings.TB_margin, bounds.width());
    return layout;
}

float Linear_Barcode_Height_Needed(const NKDBarcode& barcode, const BarcodeRenderSettings& settings) {
    // The bands as the inherited bar top takes them off the height, so that a barcode whose bars
    // fill its height needs exactly that height.
    float bands = 2 * settings.TB_margin;
    if (barcode.printsCaption())
        bands += barcode.captionHeight() * 72 + settings.value_margin;
    if (barcode.printsHeader())
        bands += barcode.headerHeight() * 72 + settings.header_margin;
    if (barcode.printsFooter())
        bands += barcode.footerHeight() * 72 + settings.footer_margin;
    // A bar reaches barTop above the bar base, whether or not it has a bottom of its own.
    float tallest = 0;
    forEachBarEnd(barcode.completeBarcode(), [&](int i) { tallest = std::max(tallest, barcode.barTop(i)); });
    return bands + tallest;
}

float Linear_Lowest_Bar_Height(const NKDBarcode& barcode) {
    if (barcode.barsHaveOwnBottoms() || !splitsValueLine(barcode))
        return 0;
    float highestBottom = 0;
    forEachBarEnd(barcode.completeBarcode(),
                  [&](int i) { highestBottom = std::max(highestBottom, barcode.barBottom(i)); });
    return highestBottom + kShortestBar;
}

bool Linear_Bars_Clear_Value_Line(const NKDBarcode& barcode) {
    const float lowest = Linear_Lowest_Bar_Height(barcode);
    if (!(lowest > 0))
        return true;
    // Float sums of the same lengths: a bar height typed at the smallest that is named keeps.
    constexpr float kAllowance = 1e-3f;
    bool clear = true;
    forEachBarEnd(barcode.completeBarcode(),
                  [&](int i) { clear = clear && barcode.barTop(i) >= lowest - kAllowance; });
    return clear;
}

float Linear_Value_Line_Width(const NKDBarcode& barcode, const BarcodeRenderSettings& settings) {
    if (!barcode.printsCaption())
        return 0;
    const tw::Font& font = settings.value_font;
    const QString left = barcode.leftCaption();
    const QString right = barcode.rightCaption();
    const QString centre = barcode.caption();
    // Measured without kerning, as the header and footer are: the layout gives the text whatever
    // kerning then fits.
    double width =
        centre.isEmpty()
            ? 0.0
            : Measure_Barcode_Text(centreTextOf(left, centre.split(QLatin1Char('\t'))), font).width;
    // The side captions run rightwards from the bars' left and right ends; with the bars centred,
    // the right one needs its own width on either side of them, the left one its width less the
    // bars' on either side.
    const double bars = double(barcode.completeBarcode().size()) * double(barcode.barWidth());
    if (!right.isEmpty())
        width = std::max(width, bars + 2 * Measure_Barcode_Text(right, font).width);
    if (!left.isEmpty())
        width = std::max(width, 2 * Measure_Barcode_Text(left, font).width - bars);
    return float(width);
}
