package jp.co.vastel.appli.android.wdn;

/** A double of the app's activity. */
class AppActivity {
    static AppActivity instance = new AppActivity();

    static native void startGameMain();
    static native void hideLoadingLayer();
    static native void videoFinished(String result);

    static AppActivity getInstance() {
        return instance;
    }
    String getEditText(long id) {
        return id == 1 ? Calls.watch(new String("薔薇🌹")) : id == 2 ? "a\uD83Cb" : null;
    }
    void showPushAgreementDialog() {
        Calls.note("showPushAgreementDialog");
    }
    void openWebview(String url, int w, int h, int x, int y, int frameW, int frameH, long tag, boolean animated) {
        Calls.note("openWebview", url, w, h, x, y, frameW, frameH, tag, animated);
    }
    void removeWebView(long tag, boolean animated) {
        Calls.note("removeWebView", tag, animated);
    }
    void openEditText(String text, long id, int size, int w, int h, int x, int y, int color, int align, boolean flag, int fw, int fh) {
        Calls.note("openEditText", text, id, size, w, h, x, y, color, align, flag, fw, fh);
    }
    void removeEditText(long id) {
        Calls.note("removeEditText", id);
    }
    void setEditText(long id, String text) {
        Calls.note("setEditText", id, text);
    }
    void setTextInputHidden(long id, boolean hidden) {
        Calls.note("setTextInputHidden", id, hidden);
    }
    void setFontColor(long id, int color) {
        Calls.note("setFontColor", id, color);
    }
    void setWrapEnabled(long id, boolean enabled) {
        Calls.note("setWrapEnabled", id, enabled);
    }
    void setTextInputIsEnable(long id, boolean enabled) {
        Calls.note("setTextInputIsEnable", id, enabled);
    }
    void hideAllEditText(boolean hidden) {
        Calls.note("hideAllEditText", hidden);
    }
    void startVideoPlayerActivity(String path) {
        Calls.note("startVideoPlayerActivity", path);
    }
    void sendGoogleAnalytics(String category, String action, String label, int value) {
        Calls.note("sendGoogleAnalytics", category, action, label, value);
    }
    void sendIntervalGoogleAnalytics(String category, int interval, String name, String label) {
        Calls.note("sendIntervalGoogleAnalytics", category, interval, name, label);
    }
    void sendFinishTutorial() {
        Calls.note("sendFinishTutorial");
    }
}
