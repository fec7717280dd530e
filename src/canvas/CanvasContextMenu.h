#pragma once
// The names the context menu gives the label's objects, front first.
#include "model/SKTGraphic.h"

#include <QStringList>
#include <memory>
#include <vector>

// One name per object, in order: "Text 1 - Hello", "Text 2", "Image 1", "Star 1", ...
// counted per kind; a shape of an unknown code gets the empty name, so the entries after
// it still stand at their objects' indexes.
QStringList Context_Menu_Object_Names(const std::vector<std::shared_ptr<SKTGraphic>>& graphics);
