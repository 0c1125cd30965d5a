// A model's material list: materials found by name among many (the table
// grows while they are listed), the first of a name found, file order kept,
// a dropped material's room made again, and the materials fixed in place.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "render/model/material.h"
#include "render/model/model_material_list.h"

namespace {

CMaterial& MakeNamed(ModelMaterialList& list, const std::string& name) {
  CMaterial& material = list.Make();
  material.name = name;
  return material;
}

TEST(ModelMaterialListTest, ManyMaterialsFoundByNameInFileOrderAndInPlace) {
  ModelMaterialList list;
  std::vector<CMaterial*> made;
  // Two declared blocks and materials beyond them (blocks of one).
  for (size_t block : {size_t(300), size_t(5)}) {
    list.Reserve(block);
    for (size_t i = 0; i < block; ++i) {
      made.push_back(&MakeNamed(list, "land_" + std::to_string(made.size())));
      list.ListLast();
    }
  }
  for (int i = 0; i < 40; ++i) {
    made.push_back(&MakeNamed(list, "extra_" + std::to_string(i)));
    list.ListLast();
  }
  ASSERT_EQ(list.size(), made.size());
  size_t position = 0;
  for (CMaterial* listed : list) EXPECT_EQ(listed, made[position++]) << "file order or a moved material";
  for (CMaterial* material : made) EXPECT_EQ(list.Find(material->name), material) << material->name;
  EXPECT_EQ(list.Find("land_"), nullptr);
  EXPECT_EQ(list.Find("land_3000"), nullptr);
  EXPECT_EQ(ModelMaterialList().Find("land_0"), nullptr) << "an empty list";
}

TEST(ModelMaterialListTest, TheFirstOfANameIsFoundAndADroppedOneLeavesNoTrace) {
  ModelMaterialList list;
  list.Reserve(4);
  CMaterial& first = MakeNamed(list, "Skin");
  list.ListLast();
  MakeNamed(list, "Skin");
  list.ListLast();  // listed twice, as a tile lists them
  MakeNamed(list, "Gear");
  list.DropLast();
  EXPECT_EQ(list.Find("Gear"), nullptr);
  CMaterial& wing = MakeNamed(list, "Wing");
  list.ListLast();
  EXPECT_EQ(list.size(), 3u);
  EXPECT_EQ(list.Find("Skin"), &first);
  EXPECT_EQ(list.Find("Wing"), &wing);
  EXPECT_EQ(&wing, &first + 2) << "the dropped material's room is made again";
}

}  // namespace
