package jp.co.vastel.appli.android.wdn;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Records what the doubles are asked, and takes the native test's orders. */
class Calls {
    static final StringBuilder log = new StringBuilder();
    static final List<WeakReference<Object>> watched = new ArrayList<>();

    static <T> T watch(T value) {
        watched.add(new WeakReference<>(value));
        return value;
    }

    static void note(String method, Object... arguments) {
        log.append(method);
        for (Object argument : arguments) {
            log.append(' ').append(argument instanceof String ? watch(argument) : argument);
        }
        log.append('\n');
    }

    static String load() {
        System.load(System.getProperty("glue"));
        return "";
    }

    static String takeLog() {
        String text = log.toString();
        log.setLength(0);
        return text;
    }

    /** A string that survives a collection is held by a reference that native code did not give back. */
    static String countLeaks() {
        System.gc();
        return watched.stream().filter(text -> text.get() != null).count() + " of " + watched.size();
    }

    static String toggleActivity() {
        AppActivity.instance = AppActivity.instance == null ? new AppActivity() : null;
        return "";
    }

    static String callEveryEntry() {
        AppActivity.startGameMain();
        AppActivity.hideLoadingLayer();
        AppActivity.videoFinished("success");
        UtilityAndroid.onDialogButton(1);
        WebViewController page = new WebViewController();
        page.shouldStartLoadURL("application://?text=薔薇🌹");
        page.didFailLoadWithError(-2, "lost", null);
        page.didFinishLoad();
        page.playBgm(101);
        page.playEffect(312);
        return page.createKey(3) + page.encodeId("id", "iv").equals("鍵🔑") + page.getWebTivolUrl();
    }
}
