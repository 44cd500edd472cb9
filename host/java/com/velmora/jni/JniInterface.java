package com.velmora.jni;

import java.util.function.Consumer;
import java.util.function.UnaryOperator;

/** The bridge between libvelmora.so and a Java host: one JSON text in each direction, on the frame thread. */
public final class JniInterface {
    /** Answers the library's calls; null is no answer. */
    public static UnaryOperator<String> services = call -> null;
    /** Opens or closes the on-screen keyboard. */
    public static Consumer<Boolean> keyboard = shown -> {};

    static {
        System.loadLibrary("velmora");
    }

    private JniInterface() {}

    /** A call to the library. It always returns null. */
    public static native String jniJavaCallC(String json);

    private static String jniCCallJava(String json) {
        return services.apply(json);
    }

    private static void showKeyboard(boolean shown) {
        keyboard.accept(shown);
    }
}
