/*
 * Carries calls from C++ to static Java methods over JNI and turns strings, maps and ints into
 * Java values. A call takes the current thread's JNIEnv, opens a frame that owns the local
 * references, looks up class and method, converts the arguments, then invokes by return type. JNI
 * forbids most calls while an exception is pending, so exceptions are cleared after the steps that
 * may throw. Text coming back from Java goes through toUtf8, which uses the same frame.
 */
#include "android/jni/JniBridge.h"

#include "platform/base/Log.h"

namespace android {
namespace {

using platform::BridgeArgument;
using platform::BridgeClass;

// Converting one text makes four references: byte array, class, string and charset name. A call
// with three texts thus needs 1 + 3 * 4 = 13.
constexpr int kLocalReferences = 32;

const char* classPath(BridgeClass owner)
{
    // Every owner but PlatformServices maps to TextRenderer, so a new BridgeClass value needs its
    // own case here.
    return owner == BridgeClass::PlatformServices ? "zorad/PlatformServices" : "zorad/TextRenderer";
}

/// Frees, at its end, every local reference that was made during its life.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv& java) : m_java(java) { m_java.PushLocalFrame(kLocalReferences); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    // The null argument lets no reference outlive the frame, so an object made inside must not be
    // returned from it.
    ~LocalFrame() { m_java.PopLocalFrame(nullptr); }

private:
    JNIEnv& m_java;
};

/// True when Java had thrown.
bool clearException(JNIEnv& java)
{
    const bool thrown = java.ExceptionCheck();
    java.ExceptionClear();
    return thrown;
}

// Texts cross as bytes, because JNI's own "UTF" is a different encoding.
jobject toJava(JNIEnv& java, const std::string& text)
{
    const auto length = static_cast<jsize>(text.size());
    const jbyteArray bytes = java.NewByteArray(length);
    java.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
    const jclass type = java.FindClass("java/lang/String");
    const jobject result = java.NewObject(type, java.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes,
                                          java.NewStringUTF("UTF-8"));
    clearException(java);
    return result;
}

// The map is a local reference of the caller's frame and dies with it.
jobject toJava(JNIEnv& java, const std::map<std::string, std::string>& pairs)
{
    const jclass type = java.FindClass("java/util/HashMap");
    const jobject map = java.NewObject(type, java.GetMethodID(type, "<init>", "()V"));
    clearException(java);
    const jmethodID put = java.GetMethodID(type, "put", "(Ljava/lang/Object;Ljava/lang/Object;)Ljava/lang/Object;");
    for (const auto& [key, value] : pairs) {
        // Two texts make eight references, so without a frame for each pair four pairs would use
        // up all 32. The map was made outside and survives.
        const LocalFrame frame(java);
        java.CallObjectMethod(map, put, toJava(java, key), toJava(java, value));
        clearException(java);
    }
    return map;
}

jvalue toValue(JNIEnv& java, const BridgeArgument& argument)
{
    return std::visit(
        [&]<class T>(const T& value) {
            if constexpr (std::same_as<T, int>)
                return jvalue{.i = value};
            else
                return jvalue{.l = toJava(java, value)};
        },
        argument);
}

} // namespace

std::optional<int> JniBridge::call(const platform::BridgeMethod& method, const std::vector<BridgeArgument>& arguments)
{
    JNIEnv* attached = nullptr;
    // This fails on a thread that is not attached to the Java machine; the thread is not attached
    // here.
    if (m_machine.GetEnv(reinterpret_cast<void**>(&attached), JNI_VERSION_1_6) != JNI_OK)
        return std::nullopt;
    JNIEnv& java = *attached;
    const LocalFrame frame(java);

    const jclass owner = java.FindClass(classPath(method.owner));
    // A missing class has already left an exception pending, so the method lookup is skipped and
    // the check below reports both cases.
    const jmethodID id =
        owner ? java.GetStaticMethodID(owner, std::string(method.name).c_str(), std::string(method.signature).c_str())
              : nullptr;
    if (clearException(java)) {
        platform::logWarning("the app has no method {}", method.name);
        return std::nullopt;
    }

    std::vector<jvalue> values;
    values.reserve(arguments.size());
    for (const BridgeArgument& argument : arguments)
        values.push_back(toValue(java, argument));
    // A void method answers 0, which tells success apart from none.
    int result = 0;
    // The signature ends with the return type: "(I)V" is void and "()Z" boolean. The rest are
    // called as int.
    if (method.signature.ends_with('V'))
        java.CallStaticVoidMethodA(owner, id, values.data());
    else if (method.signature.ends_with('Z'))
        result = java.CallStaticBooleanMethodA(owner, id, values.data());
    else
        result = java.CallStaticIntMethodA(owner, id, values.data());
    if (clearException(java)) {
        platform::logWarning("the app's method {} threw", method.name);
        return std::nullopt;
    }
    return result;
}

std::string toUtf8(JNIEnv& java, jstring text)
{
    if (!text)
        return {};
    const LocalFrame frame(java);
    const jmethodID getBytes = java.GetMethodID(java.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
    auto* const bytes = static_cast<jbyteArray>(java.CallObjectMethod(text, getBytes, java.NewStringUTF("UTF-8")));
    if (clearException(java))
        return {};
    // The size is counted in bytes, not characters: "é" gives 2.
    std::string result(java.GetArrayLength(bytes), '\0');
    java.GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()), reinterpret_cast<jbyte*>(result.data()));
    return result;
}

} // namespace android
