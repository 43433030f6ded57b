/*
 * Reports a C++ type for a Value: a fixed one for the plain kinds, the held object's own for the
 * rest.
 */
#include "engine/reflect/Value.h"

namespace engine {

std::type_index Value::Type() const {
    switch (kind) {
        case Kind::None: return typeid(void);
        case Kind::Bool: return typeid(bool);
        // Values built from int64_t share this kind and also report int.
        case Kind::Int: return typeid(int);
        case Kind::Float: return typeid(float);
        case Kind::String: return typeid(std::string);
        case Kind::ObjectRef: return typeid(Object*);
        case Kind::Vector2:
        case Kind::Vector3:
        case Kind::Vector4:
        case Kind::Other: return other.type();
    }
    return typeid(void);
}

}  // namespace engine
