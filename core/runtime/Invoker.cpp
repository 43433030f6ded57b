/*
 * Resolves each listener's object, component and arguments once, then calls the named method
 * through the class registry whenever the invoker fires. The first Fire does the resolving if
 * nobody did so earlier, and later calls reuse the found references and the cached arguments.
 * Problems are logged under the invoker's name.
 */
#include "core/runtime/Invoker.h"

#include <exception>

#include "core/runtime/CachedUniqueTagObjectMap.h"
#include "engine/io/Log.h"
#include "engine/reflect/ClassDB.h"
#include "engine/scene/TagsAndLayers.h"

namespace zorvik {

// An unknown enumeration gives false, just as a value outside its members does.
bool Invoker::Parameter::IsEnumDefined(std::string_view enumType, int value) {
    const engine::EnumInfo* info = engine::EnumDB::Find(enumType);
    return info && info->IsMember(value);
}

engine::Value Invoker::Parameter::ToValue(const std::string& invokerName) const {
    switch (paramType) {
        case ParameterType::None:
            engine::Log::Error("Invoker " + invokerName + ": ParamertType == None. This means a parameter was not set.");
            return {};
        case ParameterType::Bool: return boolParam;
        case ParameterType::Int: return intParam;
        case ParameterType::Float: return floatParam;
        case ParameterType::String: return stringParam;
        case ParameterType::Vector2: return vector2Param;
        case ParameterType::Vector3: return vector3Param;
        case ParameterType::Vector4: return vector4Param;
        case ParameterType::Color: return engine::Value::Of(colorParam);
        case ParameterType::LayerMask: return static_cast<int64_t>(layerMaskParam);
        case ParameterType::Object: return objectReferenceParam.Get();
        case ParameterType::Enum: {
            // An empty type name, an unknown enumeration and one without members all end in the
            // same error and an empty value.
            const engine::EnumInfo* info = enumTypeName.empty() ? nullptr : engine::EnumDB::Find(enumTypeName);
            if (!info || info->members.empty()) {
                engine::Log::Error("Enum type not properly serialised on invoker " + invokerName);
                return {};
            }
            // A value that is no longer a member passes the first member.
            return info->IsMember(intParam) ? static_cast<int64_t>(intParam) : info->members.front().second;
        }
    }
    return {};
}

// A listener that is already set wins over the tag. Empty text means either that it was found or
// that there was nothing to look up.
std::string Invoker::Listener::InitialiseListener(const std::string& invokerName) {
    if (listener || listenerTag.empty()) return {};
    if (!engine::Tags::IsDefined(listenerTag))
        return "Invoker " + invokerName + ": No tag exists called " + listenerTag + ".";
    listener = CachedUniqueTagObjectMap::GetObject(listenerTag);
    if (!listener) return "Invoker " + invokerName + ": No SceneObject tagged " + listenerTag + ".";
    return {};
}

// An error here does not stop the set-up: the arguments are still built and Fire skips the
// listener. Without a type name, the component already assigned is kept.
void Invoker::Listener::InitialiseSubListener(const std::string& invokerName) {
    const std::string error = InitialiseListener(invokerName);
    if (!error.empty()) engine::Log::Error(error);
    if (listener && !subListenerTypeName.empty()) subListener = listener->GetComponent(subListenerTypeName);
    InitialiseParameters(invokerName);
}

void Invoker::Listener::InitialiseParameters(const std::string& invokerName) {
    // The arguments are built once and reused until the parameters setter marks them dirty;
    // editing internal_parameters directly does not refresh them.
    if (!parametersDirty) return;
    internalInvokeParameters.clear();
    internalInvokeParameters.reserve(internal_parameters.size());
    for (const Parameter& parameter : internal_parameters) internalInvokeParameters.push_back(parameter.ToValue(invokerName));
    parametersDirty = false;
}

void Invoker::Listener::Fire(const std::string& invokerName, bool debug) {
    // An unresolved listener is skipped, with a warning only in debug mode, so an unfinished
    // wiring stays quiet otherwise.
    if (!listener || !subListener) {
        if (debug) engine::Log::Warning("Invoker " + invokerName + ": contains a null event listener.");
        return;
    }
    InitialiseParameters(invokerName);
    if (debug) {
        const size_t count = internalInvokeParameters.size();
        engine::Log::Info("Invoker " + invokerName + ": Invoking " + methodName + " on " + listener->GetName() +
                          "'s Component " + subListener->GetClassName() + " with " + std::to_string(count) +
                          (count == 1 ? "parameter" : "parameters") + ".");
    }
    Call(invokerName, internalInvokeParameters);
}

// The caller's arguments go straight to the method; the configured parameters and their cache are
// neither used nor changed.
void Invoker::Listener::Fire(const std::string& invokerName, bool /*debug*/, const std::vector<engine::Value>& arguments) {
    if (!listener || !subListener) return;
    Call(invokerName, arguments);
}

// A listener's failure stays with that listener.
void Invoker::Listener::Call(const std::string& invokerName, const std::vector<engine::Value>& arguments) {
    // The component is known to be present, since both Fire overloads check it first.
    engine::Component* target = subListener.Get();
    try {
        if (!engine::ClassDB::Call(*target, methodNameSimple, arguments))
            engine::Log::Error("Invoker " + invokerName + ": " + target->GetClassName() + " has no method " +
                               methodNameSimple + " taking these " + std::to_string(arguments.size()) + " arguments.\n");
    } catch (const std::exception& failure) {
        engine::Log::Error(std::string(failure.what()) + "\n");
    } catch (...) {
        engine::Log::Error("Invoker " + invokerName + ": " + methodNameSimple + " failed.\n");
    }
}

void Invoker::Fire(bool forceDebugEvent) {
    // Must precede the loop, because listeners without a component are skipped.
    if (!initialised) InitialiseInvokers();
    for (Listener& listener : listeners) listener.Fire(name, forceDebugEvent || debugInvoker);
}

void Invoker::InitialiseInvokers() {
    for (Listener& listener : listeners) listener.InitialiseSubListener(name);
    // Set even when a lookup failed, so Fire does not search again; ReinitialiseInvokers does.
    initialised = true;
}

// Looks up missing objects and named components again. A listener object already found stays, and
// arguments are rebuilt only if dirty.
void Invoker::ReinitialiseInvokers() {
    initialised = false;
    InitialiseInvokers();
}

}  // namespace zorvik
