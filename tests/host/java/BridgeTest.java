import com.velmora.jni.JniInterface;
import com.velmora.jni.Renderer;
import java.util.ArrayList;
import java.util.List;

/**
 * Launches the library from Java. Its test scene sends every incoming text out again, then the answer to that, and
 * then the lengths in UTF-8 bytes of the two as the library received them.
 */
public final class BridgeTest {
    private static final List<String> heard = new ArrayList<>();

    public static void main(String[] folders) {
        expect(!Renderer.configure(folders[0], folders[1], "no JSON", 0), "bad settings are refused");
        expect(Renderer.configure(folders[0], folders[1], "{}", 0), "the library starts");
        Renderer.surfaceCreated(640, 960);
        Renderer.update();

        echo("勇者 \uD83D\uDDE1", () -> "塔 \uD840\uDC00", List.of("勇者 \uD83D\uDDE1", "塔 \uD840\uDC00", "11 8"));
        echo("lone \uD83D", () -> null, List.of("lone \uFFFD", "", "8 0"));
        echo("thrown", () -> { throw new IllegalStateException(); }, List.of("thrown", "", "6 0"));
        Renderer.shutdown();
    }

    private static void echo(String text, java.util.function.Supplier<String> answer, List<String> expected) {
        heard.clear();
        JniInterface.services = call -> {
            heard.add(call);
            return answer.get();
        };
        expect(JniInterface.jniJavaCallC(text) == null, "the entry returns null");
        expect(heard.equals(expected), "expected " + expected + " but heard " + heard);
    }

    private static void expect(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }
}
