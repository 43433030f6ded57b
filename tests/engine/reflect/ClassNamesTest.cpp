/*
 * Checks the names the class database gives to classes without a registration, covering the places
 * a class can be declared and the forms its name can take. Each name is compared with a literal
 * and with the last part of what the C++ runtime's demangler returns, so the two sources must
 * agree. The classes are empty because only their names matter.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <string>
#include <typeinfo>

#include "engine/reflect/ClassDB.h"
#include "engine/scene/Behaviour.h"
#include "support/EngineTest.h"

class GlobalClass : public engine::Behaviour {};

namespace tests_outer {
class InNamespace : public engine::Behaviour {};
namespace inner {
// Ends in digits, while mangled names put a decimal length before each part, so digits of the name
// and of the length must not be mixed up.
class Nested123 : public engine::Behaviour {
public:
    class InsideAClass : public engine::Behaviour {};
};
}  // namespace inner
// The template arguments belong to the name: Holder<int> keeps its "<int>".
template <class T>
class Holder : public engine::Behaviour {};
}  // namespace tests_outer

namespace {

class InAnonymousNamespace : public engine::Behaviour {};
// 44 characters long, so its length takes two digits in the mangled name.
class AVeryLongClassNameOfMoreThanTwentyCharacters : public engine::Behaviour {};

using ClassNamesTest = testing_support::EngineTest;

// What the demangler makes of the class's name, from its last "::" on.
std::string DemangledLastName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates the text with malloc and the caller must free it. The next line
    // copies it into a string first, and falls back to the raw name if demangling failed; free
    // accepts the null pointer of that case.
    char* text = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && text ? text : type.name();
    std::free(text);
    const size_t colon = name.rfind("::");
    // Skips the two colons: "tests_outer::Holder<int>" gives "Holder<int>", and a global class,
    // which has none, keeps its whole name.
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

// A class nobody registered is named by the last part of its C++ name, however it is spelled.
TEST_F(ClassNamesTest, AnUnregisteredClassIsNamedByTheLastPartOfItsName) {
    const auto check = [](const engine::ClassInfo& info, const std::type_info& type, const std::string& name) {
        // Prints the mangled name on failure, since every class goes through these same two lines.
        EXPECT_EQ(info.name, name) << type.name();
        EXPECT_EQ(info.name, DemangledLastName(type)) << type.name();
    };
    check(engine::ClassDB::Info<GlobalClass>(), typeid(GlobalClass), "GlobalClass");
    check(engine::ClassDB::Info<tests_outer::InNamespace>(), typeid(tests_outer::InNamespace), "InNamespace");
    check(engine::ClassDB::Info<tests_outer::inner::Nested123>(), typeid(tests_outer::inner::Nested123), "Nested123");
    check(engine::ClassDB::Info<tests_outer::inner::Nested123::InsideAClass>(),
          typeid(tests_outer::inner::Nested123::InsideAClass), "InsideAClass");
    check(engine::ClassDB::Info<InAnonymousNamespace>(), typeid(InAnonymousNamespace), "InAnonymousNamespace");
    check(engine::ClassDB::Info<AVeryLongClassNameOfMoreThanTwentyCharacters>(),
          typeid(AVeryLongClassNameOfMoreThanTwentyCharacters), "AVeryLongClassNameOfMoreThanTwentyCharacters");
    const engine::ClassInfo& holder = engine::ClassDB::Info<tests_outer::Holder<int>>();
    EXPECT_EQ(holder.name, DemangledLastName(typeid(tests_outer::Holder<int>)));
    EXPECT_EQ(holder.name, "Holder<int>");
}

}  // namespace
