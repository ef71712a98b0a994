package jp.co.vastel.appli.android.wdn;

/** A double of the app's web view controller. */
class WebViewController {
    native void shouldStartLoadURL(String url);
    native void didFailLoadWithError(int code, String description, String url);
    native void didFinishLoad();
    native void playBgm(int soundId);
    native void playEffect(int soundId);
    native String createKey(int length);
    native String encodeId(String id, String iv);
    native String getWebTivolUrl();
}
