#pragma once
// Points the resource folder global at another folder (a fixture, or the shipped resources)
// for the guard's lifetime, and puts the previous one back.
#include "model/Globals.h"

namespace tw::test {

class ResourcePathOverride {
  public:
    explicit ResourcePathOverride(const QString& path) : previous_(Resource_Path) { Resource_Path = path; }
    ~ResourcePathOverride() { Resource_Path = previous_; }
    ResourcePathOverride(const ResourcePathOverride&) = delete;
    ResourcePathOverride& operator=(const ResourcePathOverride&) = delete;

  private:
    QString previous_;
};

} // namespace tw::test
