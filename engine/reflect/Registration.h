#pragma once

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/ClassDB.h"
#include "engine/reflect/EnumDB.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace detail {

// The object class a reference field holds (X of Ref<X>, X* or a list of them); void for the rest.
template <class F>
struct ReferenceTarget {
    using type = void;
};
template <class X>
struct ReferenceTarget<Ref<X>> {
    using type = X;
};
template <class X>
    requires std::is_base_of_v<Object, X>
struct ReferenceTarget<X*> {
    using type = X;
};
template <class E>
struct ReferenceTarget<std::vector<E>> {
    using type = typename ReferenceTarget<E>::type;
};

// What a named game object stands for in a reference field of class X.
template <class X>
Object* ReferredPart(GameObject& go) {
    if constexpr (std::is_same_v<X, GameObject> || std::is_same_v<X, Object>)
        return &go;
    else if constexpr (std::is_same_v<X, Transform>)
        return go.GetTransform();
    else if constexpr (std::is_base_of_v<Component, X>)
        return go.GetComponent<X>();
    else
        return nullptr;
}

template <class F>
constexpr Object* (*ReferenceResolver())(GameObject&) {
    using X = typename ReferenceTarget<F>::type;
    if constexpr (std::is_void_v<X>)
        return nullptr;
    else
        return &ReferredPart<X>;
}

template <class P>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

// A curve from its keys, each [time, value] or [time, value, inTangent, outTangent]; a key without
// tangents takes the slopes to its neighbours, so two such keys make a straight line.
inline bool ReadCurve(const std::vector<Value>& items, AnimationCurve& out) {
    std::vector<Keyframe> keys;
    std::vector<bool> given;
    for (const Value& item : items) {
        if (const Vector2* key = item.As<Vector2>()) {
            keys.emplace_back(key->x, key->y);
            given.push_back(false);
        } else if (const Vector4* full = item.As<Vector4>()) {
            keys.emplace_back(full->x, full->y, full->z, full->w);
            given.push_back(true);
        } else {
            return false;
        }
        if (keys.size() > 1 && !(keys[keys.size() - 2].time < keys.back().time)) return false;
    }
    for (size_t i = 0; i < keys.size(); ++i) {
        if (given[i]) continue;
        if (i > 0) keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size())
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

// A double that is a whole number within the range of I, as an I; false otherwise (no cast is undefined).
template <class I>
bool WholeNumber(double d, I& out) {
    if (!std::isfinite(d) || std::trunc(d) != d) return false;
    constexpr int digits = std::numeric_limits<I>::digits;
    const double above = std::ldexp(1.0, digits);  // the first whole number past the range
    const double least = std::is_signed_v<I> ? -above : 0.0;
    if (d < least || d >= above) return false;
    out = static_cast<I>(d);
    return true;
}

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
        using U = std::underlying_type_t<P>;
        U raw{};
        if (v.GetKind() != K::Int || !WholeNumber(v.AsDouble(), raw)) return false;
        // An undefined value reads as the first member.
        out = static_cast<P>(info && !info->IsMember(static_cast<int64_t>(raw)) && !info->members.empty()
                                 ? info->members.front().second
                                 : static_cast<int64_t>(raw));
        return true;
    } else if constexpr (std::is_integral_v<P>) {
        if (v.GetKind() == K::Bool) {
            out = static_cast<P>(v.AsBool() ? 1 : 0);
            return true;
        }
        // A whole number within the field's range: 3.5, 3e9 into an int or -1 into an unsigned do not fit.
        return (v.GetKind() == K::Int || v.GetKind() == K::Float) && WholeNumber(v.AsDouble(), out);
    } else if constexpr (std::is_floating_point_v<P>) {
        if (v.GetKind() != K::Int && v.GetKind() != K::Float) return false;
        const double d = v.AsDouble();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<P>::max())) return false;
        out = static_cast<P>(d);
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
    } else if constexpr (!std::is_void_v<typename ReferenceTarget<P>::type> && !IsVector<P>::value) {
        using X = typename ReferenceTarget<P>::type;
        if (v.GetKind() == K::None) {
            out = nullptr;
            return true;
        }
        if (v.GetKind() != K::ObjectRef) return false;
        X* object = dynamic_cast<X*>(v.AsObject());
        if (!object && v.AsObject()) return false;
        out = object;
        return true;
    } else if constexpr (std::is_same_v<P, Quaternion>) {
        // Authored rotations are Euler angles in degrees, or the four components.
        if (const Vector3* euler = v.As<Vector3>()) {
            out = Quaternion::Euler(*euler);
            return true;
        }
        if (const Vector4* q = v.As<Vector4>()) {
            out = Quaternion(q->x, q->y, q->z, q->w);
            return true;
        }
        if (const Quaternion* held = v.As<Quaternion>()) {
            out = *held;
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<P, Color>) {
        // A colour reads from [r, g, b] (opaque) or [r, g, b, a].
        if (const Color* held = v.As<Color>()) {
            out = *held;
            return true;
        }
        if (const Vector3* rgb = v.As<Vector3>()) {
            out = Color(rgb->x, rgb->y, rgb->z, 1.0f);
            return true;
        }
        if (const Vector4* rgba = v.As<Vector4>()) {
            out = Color(rgba->x, rgba->y, rgba->z, rgba->w);
            return true;
        }
        return false;
    } else if constexpr (std::is_same_v<P, AnimationCurve>) {
        if (const P* held = v.As<P>()) {
            out = *held;
            return true;
        }
        const std::vector<Value>* items = v.As<std::vector<Value>>();
        return items && ReadCurve(*items, out);
    } else if constexpr (IsVector<P>::value) {
        // A list arrives as a list of values, each converted as the element type.
        if (const P* held = v.As<P>()) {
            out = *held;
            return true;
        }
        const std::vector<Value>* items = v.As<std::vector<Value>>();
        if (!items) return false;
        P converted;
        converted.reserve(items->size());
        for (const Value& item : *items) {
            typename P::value_type element{};
            if (!ConvertArgument(item, element)) return false;
            converted.push_back(std::move(element));
        }
        out = std::move(converted);
        return true;
    } else {
        if (const P* held = v.As<P>()) {
            out = *held;
            return true;
        }
        // A record of two numbers (a range) reads from [a, b].
        if constexpr (std::is_constructible_v<P, float, float>) {
            if (const Vector2* pair = v.As<Vector2>()) {
                out = P(pair->x, pair->y);
                return true;
            }
        }
        return false;
    }
}

// As ConvertArgument, for a field set from data: an enumeration takes only the numbers of its members.
template <class P>
bool ConvertField(const Value& v, P& out) {
    if constexpr (std::is_enum_v<P>) {
        if (v.GetKind() == Value::Kind::Int) {
            std::underlying_type_t<P> raw{};
            const EnumInfo* info = EnumDB::Find(typeid(P));
            if (!WholeNumber(v.AsDouble(), raw) || (info && !info->IsMember(static_cast<int64_t>(raw)))) return false;
        }
    }
    return ConvertArgument(v, out);
}

inline FieldInfo MakeField(std::string name, std::type_index type, std::function<bool(Component&, const Value&)> set,
                           std::function<Value(const Component&)> get, Object* (*referredPart)(GameObject&), bool list) {
    FieldInfo field;
    field.name = std::move(name);
    field.type = type;
    field.set = std::move(set);
    field.get = std::move(get);
    field.referredPart = referredPart;
    field.list = list;
    return field;
}

template <class C, class M, class... P, size_t... I>
bool CallWith(C& object, M method, [[maybe_unused]] std::span<const Value> args, std::index_sequence<I...>) {
    std::tuple<std::decay_t<P>...> converted;
    if (!(ConvertArgument(args[I], std::get<I>(converted)) && ...)) return false;
    (object.*method)(std::get<I>(converted)...);
    return true;
}
}  // namespace detail

// The fields of a record kept in a list (see ClassBuilder::Records).
template <class E>
class RecordBuilder {
public:
    struct Element {
        std::string name;
        std::type_index type;
        std::function<bool(E&, const Value&)> set;
        Object* (*referredPart)(GameObject&);
        bool list;
    };

    template <class F>
    RecordBuilder& Field(std::string name, F E::*member) {
        fields.push_back({std::move(name), typeid(F),
                          [member](E& record, const Value& v) {
                              F value{};
                              if (!detail::ConvertField(v, value)) return false;
                              record.*member = std::move(value);
                              return true;
                          },
                          detail::ReferenceResolver<F>(), detail::IsVector<F>::value});
        return *this;
    }

    std::vector<Element> fields;
};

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
        info.fields.push_back(detail::MakeField(std::move(name), typeid(F),
                               [member](Component& c, const Value& v) {
                                   F value{};
                                   if (!detail::ConvertField(v, value)) return false;
                                   static_cast<T&>(c).*member = std::move(value);
                                   return true;
                               },
                               [member](const Component& c) { return FieldValue(static_cast<const T&>(c).*member); },
                               detail::ReferenceResolver<F>(), detail::IsVector<F>::value));
        return *this;
    }

    // A field of a record the class holds, named "record.field".
    template <class R, class F>
    ClassBuilder& Field(std::string name, R T::*record, F R::*member) {
        info.fields.push_back(detail::MakeField(std::move(name), typeid(F),
                               [record, member](Component& c, const Value& v) {
                                   F value{};
                                   if (!detail::ConvertField(v, value)) return false;
                                   (static_cast<T&>(c).*record).*member = std::move(value);
                                   return true;
                               },
                               [record, member](const Component& c) {
                                   return FieldValue((static_cast<const T&>(c).*record).*member);
                               },
                               detail::ReferenceResolver<F>(), detail::IsVector<F>::value));
        return *this;
    }

    // Bounds for the field registered last (see FieldLimits): a value outside [least, most] is refused.
    ClassBuilder& Range(double least, double most) {
        info.fields.back().limits = FieldLimits{least, most, false};
        return *this;
    }
    // A count a file may set: at least `least`, and above `most` lowered to it.
    ClassBuilder& Count(double most, double least = 0.0) {
        info.fields.back().limits = FieldLimits{least, most, true};
        return *this;
    }

    // A value the class keeps behind a setter (a collider's size), authored like a field.
    template <class G, class GC, class P, class SC>
        requires std::is_base_of_v<GC, T> && std::is_base_of_v<SC, T>
    ClassBuilder& Property(std::string name, G (GC::*getter)() const, void (SC::*setter)(P)) {
        using F = std::decay_t<P>;
        info.fields.push_back(detail::MakeField(std::move(name), typeid(F),
                               [setter](Component& c, const Value& v) {
                                   F value{};
                                   if (!detail::ConvertField(v, value)) return false;
                                   (static_cast<T&>(c).*setter)(std::move(value));
                                   return true;
                               },
                               [getter](const Component& c) { return FieldValue(F((static_cast<const T&>(c).*getter)())); },
                               detail::ReferenceResolver<F>(), detail::IsVector<F>::value));
        return *this;
    }

    // A list of records, each authored as a JSON object of the fields `bind` names:
    //   c.Records("enemies", &T::enemies, [](auto& r) { r.Field("chance", &E::chance); });
    template <class E, class Bind>
    ClassBuilder& Records(std::string name, std::vector<E> T::*list, Bind bind) {
        FieldInfo records = detail::MakeField(
            std::move(name), typeid(std::vector<E>), [](Component&, const Value&) { return false; },
            [list](const Component& c) { return Value(static_cast<int64_t>((static_cast<const T&>(c).*list).size())); },
            nullptr, true);
        records.resize = [list](Component& c, size_t count) { (static_cast<T&>(c).*list).resize(count); };
        RecordBuilder<E> builder;
        bind(builder);
        for (auto& element : builder.fields) {
            FieldInfo field = detail::MakeField(element.name, element.type, nullptr, nullptr, element.referredPart, element.list);
            field.setAt = [list, set = element.set](Component& c, size_t i, const Value& v) {
                std::vector<E>& items = static_cast<T&>(c).*list;
                return i < items.size() && set(items[i], v);
            };
            records.recordFields.push_back(std::move(field));
        }
        info.fields.push_back(std::move(records));
        return *this;
    }

private:
    template <class F>
    static Value FieldValue(const F& value) {
        if constexpr (std::is_arithmetic_v<F> || std::is_same_v<F, std::string>)
            return Value(value);
        else
            return Value::Of(value);
    }

    ClassInfo& info;
};

// Registers a component class under its name, once, next to its definition:
//   static const engine::ClassRegistration<UIButton> registration{"UIButton", [](auto& c) { ... }};
// The class is filled in when the class database is first read (see ClassDB::Wait).
template <class T>
struct ClassRegistration {
    explicit ClassRegistration(std::string name, void (*bind)(ClassBuilder<T>&) = nullptr)
        : name_(std::move(name)), bind_(bind) {
        ClassDB::Wait(this, &Run);
    }

private:
    static void Run(const void* self) {
        const auto& registration = *static_cast<const ClassRegistration*>(self);
        ClassInfo& info = ClassDB::Entry<T>();
        if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
            info.addTo = [](GameObject& go) -> Component* { return go.AddComponent<T>(); };
        ClassDB::NameClass(info, registration.name_);
        if (registration.bind_) {
            ClassBuilder<T> builder(info);
            registration.bind_(builder);
        }
    }

    std::string name_;
    void (*bind_)(ClassBuilder<T>&);
};

}  // namespace engine
