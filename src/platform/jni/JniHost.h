#pragma once

#include <jni.h>

#include "engine/services/Host.h"

namespace tiffin {

/// A host written in Java: each call goes to the static method of that name on one class.
/// Safe from any thread. It leaves no exception pending and no local reference behind.
class JniHost final : public Host {
public:
    /// Make it on a thread that Java started: others may not be able to see the application's classes.
    /// If there is no class at `classPath`, every method counts as missing.
    JniHost(JavaVM& vm, const char* classPath);
    ~JniHost() override;
    JniHost(const JniHost&) = delete;
    JniHost& operator=(const JniHost&) = delete;

    void call(const std::string& method, const std::vector<std::string>& arguments) override;
    bool ask(const std::string& method) override;

private:
    JavaVM& vm_;
    jclass class_ = nullptr;
};

}  // namespace tiffin
