#include "java_host.h"

#include "harness/java_host_start.h"
#include "harness/java_host_stand_in.h"

namespace tovika {
namespace {

// Case counts: "True" or an empty value gives nullopt, not false.
std::optional<bool> flag(const std::string& value) {
    if (value == "true" || value == "1" || value == "yes") return true;
    if (value == "false" || value == "0" || value == "no") return false;
    return std::nullopt;
}

// "com/x/Class.method(sig)": any one host method's answer.
struct MethodName {
    std::string classPath, method, signature;
};

// Splits at the last dot before the first parenthesis, so dots in the signature do no harm.
// "com/a/B.run()V" has the dot at 7 and the parenthesis at 11, which gives "com/a/B", "run" and
// "()V". An empty class path or method name is refused.
std::optional<MethodName> methodName(const std::string& name) {
    const size_t paren = name.find('(');
    const size_t dot = name.rfind('.', paren);
    if (paren == std::string::npos || dot == std::string::npos || dot == 0 || dot + 1 >= paren) return std::nullopt;
    return MethodName{name.substr(0, dot), name.substr(dot + 1, paren - dot - 1), name.substr(paren)};
}

bool isFlagName(const std::string& name) { return name == "tablet" || name == "internet"; }
bool isTextName(const std::string& name) {
    return name == "package" || name == "country" || name == "uuid" || name == "url-body";
}

void apply(const std::string& name, const std::string& value) {
    using eng::JavaHostStandIn;
    if (name == "tablet") {
        // Dereferenced without a test: checkHostAnswers has already refused values that flag()
        // cannot read.
        JavaHostStandIn::setTablet(*flag(value));
    } else if (name == "internet") {
        JavaHostStandIn::setInternet(*flag(value));
    } else if (name == "package") {
        JavaHostStandIn::setPackageName(value);
    } else if (name == "country") {
        JavaHostStandIn::setCountry(value);
    } else if (name == "uuid") {
        JavaHostStandIn::setUuid(value);
    } else if (name == "url-body") {
        JavaHostStandIn::setUrlBody(value);
    } else if (auto m = methodName(name)) {
        JavaHostStandIn::setAnswer(m->classPath, m->method, m->signature, value);
    }
}

}  // namespace

eng::Status checkHostAnswers(const std::vector<std::pair<std::string, std::string>>& answers) {
    for (const auto& [name, value] : answers) {
        if (isFlagName(name)) {
            if (!flag(value)) {
                return eng::Status::refused("host answer " + name + "='" + value + "' wants true or false");
            }
        } else if (!isTextName(name) && !methodName(name)) {
            return eng::Status::refused("unknown host answer '" + name + "' (tovika --help lists the names)");
        }
    }
    return eng::Status::done();
}

eng::Status startHost(const std::vector<std::pair<std::string, std::string>>& answers) {
    std::string error;
    if (!eng::startJavaHost(eng::defaultJavaHostOptions(), &error)) {
        return eng::Status::refused("the Java host did not start (" + error +
                                    "); the library is loaded directly and host calls fail");
    }
    // Applied only once the start has succeeded, so the answers are not yet set while
    // startJavaHost runs.
    for (const auto& [name, value] : answers) apply(name, value);
    return eng::Status::done();
}

}  // namespace tovika
