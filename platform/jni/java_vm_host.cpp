// The default host: bridge calls through JNI into the Java VM.

#include <vector>

#include "platform/base/log.h"
#include "platform/jni/host_call.h"
#include "platform/jni/jni_helper.h"
#include "platform/jni/local_ref.h"

namespace eng {
namespace {

class JavaVmHost final : public HostBackend {
public:
    HostCallOutcome call(const HostCallRequest& request, HostValue& result) override {
        JniMethodInfo info;
        if (!JniHelper::getStaticMethodInfo(info, request.classPath, request.method, request.signature)) {
            return HostCallOutcome::LookupFailed;
        }
        JNIEnv* env = info.env;
        const LocalRef<jclass> owner(env, info.classId);
        const std::string where =
            std::string(request.classPath) + "." + std::string(request.method) + " " + request.signature;

        std::vector<jvalue> values(request.arguments.size());
        std::vector<LocalRef<jstring>> texts;
        texts.reserve(request.arguments.size());
        for (size_t i = 0; i < request.arguments.size(); ++i) {
            const HostValue& argument = request.arguments[i];
            if (const auto* flag = std::get_if<bool>(&argument)) {
                values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
            } else if (const auto* number = std::get_if<int32_t>(&argument)) {
                values[i].i = *number;
            } else if (const auto* real = std::get_if<float>(&argument)) {
                values[i].f = *real;
            } else if (const auto* text = std::get_if<std::string>(&argument)) {
                texts.emplace_back(env, JniHelper::newJavaString(env, *text));
                if (!texts.back()) {
                    logError("jni", "argument " + std::to_string(i + 1) + " not made; nothing called: " + where);
                    return HostCallOutcome::Threw;
                }
                values[i].l = texts.back().get();
            }
        }

        jclass cls = owner.get();
        jmethodID id = info.methodId;
        const jvalue* args = values.data();
        switch (request.resultType) {
            case HostType::Void:
                env->CallStaticVoidMethodA(cls, id, args);
                if (JniHelper::clearPendingException(env, "thrown by " + where)) return HostCallOutcome::Threw;
                result = std::monostate{};
                break;
            case HostType::Boolean: {
                const jboolean answer = env->CallStaticBooleanMethodA(cls, id, args);
                if (JniHelper::clearPendingException(env, "thrown by " + where)) return HostCallOutcome::Threw;
                result = answer == JNI_TRUE;  // any other value counts as false
                break;
            }
            case HostType::Int: {
                const jint answer = env->CallStaticIntMethodA(cls, id, args);
                if (JniHelper::clearPendingException(env, "thrown by " + where)) return HostCallOutcome::Threw;
                result = static_cast<int32_t>(answer);
                break;
            }
            case HostType::Float: {
                const jfloat answer = env->CallStaticFloatMethodA(cls, id, args);
                if (JniHelper::clearPendingException(env, "thrown by " + where)) return HostCallOutcome::Threw;
                result = static_cast<float>(answer);
                break;
            }
            case HostType::String: {
                const LocalRef<jstring> answer(env, static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, args)));
                if (JniHelper::clearPendingException(env, "thrown by " + where)) return HostCallOutcome::Threw;
                result = JniHelper::javaStringToUtf8(env, answer.get());
                break;
            }
        }
        return HostCallOutcome::Returned;
    }
};

}  // namespace

HostBackend& javaVmHost() {
    static JavaVmHost* host = new JavaVmHost();  // never destroyed: threads may call the host during exit
    return *host;
}

}  // namespace eng
