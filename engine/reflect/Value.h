#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <type_traits>
#include <typeindex>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Object.h"

namespace engine {

// One argument of a call by name: a plain value, an object reference or any copyable record.
class Value {
public:
    enum class Kind { None, Bool, Int, Float, String, Vector2, Vector3, Vector4, ObjectRef, Other };

    Value() = default;
    Value(bool v) : kind(Kind::Bool), number(v ? 1.0 : 0.0) {}
    Value(int v) : kind(Kind::Int), number(v) {}
    Value(int64_t v) : kind(Kind::Int), number(static_cast<double>(v)) {}
    Value(float v) : kind(Kind::Float), number(v) {}
    Value(double v) : kind(Kind::Float), number(v) {}
    Value(const char* v) : kind(Kind::String), text(v) {}
    Value(std::string v) : kind(Kind::String), text(std::move(v)) {}
    Value(const engine::Vector2& v) : kind(Kind::Vector2), other(v) {}
    Value(const engine::Vector3& v) : kind(Kind::Vector3), other(v) {}
    Value(const engine::Vector4& v) : kind(Kind::Vector4), other(v) {}
    Value(const Object* object) : kind(Kind::ObjectRef), objectId(object ? object->GetInstanceId() : 0) {}

    // Any other copyable value (a record such as a hit description).
    template <class T>
    static Value Of(const T& v) {
        Value r;
        r.kind = Kind::Other;
        r.other = v;
        return r;
    }

    Kind GetKind() const { return kind; }
    bool IsNone() const { return kind == Kind::None; }
    bool AsBool() const { return number != 0.0; }
    // Saturated at the int range (and 0 for a value that is not a number), so no cast is undefined.
    int AsInt() const {
        if (!(number == number)) return 0;
        if (number >= 2147483647.0) return 2147483647;
        if (number <= -2147483648.0) return -2147483647 - 1;
        return static_cast<int>(number);
    }
    // Saturated at the float range.
    float AsFloat() const {
        if (number > 3.4028234663852886e38) return 3.4028234663852886e38f;
        if (number < -3.4028234663852886e38) return -3.4028234663852886e38f;
        return static_cast<float>(number);
    }
    double AsDouble() const { return number; }
    const std::string& AsString() const { return text; }
    Object* AsObject() const { return detail::Lookup(objectId); }
    ObjectId AsObjectId() const { return objectId; }
    template <class T>
    const T* As() const {
        return std::any_cast<T>(&other);
    }
    // The type of the value for overload choice; void for none.
    std::type_index Type() const;

private:
    Kind kind = Kind::None;
    double number = 0.0;
    std::string text;
    ObjectId objectId = 0;
    std::any other;
};

}  // namespace engine
