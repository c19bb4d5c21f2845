#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// An argument or a result: void, boolean, int, String or int[].
using JavaValue = std::variant<std::monostate, bool, int, std::string, std::vector<int>>;

struct JavaMethod {
    const char* className;
    const char* name;
    const char* signature;
};

/// Calls static Java methods of at most one argument, from any thread, over JNI.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Gives nothing without a Java machine, when the method is missing or throws, and for a null string.
    virtual std::optional<JavaValue> callStatic(const JavaMethod& method, const JavaValue& argument);
};

}  // namespace engine
