/*
 * Host requests become calls to static Java methods, looked up by name and signature each time.
 * Every public operation opens a `Visit`, which attaches the thread if need be and holds a frame
 * for local references; its destructor undoes both, so early returns need no cleanup of their own.
 * Only the global reference to the class outlasts a visit.
 */
#include "platform/jni/JniHost.h"

#include "platform/jni/JavaText.h"

namespace tiffin {
namespace {

/// One trip into Java from whichever thread this is, tidied up when it is over.
class Visit {
public:
    explicit Visit(JavaVM& vm) : vm_(vm) {
        void* env = nullptr;
        if (vm.GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
            // Only a thread attached here is detached at the end. One that was attached already,
            // as by an outer visit or by Java itself, must stay so.
            isGuest_ = vm.AttachCurrentThread(&env, nullptr) == JNI_OK;
        }
        env_ = static_cast<JNIEnv*>(env);
        hasFrame_ = env_ && env_->PushLocalFrame(kLocalReferences) == JNI_OK;
    }

    ~Visit() {
        // Also clears what a failed lookup or a failed frame left pending. Detaching comes last,
        // since `env_` is of no use after it.
        if (env_) env_->ExceptionClear();
        if (hasFrame_) env_->PopLocalFrame(nullptr);
        if (isGuest_) vm_.DetachCurrentThread();
    }

    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;

    /// False if Java cannot be reached, as when the virtual machine is shutting down.
    explicit operator bool() const { return hasFrame_; }
    JNIEnv* operator->() const { return env_; }
    JNIEnv& env() const { return *env_; }

    // A missing method gives null and leaves a Java exception pending, which the destructor
    // clears; no other Java call should come in between.
    jmethodID find(jclass owner, const std::string& method, const std::string& signature) const {
        return *this && owner ? env_->GetStaticMethodID(owner, method.c_str(), signature.c_str()) : nullptr;
    }

    /// Whether the method just called has thrown. That is the host's fault: it is printed, and the game goes
    /// on.
    bool threw() const {
        if (!env_->ExceptionCheck()) return false;
        env_->ExceptionDescribe();
        return true;
    }

private:
    static constexpr jint kLocalReferences = 16;

    JavaVM& vm_;
    JNIEnv* env_;
    bool isGuest_ = false;
    bool hasFrame_;
};

// For two strings: "(Ljava/lang/String;Ljava/lang/String;)V". The Java method must take exactly
// that many strings and return void, or it is not found.
std::string signatureTaking(std::size_t strings) {
    std::string signature = "(";
    for (std::size_t i = 0; i < strings; ++i) signature += "Ljava/lang/String;";
    return signature + ")V";
}

}  // namespace

JniHost::JniHost(JavaVM& vm, const char* classPath) : vm_(vm) {
    const Visit java(vm_);
    if (jclass found = java ? java->FindClass(classPath) : nullptr) {
        // `found` is a local reference and dies with the visit's frame, so a global one is kept.
        class_ = static_cast<jclass>(java->NewGlobalRef(found));
    }
}

JniHost::~JniHost() {
    if (const Visit java(vm_); java && class_) java->DeleteGlobalRef(class_);
}

void JniHost::call(const std::string& method, const std::vector<std::string>& arguments) {
    const Visit java(vm_);
    const jmethodID id = java.find(class_, method, signatureTaking(arguments.size()));
    if (!id) return;

    std::vector<jvalue> strings;
    for (const std::string& argument : arguments) {
        strings.push_back({.l = javaString(java.env(), argument)});
        // An argument that cannot be turned into a Java string drops the whole call, instead of
        // handing the host a null.
        if (!strings.back().l) return;
    }
    java->CallStaticVoidMethodA(class_, id, strings.data());
    java.threw();
}

bool JniHost::ask(const std::string& method) {
    const Visit java(vm_);
    const jmethodID id = java.find(class_, method, "()Z");
    if (!id) return false;
    const bool answer = java->CallStaticBooleanMethod(class_, id);
    // The answer means nothing if the method threw, so that counts as no.
    return !java.threw() && answer;
}

}  // namespace tiffin
