package jp.co.vastel.appli.android.wdn;

/** A double of the app's utility class. */
class UtilityAndroid {
    static native void onDialogButton(int button);

    static String getUUID() {
        return "uuid";
    }
    static String getAppVersion() {
        return "2.1.0";
    }
    static String getDeviceName() {
        return "端末";
    }
    static int getOSVersion() {
        return 33;
    }
    static String getCachePath() {
        return "/cache";
    }
    static int getLength(String text) {
        return 100 / text.length();
    }
    static boolean appInstalledOrNot(String name) {
        return name.equals("present");
    }
    static void copyToClipboard(String text) {
        Calls.note("copyToClipboard", text);
    }
    static void openSystemBrowser(String url) {
        Calls.note("openSystemBrowser", url);
    }
    static void sendMail(String link) {
        Calls.note("sendMail", link);
    }
    static void showAppListView() {
        Calls.note("showAppListView");
    }
    static void vibrate(long milliseconds) {
        Calls.note("vibrate", milliseconds);
    }
    static void openURL(String url, String failureText) {
        Calls.note("openURL", url, failureText);
    }
    static void showDialog(String title, String message) {
        Calls.note("showDialog", title, message);
    }
    static void showRetryDialog(String title, String message, String label) {
        Calls.note("showRetryDialog", title, message, label);
    }
    static void showRetryAndCancelDialog(String title, String message, String cancel, String retry) {
        Calls.note("showRetryAndCancelDialog", title, message, cancel, retry);
    }
}
