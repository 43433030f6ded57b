/*
 * Declares an event whose targets and arguments are data, resolved by name at run time. An Invoker
 * owns its listeners by value, and each Listener owns its Parameters. Parameters are turned into
 * engine values and cached in the listener, which passes them to the method on its component. Two
 * flags control repeated work: initialised for the lookups of the whole invoker, and
 * parametersDirty for the arguments of one listener.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/EnumDB.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace zorvik {

// An event wired in the scene: each listener names an object (or a unique tag), one of its
// components by class name, a method by name and the arguments to pass. Firing calls them in order;
// a failing listener is logged and the rest still run.
class Invoker {
public:
    // A tagged value with one field for each kind of argument. paramType selects the field that
    // ToValue reads; the others keep whatever they held before.
    class Parameter {
    public:
        // The numbers are explicit, so reordering the names changes none of them. A new kind also
        // needs a case in ToValue, or it passes an empty value.
        enum class ParameterType {
            None = 0, Bool = 1, Int = 2, Float = 3, String = 4, Vector2 = 5, Vector4 = 6, Object = 7, Enum = 8,
            Vector3 = 9, Color = 10, LayerMask = 11,
        };

        // Each setter writes the value and its kind together; assigning a field directly leaves
        // paramType as it was, so the old kind would still be passed.
        void boolParameter(bool value) { boolParam = value; paramType = ParameterType::Bool; }
        void intParameter(int value) { intParam = value; paramType = ParameterType::Int; }
        void floatParameter(float value) { floatParam = value; paramType = ParameterType::Float; }
        void stringParameter(std::string value) { stringParam = std::move(value); paramType = ParameterType::String; }
        void vector2Parameter(const engine::Vector2& value) { vector2Param = value; paramType = ParameterType::Vector2; }
        void vector3Parameter(const engine::Vector3& value) { vector3Param = value; paramType = ParameterType::Vector3; }
        void vector4Parameter(const engine::Vector4& value) { vector4Param = value; paramType = ParameterType::Vector4; }
        void colorParameter(const engine::Color& value) { colorParam = value; paramType = ParameterType::Color; }
        void layerMaskParameter(uint32_t value) { layerMaskParam = value; paramType = ParameterType::LayerMask; }
        void objectReferenceParameter(const engine::Object* value) {
            objectReferenceParam = value;
            paramType = ParameterType::Object;
        }
        // The enumeration must be registered with engine::EnumDB.
        template <class E>
        void SetEnumParameter(E value) {
            // An unregistered enumeration leaves the type name empty, and ToValue later logs an
            // error and passes nothing.
            const engine::EnumInfo* info = engine::EnumDB::Find(typeid(E));
            enumTypeName = info ? info->fullName : std::string();
            intParam = static_cast<int>(value);
            paramType = ParameterType::Enum;
        }
        template <class E>
        bool IsEnumParameterSet(E value) const {
            // Compares the type name as well as the number, so equal numbers from two enumerations
            // do not match. An unregistered type is never reported as set.
            const engine::EnumInfo* info = engine::EnumDB::Find(typeid(E));
            return paramType == ParameterType::Enum && info && info->fullName == enumTypeName &&
                   intParam == static_cast<int>(value);
        }
        static bool IsEnumDefined(std::string_view enumType, int value);

        // The argument this parameter passes; none (logged) when it cannot be made.
        engine::Value ToValue(const std::string& invokerName) const;

        bool boolParam = false;
        // Holds the number of an Enum parameter too, so setting one kind overwrites the other.
        int intParam = 0;
        float floatParam = 0.0f;
        std::string stringParam;
        engine::Vector2 vector2Param;
        engine::Vector3 vector3Param;
        engine::Vector4 vector4Param;
        engine::Color colorParam;
        uint32_t layerMaskParam = 0;
        engine::Ref<engine::Object> objectReferenceParam;
        std::string objectReferenceParamTypeName = "Object";
        bool objectReferenceParamTypeSet = false;
        ParameterType paramType = ParameterType::None;
        std::string enumTypeName;
    };

    // One target of the event. It needs both an object and a component before it can fire; the
    // object may be assigned directly or found by tag, and the component is then looked up on it
    // by class name.
    class Listener {
    public:
        // Finds the object by tag; the empty text or the error.
        std::string InitialiseListener(const std::string& invokerName = "");
        void InitialiseSubListener(const std::string& invokerName);
        void InitialiseParameters(const std::string& invokerName);
        void Fire(const std::string& invokerName, bool debug);
        void Fire(const std::string& invokerName, bool debug, const std::vector<engine::Value>& arguments);

        const std::vector<Parameter>& parameters() const { return internal_parameters; }
        // Replacing the parameters this way makes the next Fire, or the next initialisation,
        // rebuild the cached arguments.
        void parameters(std::vector<Parameter> value) {
            internal_parameters = std::move(value);
            parametersDirty = true;
        }

        engine::Ref<engine::GameObject> listener;
        std::string listenerTag;
        engine::Ref<engine::Component> subListener;
        std::string subListenerTypeName;
        // Appears only in the debug log; the call itself uses methodNameSimple.
        std::string methodName;
        std::string methodNameSimple;
        std::string inspectorTagWarning;
        std::vector<Parameter> internal_parameters;
        // Built from internal_parameters in the same order, one value for each, including an empty
        // value where a parameter could not be converted.
        std::vector<engine::Value> internalInvokeParameters;
        // Starts true so that the first initialisation builds the arguments.
        bool parametersDirty = true;

    private:
        void Call(const std::string& invokerName, const std::vector<engine::Value>& arguments);
    };

    Invoker() = default;
    Invoker(std::string newName, bool readOnlyName_) : name(std::move(newName)), readOnlyName(readOnlyName_) {}
    virtual ~Invoker() = default;
    // A copy takes over the initialised flag too, so a copy of an invoker that has fired does no
    // lookups of its own until ReinitialiseInvokers.
    Invoker(const Invoker&) = default;
    Invoker& operator=(const Invoker&) = default;

    // Forwards to the other overload, so overriding that one covers both. A subclass that
    // overrides just one hides the other name in its own scope.
    virtual void Fire() { Fire(false); }
    virtual void Fire(bool forceDebugEvent);
    void InitialiseInvokers();
    void ReinitialiseInvokers();

    // Used in log messages and passed to the listeners for theirs; it plays no part in finding
    // targets.
    std::string name = "Invoker";
    std::vector<Listener> listeners;
    bool inspectorFoldout = false;
    bool readOnlyName = false;
    // Turns on debug logging for every Fire, whatever its argument says.
    bool debugInvoker = false;
    bool initialised = false;
};

}  // namespace zorvik
