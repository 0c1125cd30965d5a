/*
 * Looks materials up through a hash map whose keys view the materials' own name strings, so a name
 * must not change after Build.
 */
#include "render/model/material_index.h"

#include "render/model/material.h"

void CMaterialIndex::Build(const ModelMaterialList& materials) {
  byName_.clear();
  for (const auto& material : materials) byName_.emplace(material->name, material.get());
}

CMaterial* CMaterialIndex::Find(std::string_view name) const {
  auto found = byName_.find(name);
  return found == byName_.end() ? nullptr : found->second;
}
