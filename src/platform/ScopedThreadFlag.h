#pragma once
// A flag of the calling thread set while a scope lives, and given back its previous value when
// the scope ends, so scopes may nest. The flag is the owner's thread_local; the scope must end on
// the thread it began on.
namespace tw {

class ScopedThreadFlag {
  public:
    explicit ScopedThreadFlag(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
    ~ScopedThreadFlag() { flag_ = previous_; }
    ScopedThreadFlag(const ScopedThreadFlag&) = delete;
    ScopedThreadFlag& operator=(const ScopedThreadFlag&) = delete;

  private:
    bool& flag_;
    const bool previous_;
};

} // namespace tw
