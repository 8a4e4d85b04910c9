#pragma once

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueCodec.h"

namespace platform {

/// A call authored in scene data: operation `operation` of the first `type` component on `target`,
/// with fixed arguments, or with the event's own value when `passValue` is set.
struct EventBinding {
  Ref<GameObject> target;
  const TypeInfo* type = nullptr;
  const OperationInfo* operation = nullptr;
  std::vector<Value> arguments;
  bool passValue = false;

  /// Checks a binding read from scene data (a Value holding a BindingRecord).
  static std::string decode(const Value& value, Value::Kind eventValueKind, EventBinding& out);
  void call(const std::vector<Value>& eventValue) const;
  std::string describe() const;
};

/// What a widget reports (a click, a new value): authored bindings first, then listeners added in code.
/// A listener added in code belongs to a component and ends with it: widgets of persistent panels
/// outlive the screens that listen to them.
template <class... Args>
class UiEvent {
 public:
  static_assert(sizeof...(Args) <= 1, "widget events carry at most one value");

  std::vector<EventBinding> bindings;

  void addListener(const Component& owner, std::function<void(Args...)> listener) {
    listeners_.connect(owner, std::move(listener));
  }
  /// Removes the listeners added in code; authored bindings stay.
  void removeAllListeners() { listeners_.disconnectAll(); }
  /// The listeners whose owner is still there.
  std::size_t listenerCount() const { return listeners_.connectionCount(); }

  void invoke(Args... args) {
    const std::vector<Value> eventValue{Value(args)...};
    for (const EventBinding& binding : bindings) binding.call(eventValue);
    listeners_.emit(args...);
  }

 private:
  Signal<Args...> listeners_;
};

template <class... Args>
struct ValueCodec<UiEvent<Args...>> {
  static constexpr Value::Kind valueKind() {
    if constexpr (sizeof...(Args) == 0)
      return Value::Kind::None;
    else
      return ValueCodec<std::tuple_element_t<0, std::tuple<Args...>>>::kKind;
  }
  static constexpr Value::Kind kKind = Value::Kind::List;
  static constexpr bool kIsEvent = true;
  static Value encode(const UiEvent<Args...>& event) {
    std::vector<Value> described;
    for (const EventBinding& binding : event.bindings) described.emplace_back(binding.describe());
    return described;
  }
  static std::string decode(const Value& value, UiEvent<Args...>& out) {
    if (value.kind() != Value::Kind::List) return "expected a list of bindings";
    constexpr Value::Kind kValueKind = valueKind();
    std::vector<EventBinding> bindings(value.asList().size());
    for (std::size_t i = 0; i < bindings.size(); ++i) {
      if (std::string error = EventBinding::decode(value.asList()[i], kValueKind, bindings[i]);
          !error.empty())
        return "binding " + std::to_string(i) + ": " + error;
    }
    out.bindings = std::move(bindings);
    return {};
  }
};

}  // namespace platform
