#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "engine/reflect/ClassDB.h"
#include "engine/reflect/EnumDB.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
template <class P>
bool ConvertArgument(const Value& v, P& out) {
    using K = Value::Kind;
    if constexpr (std::is_same_v<P, bool>) {
        if (v.GetKind() != K::Bool && v.GetKind() != K::Int && v.GetKind() != K::Float) return false;
        out = v.AsBool();
        return true;
    } else if constexpr (std::is_enum_v<P>) {
        const EnumInfo* info = EnumDB::Find(typeid(P));
        if (v.GetKind() == K::String) {
            int64_t parsed = 0;
            if (!info || !info->Parse(v.AsString(), parsed)) return false;
            out = static_cast<P>(parsed);
            return true;
        }
        if (v.GetKind() != K::Int) return false;
        const int64_t raw = v.AsInt();
        // An undefined value reads as the first member.
        out = static_cast<P>(info && !info->IsMember(raw) && !info->members.empty() ? info->members.front().second : raw);
        return true;
    } else if constexpr (std::is_integral_v<P>) {
        if (v.GetKind() != K::Int && v.GetKind() != K::Float && v.GetKind() != K::Bool) return false;
        out = static_cast<P>(v.AsDouble());
        return true;
    } else if constexpr (std::is_floating_point_v<P>) {
        if (v.GetKind() != K::Int && v.GetKind() != K::Float) return false;
        out = static_cast<P>(v.AsDouble());
        return true;
    } else if constexpr (std::is_same_v<P, std::string>) {
        if (v.GetKind() != K::String) return false;
        out = v.AsString();
        return true;
    } else if constexpr (std::is_pointer_v<P> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>) {
        if (v.GetKind() == K::None) {
            out = nullptr;
            return true;
        }
        if (v.GetKind() != K::ObjectRef) return false;
        out = dynamic_cast<P>(v.AsObject());
        return out != nullptr || v.AsObject() == nullptr;
    } else {
        const P* held = v.As<P>();
        if (!held) return false;
        out = *held;
        return true;
    }
}

template <class C, class M, class... P, size_t... I>
bool CallWith(C& object, M method, [[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
    std::tuple<std::decay_t<P>...> converted;
    if (!(ConvertArgument(args[I], std::get<I>(converted)) && ...)) return false;
    (object.*method)(std::get<I>(converted)...);
    return true;
}
}  // namespace detail

// Fills in a class's entry: its execution order, the methods that may be called by name and the
// fields clips may drive.
template <class T>
class ClassBuilder {
public:
    explicit ClassBuilder(ClassInfo& i) : info(i) {}

    ClassBuilder& Order(int order) {
        info.executionOrder = order;
        return *this;
    }

    template <class C, class R, class... P>
        requires std::is_base_of_v<C, T>
    ClassBuilder& Method(std::string name, R (C::*method)(P...)) {
        info.methods.push_back({std::move(name), {std::type_index(typeid(std::decay_t<P>))...},
                                [method](Component& c, std::span<const Value> args) {
                                    return detail::CallWith<T, decltype(method), P...>(
                                        static_cast<T&>(c), method, args, std::index_sequence_for<P...>{});
                                }});
        return *this;
    }

    template <class F>
    ClassBuilder& Field(std::string name, F T::*member) {
        info.fields.push_back({std::move(name), typeid(F),
                               [member](Component& c, const Value& v) {
                                   F value{};
                                   if (detail::ConvertArgument(v, value)) static_cast<T&>(c).*member = value;
                               },
                               [member](const Component& c) {
                                   if constexpr (std::is_arithmetic_v<F> || std::is_same_v<F, std::string>)
                                       return Value(static_cast<const T&>(c).*member);
                                   else
                                       return Value::Of(static_cast<const T&>(c).*member);
                               }});
        return *this;
    }

private:
    ClassInfo& info;
};

// Registers a component class under its name, once, next to its definition:
//   static const engine::ClassRegistration<UIButton> registration{"UIButton", [](auto& c) { ... }};
template <class T>
struct ClassRegistration {
    explicit ClassRegistration(std::string name, void (*bind)(ClassBuilder<T>&) = nullptr) {
        ClassInfo& info = ClassDB::Info<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.addTo = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        ClassDB::NameClass(info, std::move(name));
        if (bind) {
            ClassBuilder<T> builder(info);
            bind(builder);
        }
    }
};

}  // namespace engine
