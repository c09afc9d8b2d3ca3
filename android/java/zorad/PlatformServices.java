package zorad;

import java.util.Map;

/** What the game asks of the app. The native library finds these methods by name and signature. */
public final class PlatformServices {
    /** The app's answers. All are asked for on the rendering thread. */
    public interface App {
        void exit(int code);

        boolean isMusicEnabled();

        boolean isNetworkAvailable();

        /** The pause screen has finished opening, or the player has left it. */
        void pauseScreenChanged(boolean open);

        void recordEvent(String name, Map<String, String> parameters);

        void recordMission(String name, boolean completed);

        void recordLevel(String level, boolean completed);
    }

    private static final int PAUSE_SCREEN_OPEN = 0;

    private static App app;

    private PlatformServices() {}

    /** Must come before the first frame. */
    public static void install(App answers) {
        app = answers;
    }

    static void ExitGame(int code) {
        app.exit(code);
    }

    static void checkPauseBaidu(int flag) {
        app.pauseScreenChanged(flag == PAUSE_SCREEN_OPEN);
    }

    static boolean isMusicEnabled() {
        return app.isMusicEnabled();
    }

    static boolean isNetworkAvailable() {
        return app.isNetworkAvailable();
    }

    static void addAEvent(String name, Map<String, String> parameters) {
        app.recordEvent(name, parameters);
    }

    static void addAStartMission(String name) {
        app.recordMission(name, false);
    }

    static void addAEndMission(String name) {
        app.recordMission(name, true);
    }

    static void addAStartLevel(String level) {
        app.recordLevel(level, false);
    }

    static void addAEndLevel(String level) {
        app.recordLevel(level, true);
    }
}
