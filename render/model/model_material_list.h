#pragma once
// The materials of a model (or of a tile of one) in file order, owned. They
// live in blocks, one allocation for each block of material records the
// file declares, never move once made, and are found by exact name through
// an open-addressed hash of their names; of two with one name the first
// listed is found.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

class CMaterial;

class ModelMaterialList {
 public:
  ModelMaterialList();
  ~ModelMaterialList();
  ModelMaterialList(ModelMaterialList&&) noexcept;
  ModelMaterialList& operator=(ModelMaterialList&&) noexcept;

  // Room for `count` more materials in one new block.
  void Reserve(size_t count);
  // A new default material in the reserved room (a new block of one when
  // none is left), not yet listed.
  CMaterial& Make();
  // Lists the material made last, at the end of the file order.
  void ListLast();
  // Destroys the material made last, which was not listed; its room is
  // made again by the next Make.
  void DropLast();

  CMaterial* Find(std::string_view name) const;
  bool empty() const { return order_.empty(); }
  size_t size() const { return order_.size(); }
  CMaterial* front() const { return order_.front(); }
  std::vector<CMaterial*>::const_iterator begin() const { return order_.begin(); }
  std::vector<CMaterial*>::const_iterator end() const { return order_.end(); }

 private:
  struct Block;
  void Index(CMaterial* material);
  size_t Slot(std::string_view name) const;

  std::vector<Block> blocks_;
  std::vector<CMaterial*> order_;
  std::vector<CMaterial*> byName_;  // open addressing, a power of two long, at most half full
};
