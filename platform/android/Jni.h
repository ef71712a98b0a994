#pragma once

#include <jni.h>

#include <string>
#include <type_traits>

/// Calls into the app's Java part. A missing class or method, or a Java exception, makes a call give an empty result.
namespace platform::jni {

void setJavaVm(JavaVM* vm);

/// Texts cross as UTF-16: JNI's own "modified UTF-8" would break characters such as emoji.
jstring toJava(JNIEnv* env, const std::string& text);
std::string toNative(JNIEnv* env, jstring text);

/// One Java method, looked up for one call. Every local reference made meanwhile goes with it.
class Method {
public:
    enum class Owner { Activity, Utility };

    Method(Owner owner, const char* name, const char* signature);
    ~Method();
    Method(const Method&) = delete;
    Method& operator=(const Method&) = delete;

    bool exists() const { return method_ != nullptr; }

    /// True when the method ran to its end.
    template <class... Args>
    bool call(const Args&... args) {
        if (!exists()) return false;
        activity_ ? env_->CallVoidMethod(activity_, method_, pass(args)...)
                  : env_->CallStaticVoidMethod(class_, method_, pass(args)...);
        return !threw();
    }

    template <class... Args>
    std::string callForText(const Args&... args) {
        if (!exists()) return {};
        const jobject text = activity_ ? env_->CallObjectMethod(activity_, method_, pass(args)...)
                                       : env_->CallStaticObjectMethod(class_, method_, pass(args)...);
        return threw() ? "" : toNative(env_, static_cast<jstring>(text));
    }

    /// For the utility class only.
    template <class Result, class... Args>
    Result callFor(const Args&... args) {
        if (!exists()) return {};
        Result result{};
        if constexpr (std::is_same_v<Result, bool>) {
            result = env_->CallStaticBooleanMethod(class_, method_, pass(args)...);
        } else {
            result = env_->CallStaticIntMethod(class_, method_, pass(args)...);
        }
        return threw() ? Result{} : result;
    }

private:
    jstring pass(const std::string& text) const { return toJava(env_, text); }
    static jint pass(jint value) { return value; }
    static jlong pass(jlong value) { return value; }
    static jboolean pass(bool value) { return value; }
    /// Also clears the exception.
    bool threw() const;

    JNIEnv* env_ = nullptr;
    jclass class_ = nullptr;
    jobject activity_ = nullptr;
    jmethodID method_ = nullptr;
};

/// An instance method of AppActivity.
inline Method activity(const char* name, const char* signature) {
    return {Method::Owner::Activity, name, signature};
}
/// A static method of UtilityAndroid.
inline Method utility(const char* name, const char* signature) {
    return {Method::Owner::Utility, name, signature};
}

}  // namespace platform::jni
