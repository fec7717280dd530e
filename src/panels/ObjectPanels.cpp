#include "panels/ObjectPanels.h"

namespace {
class PresentObjectPanels final : public ObjectPanels {
  public:
    void Show_Object_Properties(SKTGraphic&) override {}
};

std::shared_ptr<ObjectPanels>& installed() {
    static std::shared_ptr<ObjectPanels> panels = std::make_shared<PresentObjectPanels>();
    return panels;
}
} // namespace

ObjectPanels& objectPanels() {
    return *installed();
}

std::shared_ptr<ObjectPanels> setObjectPanels(std::shared_ptr<ObjectPanels> panels) {
    if (!panels)
        panels = std::make_shared<PresentObjectPanels>();
    std::swap(installed(), panels);
    return panels;
}
