package zorad;

import java.io.File;

/** The shell's handle on the game. Use it from one thread only, and only one at a time. */
public final class Renderer implements AutoCloseable {
    public static final int SCREEN_WIDTH = 800;
    public static final int SCREEN_HEIGHT = 480;

    static {
        System.loadLibrary("zorad");
    }

    /** An empty {@code serverUrl} plays offline. */
    public Renderer(File assetFolder, File saveFolder, String deviceId, String serverUrl) {
        TextRenderer.setAssetFolder(assetFolder);
        nativeConfigure(assetFolder.getAbsolutePath(), saveFolder.getAbsolutePath(), deviceId, serverUrl);
    }

    /** The first surface starts the game; a later one takes the place of a lost graphics context. */
    public void onSurfaceCreated(int width, int height) {
        nativeInit(width, height);
    }

    /** Lets time pass. False once the game has ended or failed. */
    public boolean onFrame(float seconds) {
        return nativeRender(seconds);
    }

    /** The screen as RGBA bytes, top row first, for the shell to stretch over its surface. */
    public byte[] readScreen() {
        return nativeReadScreen();
    }

    /** Places are pixels of the surface, from its top left. */
    public void onTouchDown(int id, float x, float y) {
        nativeTouchDown(id, x, y);
    }

    public void onTouchMove(int id, float x, float y) {
        nativeTouchMove(id, x, y);
    }

    public void onTouchUp(int id, float x, float y) {
        nativeTouchUp(id, x, y);
    }

    public void onPause() {
        nativeOnPause();
    }

    public void onResume() {
        nativeOnResume();
    }

    @Override
    public void close() {
        nativeDestroy();
    }

    private static native void nativeConfigure(String assetFolder, String saveFolder, String deviceId, String serverUrl);

    private static native void nativeInit(int width, int height);

    private static native boolean nativeRender(float seconds);

    private static native byte[] nativeReadScreen();

    private static native void nativeTouchDown(int id, float x, float y);

    private static native void nativeTouchMove(int id, float x, float y);

    private static native void nativeTouchUp(int id, float x, float y);

    private static native void nativeOnPause();

    private static native void nativeOnResume();

    private static native void nativeDestroy();
}
