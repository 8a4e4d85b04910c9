/*
 * Turns C++ member pointers and functions into type-erased table entries that read, write and call
 * through Value. The first request for a type's table fills in its name, factory and hooks, then
 * hands a builder to the type's own reflect function. ValueCodec does the conversion in both
 * directions, so each field, parameter and non-void result type needs a codec.
 */
#pragma once

#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueCodec.h"

namespace platform {

class Component;

// Declared ahead of its definition because base() below needs it.
template <class T>
const TypeInfo& typeInfoOf();

// A codec need not define an element kind; one without it counts as None.
template <class M>
constexpr Value::Kind codecElementKind() {
  if constexpr (requires { ValueCodec<M>::kElementKind; }) return ValueCodec<M>::kElementKind;
  return Value::Kind::None;
}
template <class M>
EnumMembers enumMembersOf() {
  EnumMembers members;
  // The nested test keeps EnumNames from being consulted for types that are not enumerations.
  if constexpr (std::is_enum_v<M>) {
    if constexpr (EnumNames<M>::kDefined)
      for (const auto& [name, member] : EnumNames<M>::kMembers)
        members.emplace_back(std::string(name), static_cast<int>(member));
  }
  return members;
}
template <class M>
constexpr bool codecIsEvent() {
  if constexpr (requires { ValueCodec<M>::kIsEvent; }) return ValueCodec<M>::kIsEvent;
  return false;
}

/// Builds the reflection table of component type T inside T::reflect:
///   static void reflect(TypeBuilder<Splash>& type) {
///     type.field("delay", &Splash::delay).operation("Skip", &Splash::Skip);
///   }
template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  /// An authored field, by member pointer (members of base classes are accepted).
  template <class M, class C>
  TypeBuilder& field(std::string name, M C::*member) {
    static_assert(std::is_base_of_v<C, T>);
    FieldInfo& info = addField<M>(std::move(name));
    // The cast is unchecked, so the component passed in must really be a T; isInstance can tell
    // beforehand.
    info.get = [member](const Component& component) {
      return ValueCodec<M>::encode(static_cast<const T&>(component).*member);
    };
    info.set = [member](Component& component, const Value& value) {
      return ValueCodec<M>::decode(value, static_cast<T&>(component).*member);
    };
    return *this;
  }

  /// A class-level (static) variable of the type, by address: one value shared by every instance and
  /// reachable while none exists.
  template <class M>
  TypeBuilder& field(std::string name, M* variable) {
    // This reference points into the fields vector and is good only until the next field is added,
    // so the lambdas capture the variable's address and not the entry.
    FieldInfo& info = addField<M>(std::move(name));
    info.isStatic = true;
    info.readStatic = [variable] { return ValueCodec<M>::encode(*variable); };
    info.writeStatic = [variable](const Value& value) { return ValueCodec<M>::decode(value, *variable); };
    // Wraps the static reader so that code holding a component can treat static and ordinary
    // fields alike.
    info.get = [read = info.readStatic](const Component&) { return read(); };
    info.set = [write = info.writeStatic](Component&, const Value& value) { return write(value); };
    return *this;
  }

  /// An operation implemented by a member function.
  template <class R, class C, class... Args>
  TypeBuilder& operation(std::string name, R (C::*method)(Args...)) {
    static_assert(std::is_base_of_v<C, T>);
    // The method may belong to a base C, but self is cast to T first and the member call then
    // converts it.
    add<R, Args...>(std::move(name), false, [method](Component* self, Args... args) -> R {
      return (static_cast<T*>(self)->*method)(std::forward<Args>(args)...);
    });
    return *this;
  }
  template <class R, class C, class... Args>
  TypeBuilder& operation(std::string name, R (C::*method)(Args...) const) {
    static_assert(std::is_base_of_v<C, T>);
    add<R, Args...>(std::move(name), false, [method](Component* self, Args... args) -> R {
      return (static_cast<const T*>(self)->*method)(std::forward<Args>(args)...);
    });
    return *this;
  }
  /// An operation implemented by a class-level (static) function.
  template <class R, class... Args>
  TypeBuilder& operation(std::string name, R (*function)(Args...)) {
    add<R, Args...>(std::move(name), true, [function](Component*, Args... args) -> R {
      return function(std::forward<Args>(args)...);
    });
    return *this;
  }

  /// Takes over every field and operation of a base component type.
  template <class Base>
  TypeBuilder& base() {
    static_assert(std::is_base_of_v<Base, T>);
    const TypeInfo& baseInfo = typeInfoOf<Base>();
    // The copied entries cast to Base, which stays valid for a T. Lookup by name takes the first
    // match, so a field registered before base() hides a base field of the same name, while one
    // registered after it is hidden.
    info_.fields.insert(info_.fields.end(), baseInfo.fields.begin(), baseInfo.fields.end());
    info_.operations.insert(info_.operations.end(), baseInfo.operations.begin(), baseInfo.operations.end());
    return *this;
  }

 private:
  template <class M>
  FieldInfo& addField(std::string name) {
    FieldInfo& info = info_.fields.emplace_back();
    info.name = std::move(name);
    info.kind = ValueCodec<M>::kKind;
    info.elementKind = codecElementKind<M>();
    info.isEvent = codecIsEvent<M>();
    info.members = enumMembersOf<M>();
    return info;
  }

  template <class R, class... Args, class F>
  void add(std::string name, bool isStatic, F function) {
    // The packs expand in parameter order, so kinds and member lists line up index by index.
    OperationInfo info{std::move(name),
                       {ValueCodec<std::decay_t<Args>>::kKind...},
                       isStatic,
                       {},
                       {enumMembersOf<std::decay_t<Args>>()...}};
    info.call = [function](Component* self, const std::vector<Value>& values) -> Value {
      return callWith<R, Args...>(function, self, values, std::index_sequence_for<Args...>{});
    };
    info_.operations.push_back(std::move(info));
  }

  // Decodes each value into a tuple slot of the decayed type, so a parameter such as const
  // std::string& refers to a local that lives until the call returns. The values must number at
  // least as many as the parameters, since the indexing is unchecked.
  template <class R, class... Args, class F, std::size_t... I>
  static Value callWith(const F& function, Component* self, const std::vector<Value>& values,
                        std::index_sequence<I...>) {
    std::tuple<std::decay_t<Args>...> arguments;
    (ValueCodec<std::decay_t<Args>>::decode(values[I], std::get<I>(arguments)), ...);
    if constexpr (std::is_void_v<R>) {
      function(self, std::get<I>(arguments)...);
      return {};
    } else {
      return ValueCodec<std::decay_t<R>>::encode(function(self, std::get<I>(arguments)...));
    }
  }

  TypeInfo& info_;
};

template <class T>
TypeInfo buildTypeInfo() {
  TypeInfo info;
  info.name = std::string(T::kTypeName);
  // An abstract type gets no factory, leaving create empty; test it before calling.
  if constexpr (!std::is_abstract_v<T>) info.create = [] { return std::make_shared<T>(); };
  info.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
  // The type of &T::update names the class that declares it. If T or a base between it and
  // Component overrides update, the type differs from Component's and the bit is set; otherwise it
  // stays clear. The other hooks work the same way.
  if constexpr (!std::is_same_v<decltype(&T::update), void (Component::*)()>) info.hooks |= kHookUpdate;
  if constexpr (!std::is_same_v<decltype(&T::lateUpdate), void (Component::*)()>)
    info.hooks |= kHookLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::fixedUpdate), void (Component::*)()>)
    info.hooks |= kHookFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::onAnimatorIK), void (Component::*)(int)>)
    info.hooks |= kHookAnimatorIK;
  TypeBuilder<T> builder(info);
  T::reflect(builder);
  return info;
}

/// The reflection table of T, built once on first use.
template <class T>
const TypeInfo& typeInfoOf() {
  // A function-local static is initialised once even with several threads, and its address stays
  // valid for references kept elsewhere. Building a derived type's table builds its base's table
  // on the way, through base().
  static const TypeInfo info = buildTypeInfo<T>();
  return info;
}

}  // namespace platform
