/*
 * Runs the Android host against a real JVM and checks the JNI glue in both directions: calls from
 * Host must arrive in Java, where they are read back as a text log, and calls from Java must
 * arrive at a mocked listener. The JVM is made once for the suite, and java() is the tests' way
 * in: it runs a static method of the Calls class by name and returns its text. SetUp takes the log
 * before each test, so that a test reads only what it caused itself.
 */
#include "platform/android/Jni.h"
#include "tests/support/MockHostListener.h"
#include "tests/support/Paths.h"

using platform::Host;
using testing::Return;

namespace {

/// A real JVM in this process, which has loaded the glue as an app would.
class AndroidHostTest : public testing::Test {
protected:
    // The JVM is shared by the suite because JNI does not support creating a second one in the
    // same process. What a test changes on the Java side therefore lasts into the next test.
    static void SetUpTestSuite() {
        const std::string build = test::buildFolder();
        // The options only point into these strings, which must stay alive and unmoved until
        // JNI_CreateJavaVM returns. -Xcheck:jni makes the JVM check how the glue uses JNI.
        std::string texts[] = {"-Djava.class.path=" + build + "/tests/java-double.jar",
                               "-Dglue=" + build + "/bin/libplatform-android.so", "-Xcheck:jni", "-Xmx64m"};
        std::vector<JavaVMOption> options;
        for (auto& text : texts) options.push_back({text.data()});
        JavaVMInitArgs arguments{JNI_VERSION_1_6, static_cast<jint>(options.size()), options.data()};
        JavaVM* vm = nullptr;
        // The JNIEnv belongs to the thread that creates the JVM, so java() must be called from
        // that same thread. If creation fails, the assertion leaves before env is used.
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);
        java("load");
    }

    void SetUp() override { java("takeLog"); }

    // `order` must name a static method without parameters that returns a String. An exception
    // fails the test under that name, and ExceptionDescribe then prints and clears it, since few
    // JNI functions may be called while one is pending.
    static std::string java(const char* order) {
        const jclass calls = env->FindClass("jp/co/vastel/appli/android/wdn/Calls");
        const jobject text =
            env->CallStaticObjectMethod(calls, env->GetStaticMethodID(calls, order, "()Ljava/lang/String;"));
        EXPECT_FALSE(env->ExceptionCheck()) << order;
        env->ExceptionDescribe();
        return platform::jni::toNative(env, static_cast<jstring>(text));
    }

    static inline JNIEnv* env = nullptr;
    Host& host = Host::current();
};

TEST_F(AndroidHostTest, EveryOperationReachesItsJavaMethod) {
    const platform::ViewFrame frame{1, 2, 3, 4, 5, 6};
    // The rose takes four bytes in standard UTF-8, a form that JNI's modified UTF-8 does not have,
    // so it arrives whole only if the glue converts the text itself.
    host.dialogs().showDialog("題", "文🌹");
    host.dialogs().showRetryDialog("t", "m", "r");
    host.dialogs().showRetryAndCancelDialog("t", "m", "c", "r");
    // Java's int is signed, so the colour 0xFF123456 is logged as -15584170, and 0xFFFFFFFF below
    // as -1. Right alignment is logged as 2.
    host.textFields().show(-7, {"p", frame, 16, 0xFF123456, platform::TextFields::Alignment::Right, true});
    host.textFields().setText(-7, "x");
    host.textFields().setHidden(7, true);
    host.textFields().setFontColor(7, 0xFFFFFFFF);
    host.textFields().setWrapEnabled(7, false);
    host.textFields().setTextInputIsEnable(7, true);
    host.textFields().hideAll(true);
    host.textFields().remove(7);
    host.webViews().show(-8, "u", frame, true);
    host.webViews().hide(-8, false);
    EXPECT_TRUE(host.video().play("v.mp4"));
    host.analytics().sendGoogleAnalytics("c", "a", "l", 9);
    host.analytics().sendIntervalGoogleAnalytics("c", 9, "n", "l");
    host.analytics().sendFinishTutorial();
    host.copyToClipboard("");
    host.openSystemBrowser("b");
    host.sendMail("m");
    EXPECT_TRUE(host.openURL("u", "f"));
    host.showAppListView();
    host.showPushAgreementDialog();
    host.vibrate(450);

    // The order of the arguments is Java's, not the host's: the text field's id follows its text,
    // and the last two numbers of the frame come at the end. The empty clipboard text leaves only
    // the space after the name.
    EXPECT_EQ(java("takeLog"),
              "showDialog 題 文🌹\nshowRetryDialog t m r\nshowRetryAndCancelDialog t m c r\n"
              "openEditText p -7 16 1 2 3 4 -15584170 2 true 5 6\nsetEditText -7 x\nsetTextInputHidden 7 true\n"
              "setFontColor 7 -1\nsetWrapEnabled 7 false\nsetTextInputIsEnable 7 true\nhideAllEditText true\n"
              "removeEditText 7\nopenWebview u 1 2 3 4 5 6 -8 true\nremoveWebView -8 false\n"
              "startVideoPlayerActivity v.mp4\nsendGoogleAnalytics c a l 9\nsendIntervalGoogleAnalytics c 9 n l\n"
              "sendFinishTutorial\ncopyToClipboard \nopenSystemBrowser b\nsendMail m\nopenURL u f\nshowAppListView\n"
              "showPushAgreementDialog\nvibrate 450\n");
}

TEST_F(AndroidHostTest, ResultsComeBackIntact) {
    // Joining the four texts checks them with one comparison, and the device's name brings
    // characters beyond ASCII.
    EXPECT_EQ(host.getUUID() + host.getAppVersion() + host.getDeviceName() + host.getCachePath(),
              "uuid2.1.0端末/cache");
    EXPECT_EQ(host.getOSVersion(), 33);
    EXPECT_EQ(host.getLength("薔薇🌹"), 25) << "four UTF-16 units";
    EXPECT_TRUE(host.isAppInstalled("present"));
    EXPECT_FALSE(host.isAppInstalled("absent"));
    EXPECT_EQ(host.textFields().getText(1), "薔薇🌹");
    EXPECT_EQ(host.textFields().getText(2), "a\uFFFDb");
    EXPECT_EQ(host.textFields().getText(3), "");
}

TEST_F(AndroidHostTest, ExceptionsAndMissingPartsGiveEmptyResults) {
    EXPECT_EQ(host.getLength(""), 0);
    // A method that Java lacks must make the call return false, with no exception left to disturb
    // the calls that follow.
    EXPECT_FALSE(platform::jni::utility("noSuchMethod", "()V").call());
    // The activity is taken away for one call and then put back; without the second toggle the
    // later tests would run without it. The UUID at the end shows that the glue still works after
    // the failures.
    java("toggleActivity");
    EXPECT_FALSE(host.video().play("v.mp4"));
    java("toggleActivity");
    EXPECT_EQ(host.getUUID(), "uuid");
}

TEST_F(AndroidHostTest, LeavesNoLocalReferenceBehind) {
    // Local references made outside a call from Java are not freed by a return to it, so the glue
    // must free each itself. Two calls in 100 rounds account for the pattern's total, which starts
    // with 2 and has three characters.
    for (int i = 0; i < 100; ++i) {
        host.copyToClipboard("text");
        host.textFields().getText(1);
    }
    EXPECT_THAT(java("countLeaks"), testing::MatchesRegex("0 of 2.."));
}

TEST_F(AndroidHostTest, EveryEntryReachesTheGame) {
    EXPECT_EQ(java("callEveryEntry"), "false") << "nothing listens yet";

    // The listener is made only after the first round, which needs none to be there. Being strict
    // and in sequence, it fails on an entry that is missing, repeated, unexpected or out of order.
    testing::StrictMock<test::MockHostListener> game;
    testing::InSequence inOrder;
    EXPECT_CALL(game, startGameMain);
    EXPECT_CALL(game, hideLoadingLayer);
    EXPECT_CALL(game, videoFinished("success"));
    EXPECT_CALL(game, onDialogButton(1));
    EXPECT_CALL(game, shouldStartLoadURL("application://?text=薔薇🌹"));
    EXPECT_CALL(game, didFailLoadWithError);
    EXPECT_CALL(game, didFinishLoad);
    EXPECT_CALL(game, playBgm(101));
    EXPECT_CALL(game, playEffect(312));
    EXPECT_CALL(game, createKey(3)).WillOnce(Return("abc"));
    EXPECT_CALL(game, encodeId("id", "iv")).WillOnce(Return("鍵🔑"));
    EXPECT_CALL(game, getWebTivolUrl).WillOnce(Return("site"));
    // The texts for createKey and getWebTivolUrl come back joined, with "true" between them; the
    // text given to encodeId does not appear itself.
    EXPECT_EQ(java("callEveryEntry"), "abctruesite");
}

}  // namespace
