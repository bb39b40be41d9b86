#pragma once
// A shared content asset: a record of fields loaded once per resource path
// and referenced from many objects ("asset:Items/Hat"). Any registered
// Object type with a factory can be an asset; deriving from Asset adds the
// activation callbacks:
//
//   class HatModel : public engine::Asset {
//    public:
//     std::string id;
//     void onActivate() override { ... }   // after the load that brought it in succeeded
//   };
//   const engine::TypeRegistration<HatModel, engine::Asset> registration("HatModel", [](auto& t) {
//     t.field("id", &HatModel::id);
//   });
//
// onActivate runs once, when the load that first needed the asset has read
// every field of every file it brought in; onDeactivate runs when the asset is
// unloaded (ContentLibrary::clear, or the World's end).
#include "engine/core/Object.h"

namespace engine {

class Asset : public Object {
 public:
  virtual void onActivate() {}
  virtual void onDeactivate() {}
};

}  // namespace engine
