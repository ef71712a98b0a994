/*
 * Looks up Java methods and carries texts between UTF-8 and Java's UTF-16. A Method serves one
 * call: its constructor opens a local reference frame, finds the class, for the activity also its
 * instance, and then the method; its destructor closes the frame. A step that fails leaves method_
 * null, which the call templates test first. Until setJavaVm has run, no Method exists.
 */
#include "platform/android/Jni.h"

#include <utf8cpp/utf8.h>

namespace platform::jni {
namespace {

constexpr char kActivityClass[] = "jp/co/vastel/appli/android/wdn/AppActivity";
constexpr char kUtilityClass[] = "jp/co/vastel/appli/android/wdn/UtilityAndroid";
constexpr char kGetInstanceSignature[] = "()Ljp/co/vastel/appli/android/wdn/AppActivity;";
constexpr jint kLocalReferences = 16;

JavaVM* javaVm = nullptr;

bool isHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// A Java string may hold half of a pair, which UTF-8 cannot say.
void replaceLoneSurrogates(std::u16string& units) {
    for (std::size_t i = 0; i < units.size(); ++i) {
        // At the last unit, units[i + 1] is the string's terminating zero, so a high half at the
        // end counts as alone. The pair D83D DE00 is skipped whole, while D83D 0041 becomes FFFD
        // 0041.
        if (isHighSurrogate(units[i]) && isLowSurrogate(units[i + 1])) {
            ++i;
        } else if (isHighSurrogate(units[i]) || isLowSurrogate(units[i])) {
            units[i] = u'\uFFFD';
        }
    }
}

}  // namespace

void setJavaVm(JavaVM* vm) {
    javaVm = vm;
}

jstring toJava(JNIEnv* env, const std::string& text) {
    // utf8to16 throws on malformed input, so bad bytes are replaced first.
    const std::u16string units = utf8::utf8to16(utf8::replace_invalid(text));
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

std::string toNative(JNIEnv* env, jstring text) {
    if (!text) return {};
    std::u16string units(env->GetStringLength(text), u'\0');
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    replaceLoneSurrogates(units);
    return utf8::utf16to8(units);
}

Method::Method(Owner owner, const char* name, const char* signature) {
    JNIEnv* env = nullptr;
    if (!javaVm || javaVm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return;
    // Set only once the frame is open, because the destructor pops a frame whenever env_ is set.
    env_ = env;

    class_ = env_->FindClass(owner == Owner::Activity ? kActivityClass : kUtilityClass);
    if (threw()) return;
    if (owner == Owner::Activity) {
        const jmethodID getInstance = env_->GetStaticMethodID(class_, "getInstance", kGetInstanceSignature);
        if (threw()) return;
        activity_ = env_->CallStaticObjectMethod(class_, getInstance);
        if (threw() || !activity_) return;
    }
    // activity_ is set for the Activity owner alone, so it also chooses between an instance and a
    // static lookup.
    method_ = activity_ ? env_->GetMethodID(class_, name, signature) : env_->GetStaticMethodID(class_, name, signature);
    if (threw()) method_ = nullptr;
}

Method::~Method() {
    if (env_) env_->PopLocalFrame(nullptr);
}

bool Method::threw() const {
    // JNI forbids most calls while an exception is pending, so each lookup is checked here before
    // the next.
    if (!env_->ExceptionCheck()) return false;
    // Writes it to the system's log, and clears it.
    env_->ExceptionDescribe();
    return true;
}

}  // namespace platform::jni
