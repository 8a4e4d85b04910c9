#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

/// A plain pool of copies of one template, for scene bindings: the first inactive copy is handed out;
/// a full pool grows up to maxGrowAmount copies when allowed.
class ObjectPoolerSimple : public platform::Component {
  SF_COMPONENT(ObjectPoolerSimple)

 public:
  std::string pooledObject;  ///< template (prefab) name
  int pooledAmount = 0;
  bool isPoolGrow = false;
  int maxGrowAmount = 0;
  std::vector<platform::Ref<platform::GameObject>> pooledObjectsList;
  static void reflect(platform::TypeBuilder<ObjectPoolerSimple>& type);

  /// The pool created last.
  static ObjectPoolerSimple* instance();

  void awake() override;
  void start() override;
  /// The first inactive copy, a new one while the pool may grow, or null.
  platform::GameObject* GetPooledObject();
  void DestroyPooledObject(platform::GameObject& object);

 private:
  static platform::Ref<ObjectPoolerSimple> instance_;
};
