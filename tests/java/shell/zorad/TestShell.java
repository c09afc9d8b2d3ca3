package zorad;

import java.io.File;
import java.util.Arrays;
import java.util.Map;
import java.util.Scanner;
import java.util.TreeMap;

/** A shell with no display. It takes commands from standard input, and prints whatever the game asks of the app. */
public final class TestShell implements PlatformServices.App {
    // Of other proportions than the screen, so that touches must be mapped.
    private static final int WIDTH = 1600;
    private static final int HEIGHT = 720;
    private static final float TICK_SECONDS = 0.025f;

    /** What the queries answer: no music and no network, until the command "agree". */
    private static boolean agrees;

    public static void main(String[] folders) {
        PlatformServices.install(new TestShell());
        try (Renderer game = new Renderer(new File(folders[0]), new File(folders[1]), "设备", "")) {
            Scanner in = new Scanner(System.in, "UTF-8");
            byte[] lastScreen = null;
            while (in.hasNext()) {
                switch (in.next()) {
                    case "init" -> game.onSurfaceCreated(WIDTH, HEIGHT);
                    case "tick" -> tick(game, in.nextInt());
                    case "tap" -> tap(game, in.nextInt(), in.nextInt());
                    case "pause" -> game.onPause();
                    case "resume" -> game.onResume();
                    case "look" -> {
                        byte[] screen = game.readScreen();
                        System.out.println(
                                Arrays.equals(screen, lastScreen) ? "same screen" : "new screen " + screen.length);
                        lastScreen = screen;
                    }
                    case "text" -> System.out.println(Arrays.toString(drawText(in.next(), in.nextInt(), in.nextInt())));
                    case "calls" -> System.out.println(Arrays.toString(callTheApp()));
                    case "agree" -> agrees = true;
                    default -> throw new IllegalArgumentException("unknown command");
                }
            }
        }
    }

    private static void tick(Renderer game, int count) {
        for (int i = 0; i < count; ++i) {
            if (!game.onFrame(TICK_SECONDS)) {
                System.out.println("ended");
                return;
            }
        }
    }

    /** Takes screen points, with y up. */
    private static void tap(Renderer game, float screenX, float screenY) {
        float x = screenX / Renderer.SCREEN_WIDTH * WIDTH;
        float y = (1 - screenY / Renderer.SCREEN_HEIGHT) * HEIGHT;
        game.onTouchDown(0, x, y);
        game.onTouchMove(0, x + 1, y);
        game.onTouchUp(0, x + 1, y);
    }

    // Only in the test build of the library.
    private static native int[] drawText(String text, int width, int height);

    private static native int[] callTheApp();

    @Override
    public void exit(int code) {
        System.out.println("exit " + code);
    }

    @Override
    public boolean isMusicEnabled() {
        System.out.println("music?");
        return agrees;
    }

    @Override
    public boolean isNetworkAvailable() {
        return agrees;
    }

    @Override
    public void pauseScreenChanged(boolean open) {
        System.out.println("pause screen " + open);
    }

    @Override
    public void recordEvent(String name, Map<String, String> parameters) {
        System.out.println("event " + name + " " + parameters.getClass().getSimpleName() + new TreeMap<>(parameters));
    }

    @Override
    public void recordMission(String name, boolean completed) {
        System.out.println("mission " + name + " " + completed);
    }

    @Override
    public void recordLevel(String level, boolean completed) {
        System.out.println("level " + level + " " + completed);
    }
}
