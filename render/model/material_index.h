#pragma once
// The materials of a model by exact name, for code that looks many names up
// in a long material list (the land squares of a terrain model). Built once
// the list is complete; the list must outlive the index.

#include <string_view>
#include <unordered_map>

#include "render/model/model.h"

class CMaterialIndex {
 public:
  // Indexes every material of the list; of two with one name the first wins,
  // as in a walk of the list.
  void Build(const ModelMaterialList& materials);
  CMaterial* Find(std::string_view name) const;

 private:
  std::unordered_map<std::string_view, CMaterial*> byName_;
};
