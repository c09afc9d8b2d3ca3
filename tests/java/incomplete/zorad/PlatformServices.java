package zorad;

/** Takes the real class's place in a test: it has no music query, and its event method throws. */
public final class PlatformServices {
    public interface App {}

    private PlatformServices() {}

    public static void install(App unused) {}

    static void addAEvent(String name, java.util.Map<String, String> parameters) {
        throw new IllegalStateException(name);
    }
}
