/*
 * Builds the list in two steps: Make constructs a material in the last block, then ListLast enters
 * it in the file order and the name table, or DropLast destroys it. The name must be set before
 * ListLast, since its hash picks the slot. The order list and the table hold plain pointers into
 * the blocks, which stay valid because a block is never resized.
 */
#include "render/model/model_material_list.h"

#include <functional>
#include <utility>

#include "render/model/material.h"

// Raw room for materials, made in it one after another.
struct ModelMaterialList::Block {
  CMaterial* materials = nullptr;
  size_t capacity = 0;
  size_t made = 0;

  explicit Block(size_t room) : materials(std::allocator<CMaterial>().allocate(room)), capacity(room) {}
  // Growing blocks_ moves the Block records, not the materials; the emptied source then destroys
  // and frees nothing.
  Block(Block&& other) noexcept
      : materials(std::exchange(other.materials, nullptr)),
        capacity(std::exchange(other.capacity, 0)),
        made(std::exchange(other.made, 0)) {}
  Block& operator=(Block&&) = delete;
  ~Block() {
    std::destroy(materials, materials + made);
    if (materials) std::allocator<CMaterial>().deallocate(materials, capacity);
  }
};

ModelMaterialList::ModelMaterialList() = default;
ModelMaterialList::~ModelMaterialList() = default;
ModelMaterialList::ModelMaterialList(ModelMaterialList&&) noexcept = default;
ModelMaterialList& ModelMaterialList::operator=(ModelMaterialList&&) noexcept = default;

void ModelMaterialList::Reserve(size_t count) {
  if (count == 0) return;
  blocks_.emplace_back(count);
  order_.reserve(order_.size() + count);
}

CMaterial& ModelMaterialList::Make() {
  if (blocks_.empty() || blocks_.back().made == blocks_.back().capacity) Reserve(1);
  Block& block = blocks_.back();
  return *std::construct_at(block.materials + block.made++);
}

void ModelMaterialList::ListLast() {
  const Block& block = blocks_.back();
  order_.push_back(block.materials + block.made - 1);
  Index(order_.back());
}

void ModelMaterialList::DropLast() {
  Block& block = blocks_.back();
  std::destroy_at(block.materials + --block.made);
}

size_t ModelMaterialList::Slot(std::string_view name) const {
  // Needs a table that is not empty, as the mask comes from its length. The probe ends because at
  // least half the slots are null.
  const size_t mask = byName_.size() - 1;
  size_t slot = std::hash<std::string_view>()(name) & mask;
  while (byName_[slot] && byName_[slot]->name != name) slot = (slot + 1) & mask;
  return slot;
}

// Adds the material under its name unless an earlier one has it; the table
// doubles, indexing the list anew in file order, when it would be more than
// half full.
void ModelMaterialList::Index(CMaterial* material) {
  if (order_.size() * 2 > byName_.size()) {
    // Sized by the reserved capacity, so a block's materials normally cause one rebuild: a
    // capacity of 20 needs 40 slots and gets 64.
    size_t length = 16;
    while (length < order_.capacity() * 2) length *= 2;
    byName_.assign(length, nullptr);
    for (CMaterial* listed : order_) {
      CMaterial*& slot = byName_[Slot(listed->name)];
      if (!slot) slot = listed;
    }
    return;
  }
  CMaterial*& slot = byName_[Slot(material->name)];
  if (!slot) slot = material;
}

CMaterial* ModelMaterialList::Find(std::string_view name) const {
  return byName_.empty() ? nullptr : byName_[Slot(name)];
}
