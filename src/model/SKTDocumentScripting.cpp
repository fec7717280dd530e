// The document's face to scripts: its element lists, the insertion and removal of
// elements, and the evaluation of range and relative specifiers.
#include "model/SKTBarcode.h"
#include "model/SKTDocument.h"
#include "model/SKTImage.h"
#include "model/SKTLine.h"
#include "model/SKTSignature.h"
#include "model/SKTText.h"
#include "model/Shape_Control.h"

#include <algorithm>

namespace {

// The keys the two evaluations accept; the first three all name the graphics list.
bool isAcceptedKey(const QString& key) {
    static const QStringList keys{QStringLiteral("graphics"),      QStringLiteral("graphics_back"),
                                  QStringLiteral("graphics_temp"), QStringLiteral("rectangles"),
                                  QStringLiteral("circles"),       QStringLiteral("lines"),
                                  QStringLiteral("textAreas"),     QStringLiteral("images")};
    return keys.contains(key);
}

// scriptingElementsForKey knows "graphics" but neither of the other two, so the evaluations test
// with this function and use _graphics itself instead of looking the key up.
bool isGraphicsKey(const QString& key) {
    return key == QLatin1String("graphics") || key == QLatin1String("graphics_back") ||
           key == QLatin1String("graphics_temp");
}

int indexIn(const SKTDocument::GraphicList& list, const std::shared_ptr<SKTGraphic>& graphic) {
    const auto found = std::find(list.begin(), list.end(), graphic);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

} // namespace

std::optional<ScriptIndexSpecifier> SKTDocument::objectSpecifierForGraphic(const SKTGraphic& graphic) const {
    const int index = indexOfGraphic(&graphic);
    if (index < 0)
        return std::nullopt;
    return ScriptIndexSpecifier{SKTDocumentGraphicsKey, index};
}

// --- Element lists ------------------------------------------------------------------------

SKTDocument::GraphicList SKTDocument::rectangles() const {
    // Shape_Control stands behind both rectangles and circles, as circles() returns this same
    // list; an index into one names the same graphic in the other.
    return graphicsWithClass<Shape_Control>();
}

SKTDocument::GraphicList SKTDocument::lines() const {
    return graphicsWithClass<SKTLine>();
}

SKTDocument::GraphicList SKTDocument::textAreas() const {
    return graphicsWithClass<SKTText>();
}

SKTDocument::GraphicList SKTDocument::images() const {
    return graphicsWithClass<SKTImage>();
}

// The lists are returned by value: they are snapshots, while the graphics in them are shared with
// the document. An index into a class list is not a position in _graphics.
std::optional<SKTDocument::GraphicList> SKTDocument::scriptingElementsForKey(const QString& key) const {
    if (key == SKTDocumentGraphicsKey)
        return _graphics;
    if (key == QLatin1String("rectangles") || key == QLatin1String("circles"))
        return rectangles();
    if (key == QLatin1String("lines"))
        return lines();
    if (key == QLatin1String("textAreas"))
        return textAreas();
    if (key == QLatin1String("images"))
        return images();
    return std::nullopt;
}

SKTDocument::GraphicList SKTDocument::scriptingElements(ScriptElement element) const {
    switch (element) {
    case ScriptElement::Rectangles:
    case ScriptElement::Circles:
        return rectangles();
    case ScriptElement::Lines:
        return lines();
    case ScriptElement::TextAreas:
        return textAreas();
    case ScriptElement::Images:
        return images();
    }
    return {};
}

std::shared_ptr<SKTGraphic> SKTDocument::newScriptingObjectOfClass(GraphicKind kind) {
    switch (kind) {
    case GraphicKind::Line:
        return std::make_shared<SKTLine>();
    case GraphicKind::Text:
        return std::make_shared<SKTText>();
    case GraphicKind::Image:
        return std::make_shared<SKTImage>();
    case GraphicKind::Signature:
        return std::make_shared<SKTSignature>();
    case GraphicKind::Barcode:
        return std::make_shared<SKTBarcode>();
    case GraphicKind::Shape:
    case GraphicKind::Graphic: // the abstract base has no drawing of its own
        return std::make_shared<Shape_Control>();
    }
    return std::make_shared<Shape_Control>();
}

// --- Inserting and removing elements --------------------------------------------------------

namespace {

// By element, in the order of ScriptElement.
ScriptError elementNotFound(int element) {
    // The enumerator's value is the array index, Rectangles 0 to Images 4; an enumerator added or
    // moved needs the same change here, or the lookup names the wrong element or reads past the
    // end.
    static const char* const names[] = {"rectangle", "circle", "line", "text area", "image"};
    return ScriptError{
        SKTGraphicScriptErrorNumber,
        QStringLiteral("Could not find the given %1 in the graphics.").arg(QLatin1String(names[element]))};
}

} // namespace

// The index counts within the element's own list and is translated to a position in _graphics.
// Take [text, shape, line, shape]: rectangle 1 sits at position 3, so inserting there puts the new
// graphic at 3 and moves that shape to 4. Index 2, the rectangle count, appends after all
// graphics; -1 and 3 give the error.
std::optional<ScriptError> SKTDocument::insertScriptingElement(ScriptElement element,
                                                               const std::shared_ptr<SKTGraphic>& graphic,
                                                               int index) {
    const ScriptError notFound = elementNotFound(static_cast<int>(element));
    const GraphicList list = scriptingElements(element);
    if (index >= 0 && static_cast<size_t>(index) == list.size())
        return addInGraphics(graphic) ? std::nullopt : std::optional(notFound);
    if (index < 0 || static_cast<size_t>(index) > list.size())
        return notFound;
    const int position = indexOfGraphic(list[index].get());
    // insertGraphic also refuses a null graphic or one already in the document; the script gets
    // the same error for that.
    if (position < 0 || !insertGraphic(graphic, position))
        return notFound;
    return std::nullopt;
}

std::optional<ScriptError> SKTDocument::removeScriptingElement(ScriptElement element, int index) {
    const GraphicList list = scriptingElements(element);
    // An index outside the list becomes -1, so a bad index and a refused removal share one error
    // path.
    const int position =
        index >= 0 && static_cast<size_t>(index) < list.size() ? indexOfGraphic(list[index].get()) : -1;
    if (position < 0 || !removeGraphicAtIndex(position))
        return elementNotFound(static_cast<int>(element));
    return std::nullopt;
}

std::optional<ScriptError>
SKTDocument::insertObjectInRectanglesAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index) {
    // This and the public methods below fix the element, which selects both the list that the
    // index counts in and the noun of the error.
    return insertScriptingElement(ScriptElement::Rectangles, graphic, index);
}

std::optional<ScriptError>
SKTDocument::insertObjectInCirclesAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index) {
    return insertScriptingElement(ScriptElement::Circles, graphic, index);
}

std::optional<ScriptError> SKTDocument::insertObjectInLinesAtIndex(const std::shared_ptr<SKTGraphic>& graphic,
                                                                   int index) {
    return insertScriptingElement(ScriptElement::Lines, graphic, index);
}

std::optional<ScriptError>
SKTDocument::insertObjectInTextAreasAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index) {
    return insertScriptingElement(ScriptElement::TextAreas, graphic, index);
}

std::optional<ScriptError>
SKTDocument::insertObjectInImagesAtIndex(const std::shared_ptr<SKTGraphic>& graphic, int index) {
    return insertScriptingElement(ScriptElement::Images, graphic, index);
}

std::optional<ScriptError> SKTDocument::removeObjectFromRectanglesAtIndex(int index) {
    return removeScriptingElement(ScriptElement::Rectangles, index);
}

std::optional<ScriptError> SKTDocument::removeObjectFromCirclesAtIndex(int index) {
    return removeScriptingElement(ScriptElement::Circles, index);
}

std::optional<ScriptError> SKTDocument::removeObjectFromLinesAtIndex(int index) {
    return removeScriptingElement(ScriptElement::Lines, index);
}

std::optional<ScriptError> SKTDocument::removeObjectFromTextAreasAtIndex(int index) {
    return removeScriptingElement(ScriptElement::TextAreas, index);
}

std::optional<ScriptError> SKTDocument::removeObjectFromImagesAtIndex(int index) {
    return removeScriptingElement(ScriptElement::Images, index);
}

// --- Specifiers -----------------------------------------------------------------------------

std::optional<std::vector<int>>
SKTDocument::indicesOfObjectsByEvaluatingObjectSpecifier(const ScriptObjectSpecifier& specifier) const {
    // Range and relative forms may nest: their end points are resolved by
    // objectsByEvaluatingSpecifier, which comes back here when an end point is itself a range or
    // relative form.
    if (std::holds_alternative<ScriptObjectSpecifier::Range>(specifier.form))
        return indicesOfObjectsByEvaluatingRangeSpecifier(specifier);
    if (std::holds_alternative<ScriptObjectSpecifier::Relative>(specifier.form))
        return indicesOfObjectsByEvaluatingRelativeSpecifier(specifier);
    return std::nullopt;
}

// The end points are resolved to positions in _graphics, and what lies between them is then
// counted in the list of the specifier's key. The end points can thus have other keys than the
// result, as in the lines from one rectangle to another.
std::optional<std::vector<int>>
SKTDocument::indicesOfObjectsByEvaluatingRangeSpecifier(const ScriptObjectSpecifier& specifier) const {
    const auto* range = std::get_if<ScriptObjectSpecifier::Range>(&specifier.form);
    if (!range || !isAcceptedKey(specifier.key))
        return std::nullopt;
    if (!range->start && !range->end)
        return std::nullopt;
    // An empty document gives an empty answer, not a failure, and this is decided before the end
    // points are resolved.
    if (_graphics.empty())
        return std::vector<int>{};
    if ((range->start && !isAcceptedKey(range->start->key)) ||
        (range->end && !isAcceptedKey(range->end->key)))
        return std::nullopt;

    // The position in the graphics of the first (or last) object a specifier names.
    const auto positionOf = [this](const ScriptObjectSpecifier& end, bool takeFirst) -> int {
        // An end point that names several objects counts by its first one as the start and by its
        // last one as the end.
        const std::optional<GraphicList> objects = objectsByEvaluatingSpecifier(end);
        if (!objects || objects->empty())
            return -1;
        return indexIn(_graphics, takeFirst ? objects->front() : objects->back());
    };
    // A missing start means the first graphic, and a missing end the last. A given end point that
    // resolves to nothing fails the whole evaluation instead of falling back to these.
    int start = 0;
    if (range->start && (start = positionOf(*range->start, true)) < 0)
        return std::nullopt;
    int end = static_cast<int>(_graphics.size()) - 1;
    if (range->end && (end = positionOf(*range->end, false)) < 0)
        return std::nullopt;
    // End points given back to front are accepted: 3 and 1 become 1 to 3.
    if (end < start)
        std::swap(start, end);

    std::vector<int> result;
    if (isGraphicsKey(specifier.key)) {
        for (int p = start; p <= end; ++p)
            result.push_back(p);
        return result;
    }
    // Positions are turned into indexes within the key's own list, and graphics of other classes
    // are skipped. For "rectangles" over positions 1 to 3 of [text, shape, line, shape], the
    // result is {0, 1}.
    const GraphicList elements = scriptingElementsForKey(specifier.key).value_or(GraphicList{});
    for (int p = start; p <= end; ++p)
        if (const int index = indexIn(elements, _graphics[p]); index >= 0)
            result.push_back(index);
    return result;
}

// Finds the nearest graphic of the key's list before or after the base; the answer holds one index
// at most.
std::optional<std::vector<int>>
SKTDocument::indicesOfObjectsByEvaluatingRelativeSpecifier(const ScriptObjectSpecifier& specifier) const {
    const auto* relative = std::get_if<ScriptObjectSpecifier::Relative>(&specifier.form);
    if (!relative || !isAcceptedKey(specifier.key) || !relative->base)
        return std::nullopt;
    if (_graphics.empty())
        return std::vector<int>{};
    if (!isAcceptedKey(relative->base->key))
        return std::nullopt;

    const bool before = relative->position == ScriptRelativePosition::Before;
    const std::optional<GraphicList> bases = objectsByEvaluatingSpecifier(*relative->base);
    if (!bases || bases->empty())
        return std::nullopt;
    // The outermost base on the side of the search is the starting point: bases at 1 and 3 search
    // from 1 downward or from 3 upward, so no other base is met on the way.
    const int base = indexIn(_graphics, before ? bases->front() : bases->back());
    if (base < 0)
        return std::nullopt;

    const GraphicList elements = scriptingElementsForKey(specifier.key).value_or(GraphicList{});
    const int step = before ? -1 : 1;
    // The walk starts beside the base, so the base itself is not an answer. In [text, shape, line,
    // shape], the line after position 1 is found at 2 and reported as {0}, its index among the
    // lines.
    for (int p = base + step; p >= 0 && p < static_cast<int>(_graphics.size()); p += step) {
        if (isGraphicsKey(specifier.key))
            return std::vector<int>{p};
        if (const int index = indexIn(elements, _graphics[p]); index >= 0)
            return std::vector<int>{index};
    }
    // Finding nothing on that side is a valid, empty result; none is kept for a specifier that
    // cannot be evaluated.
    return std::vector<int>{};
}

std::optional<SKTDocument::GraphicList>
SKTDocument::objectsByEvaluatingSpecifier(const ScriptObjectSpecifier& specifier) const {
    if (const auto* index = std::get_if<ScriptObjectSpecifier::Index>(&specifier.form)) {
        const std::optional<GraphicList> elements = scriptingElementsForKey(specifier.key);
        if (!elements || index->index < 0 || static_cast<size_t>(index->index) >= elements->size())
            return std::nullopt;
        return GraphicList{(*elements)[index->index]};
    }
    // A known key without graphics yields an empty list; a key that scriptingElementsForKey does
    // not know yields none.
    if (std::holds_alternative<ScriptObjectSpecifier::Every>(specifier.form))
        return scriptingElementsForKey(specifier.key);

    const std::optional<std::vector<int>> indices = indicesOfObjectsByEvaluatingObjectSpecifier(specifier);
    if (!indices)
        return std::nullopt;
    // This must be the list the evaluation counted in. "graphics_back" and "graphics_temp" pass
    // the evaluations but not scriptingElementsForKey, so they are mapped to _graphics here.
    const GraphicList elements = isGraphicsKey(specifier.key)
                                     ? _graphics
                                     : scriptingElementsForKey(specifier.key).value_or(GraphicList{});
    GraphicList result;
    for (const int i : *indices)
        if (i >= 0 && static_cast<size_t>(i) < elements.size())
            result.push_back(elements[i]);
    return result;
}
