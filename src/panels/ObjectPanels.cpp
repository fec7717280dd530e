#include "panels/ObjectPanels.h"

#include "platform/ReplaceableService.h"

namespace {
class PresentObjectPanels final : public ObjectPanels {
  public:
    void Show_Object_Properties(SKTGraphic&) override {}
};

tw::ReplaceableService<ObjectPanels, PresentObjectPanels>& service() {
    static tw::ReplaceableService<ObjectPanels, PresentObjectPanels> installed;
    return installed;
}
} // namespace

ObjectPanels& objectPanels() {
    return service().get();
}

std::shared_ptr<ObjectPanels> setObjectPanels(std::shared_ptr<ObjectPanels> panels) {
    return service().set(std::move(panels));
}
