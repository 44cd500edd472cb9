package com.velmora.jni;

/** The surface, input and life cycle of the game. Each method forwards to its namesake in velmora.h. */
public final class Renderer {
    public static final int TOUCH_BEGAN = 0, TOUCH_MOVED = 1, TOUCH_ENDED = 2, TOUCH_CANCELLED = 3;

    static {
        System.loadLibrary("velmora");
    }

    private Renderer() {}

    public static native boolean configure(String assets, String writable, String settingsJson, int zoneOffset);
    public static native void surfaceCreated(int width, int height);
    public static native void update();
    public static native void draw();
    public static native void touch(int phase, float x, float y);
    public static native void backKey();
    public static native void insertText(String text);
    public static native void deleteBackward();
    public static native void keyboardShown(float height);
    public static native void keyboardHidden();
    public static native void enterBackground();
    public static native void enterForeground();
    public static native void shutdown();
}
