#include "UtilClasses/CommonUtility.h"

namespace {

constexpr char kKey[] = "0123456789abcdef";
constexpr char kIv[] = "fedcba9876543210";

engine::Bytes bytes(const std::string& hex) {
    engine::Bytes result;
    for (std::size_t i = 0; i < hex.size(); i += 2) result.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return result;
}

std::string text(const engine::Bytes& data) {
    return {data.begin(), data.end()};
}

// NIST SP 800-38A, F.2.2. Its plain text has no valid padding, so all of it comes back.
TEST(Cipher, DecryptsTheStandardsVectors) {
    EXPECT_EQ(CommonUtility::decryptByAES(text(bytes("2b7e151628aed2a6abf7158809cf4f3c")),
                                          text(bytes("000102030405060708090a0b0c0d0e0f")),
                                          bytes("7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2")),
              bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"));
}

// The expected values come from `openssl enc -aes-128-cbc`.
TEST(Cipher, AgreesWithTheCommandLineTool) {
    EXPECT_EQ(CommonUtility::encryptToBase64ByAES(kKey, kIv, ""), "PEks7dlUzDg/PT7pPnKEhA==");
    EXPECT_EQ(CommonUtility::encryptToBase64ByAES(kKey, kIv, "sixteen letters!"),
              "8ojmvtf9vrvTSzS9FJyb2HCMChK3HYWGQXSTz1Q/F2U=");
    EXPECT_EQ(CommonUtility::encryptToBase64ByAES(kKey, "short", "id"), "OGe7vniRxK7LJ+//GsUTVA==");
    EXPECT_EQ(text(CommonUtility::decryptByAES(kKey, kIv, bytes("7628dd2bb8a465b8ab786ba58b3be99a"))),
              "ends like pad:\x01");
    EXPECT_TRUE(CommonUtility::decryptByAES(kKey, kIv, bytes("0011")).empty());
}

// A page's script asks for these keys with a length of its choosing.
TEST(Cipher, MakesRandomKeysOfTheLengthAskedFor) {
    const std::string key = CommonUtility::getRandomString(16);
    EXPECT_EQ(key.size(), 16u);
    EXPECT_EQ(key.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"),
              std::string::npos);
    EXPECT_NE(CommonUtility::getRandomString(16), key);
    for (const int length : {0, -1, -100}) EXPECT_EQ(CommonUtility::getRandomString(length), "") << length;
}

}  // namespace
