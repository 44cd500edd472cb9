// The entries for a Java host (host/java). They only convert and forward to the C interface.
#include <jni.h>
#include <utf8.h>

#include "game/include/velmora.h"

namespace {

constexpr const char* kInterfaceClass = "com/velmora/jni/JniInterface";

// Set once the VM loads the library. A JNIEnv belongs to a single thread, so the callbacks keep
// this process-wide pointer and ask it for the current one.
JavaVM* gsMachine = nullptr;

// Java's own "UTF" functions speak a variant that splits the characters beyond the basic plane, so go by UTF-16.
std::string toUtf8(JNIEnv* env, jstring text) {
    // A null Java string becomes an empty one, so the entries below can pass c_str() on without a
    // check.
    if (!text) return {};
    std::vector<jchar> units(env->GetStringLength(text));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    // The mask keeps the top six bits, which mark a surrogate: 0xD83D gives 0xD800, a lead, and
    // 0xDE00 gives 0xDC00, a trail.
    const auto isLead = [](jchar unit) { return (unit & 0xFC00) == 0xD800; };
    const auto isTrail = [](jchar unit) { return (unit & 0xFC00) == 0xDC00; };
    // utf16to8 throws on an unpaired surrogate, so each of those becomes U+FFFD first. D83D DE00
    // is a pair and stays, the extra ++i stepping over its trail; D83D 0041 becomes FFFD 0041.
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (isLead(units[i]) && i + 1 < units.size() && isTrail(units[i + 1]))
            ++i;
        else if (isLead(units[i]) || isTrail(units[i]))
            units[i] = u'\uFFFD';
    }
    std::string bytes;
    utf8::utf16to8(units.begin(), units.end(), std::back_inserter(bytes));
    return bytes;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    // utf8to16 throws on malformed input, so bad sequences are replaced before the conversion.
    std::string sound;
    utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(sound));
    std::vector<jchar> units;
    utf8::utf8to16(sound.begin(), sound.end(), std::back_inserter(units));
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

// Runs `invoke` with a static method of the host's class. A missing class or method, or an exception, is no answer.
template <class Invoke>
void withHostMethod(const char* name, const char* signature, Invoke invoke) {
    // Room for the class, the string argument and the returned object, with one to spare.
    constexpr int kLocalReferences = 4;
    JNIEnv* env = nullptr;
    // Fails on a thread that is not attached to the VM; the call is then dropped.
    if (gsMachine->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) != JNI_OK) return;
    // A failed push leaves an exception pending but no frame, so this path clears the one and does
    // not pop the other.
    if (env->PushLocalFrame(kLocalReferences) != JNI_OK) return env->ExceptionClear();
    if (const jclass type = env->FindClass(kInterfaceClass))
        if (const jmethodID method = env->GetStaticMethodID(type, name, signature)) invoke(env, type, method);
    // Covers a failed lookup as well as whatever the Java method threw. Left pending, the
    // exception would spoil the next JNI call or surface in Java later.
    env->ExceptionClear();
    env->PopLocalFrame(nullptr);
}

const char* callJava(void*, const char* json) {
    // The returned pointer refers to this buffer and holds only until the next call. Clearing it
    // first makes every failure an empty answer.
    static std::string answer;
    answer.clear();
    withHostMethod("jniCCallJava", "(Ljava/lang/String;)Ljava/lang/String;", [&](JNIEnv* env, auto type, auto method) {
        const jobject result = env->CallStaticObjectMethod(type, method, toJava(env, json));
        // Reading the string is not allowed while an exception is pending, so the check comes
        // first.
        if (!env->ExceptionCheck()) answer = toUtf8(env, static_cast<jstring>(result));
    });
    return answer.c_str();
}

void showKeyboard(void*, int shown) {
    withHostMethod("showKeyboard", "(Z)V", [&](JNIEnv* env, auto type, auto method) {
        env->CallStaticVoidMethod(type, method, static_cast<jboolean>(shown));
    });
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    gsMachine = machine;
    return JNI_VERSION_1_4;
}

// The VM finds these entries by their names, which spell out package, class and method; renaming
// either side breaks the link. This one always returns null to Java.
JNIEXPORT jstring Java_com_velmora_jni_JniInterface_jniJavaCallC(JNIEnv* env, jclass, jstring json) {
    velmora_call(toUtf8(env, json).c_str());
    return nullptr;
}

JNIEXPORT jboolean Java_com_velmora_jni_Renderer_configure(JNIEnv* env, jclass, jstring assets, jstring writable,
                                                           jstring settings, jint zoneOffset) {
    const std::string assetsPath = toUtf8(env, assets), writablePath = toUtf8(env, writable);
    const std::string settingsJson = toUtf8(env, settings);
    // The config only points into the strings above, which must therefore outlive the call to
    // velmora_init.
    const VelmoraConfig config{.assets_directory = assetsPath.c_str(),
                               .writable_directory = writablePath.c_str(),
                               .settings = settingsJson.c_str(),
                               .zone_offset = zoneOffset,
                               .call = callJava,
                               .show_keyboard = showKeyboard};
    return velmora_init(&config) != 0;
}

JNIEXPORT void Java_com_velmora_jni_Renderer_surfaceCreated(JNIEnv*, jclass, jint width, jint height) {
    velmora_surface_created(width, height);
}

JNIEXPORT void Java_com_velmora_jni_Renderer_update(JNIEnv*, jclass) {
    velmora_update();
}

JNIEXPORT void Java_com_velmora_jni_Renderer_draw(JNIEnv*, jclass) {
    velmora_draw();
}

JNIEXPORT void Java_com_velmora_jni_Renderer_touch(JNIEnv*, jclass, jint phase, jfloat x, jfloat y) {
    // Java sends a plain int, so a phase outside the enum is dropped before the cast.
    if (phase >= VELMORA_TOUCH_BEGAN && phase <= VELMORA_TOUCH_CANCELLED)
        velmora_touch(static_cast<VelmoraTouch>(phase), x, y);
}

JNIEXPORT void Java_com_velmora_jni_Renderer_backKey(JNIEnv*, jclass) {
    velmora_back_key();
}

JNIEXPORT void Java_com_velmora_jni_Renderer_insertText(JNIEnv* env, jclass, jstring text) {
    velmora_insert_text(toUtf8(env, text).c_str());
}

JNIEXPORT void Java_com_velmora_jni_Renderer_deleteBackward(JNIEnv*, jclass) {
    velmora_delete_backward();
}

JNIEXPORT void Java_com_velmora_jni_Renderer_keyboardShown(JNIEnv*, jclass, jfloat height) {
    velmora_keyboard_shown(height);
}

JNIEXPORT void Java_com_velmora_jni_Renderer_keyboardHidden(JNIEnv*, jclass) {
    velmora_keyboard_hidden();
}

JNIEXPORT void Java_com_velmora_jni_Renderer_enterBackground(JNIEnv*, jclass) {
    velmora_enter_background();
}

JNIEXPORT void Java_com_velmora_jni_Renderer_enterForeground(JNIEnv*, jclass) {
    velmora_enter_foreground();
}

JNIEXPORT void Java_com_velmora_jni_Renderer_shutdown(JNIEnv*, jclass) {
    velmora_shutdown();
}

} // extern "C"
