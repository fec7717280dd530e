#pragma once
// A process-wide service behind an interface: the present implementation until something
// else is installed (a fuller implementation, a recording double in tests); installing none
// brings the present one back. GUI thread only.
#include <memory>

namespace tw {

template <typename Interface, typename Present> class ReplaceableService {
  public:
    Interface& get() { return *installed_; }
    // The installed one, kept alive by whoever holds it (a job outliving its window).
    std::shared_ptr<Interface> shared() const { return installed_; }
    // Installs `service` (null: the present one); returns the one it replaces.
    std::shared_ptr<Interface> set(std::shared_ptr<Interface> service) {
        if (!service)
            service = std::make_shared<Present>();
        std::swap(installed_, service);
        return service;
    }

  private:
    std::shared_ptr<Interface> installed_ = std::make_shared<Present>();
};

} // namespace tw
