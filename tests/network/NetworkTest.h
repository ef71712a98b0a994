#pragma once

#include <gmock/gmock.h>
#include <openssl/evp.h>

#include "BuildSettings.h"
#include "UtilClasses/DBHelper.h"
#include "UtilClasses/Network/ServerAddresses.h"
#include "UtilClasses/Platform/HostEntries.h"
#include "UtilClasses/Resources/ResourceDBHelper.h"
#include "engine/base/Json.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LocalWebServer.h"
#include "tests/support/RecordingHost.h"

/// The engine with a recording host, empty databases, and a real HTTP server in place of every address of the game.
class NetworkTest : public EngineTest {
protected:
    static constexpr int kServerTime = 1'800'000'000;
    static constexpr int kCancel = 0, kRetry = 1, kOnlyButton = 0;

    NetworkTest() {
        HostEntries::install({});
        ServerAddresses::moveTo(server.url());
        ResourceDBHelper::createTable();
        DBHelper::executeSQL(kApiDatabase, "create table RequestInfo (action text, timestamp integer)", {});
    }
    ~NetworkTest() override {
        EXPECT_FALSE(host.dialog) << "a dialog is left open";
        DBHelper::deleteDatabase(kApiDatabase);
        DBHelper::deleteDatabase(ResourceDBHelper::kDatabaseName);
        ServerAddresses::moveTo("");
    }

    /// Lets a chain of transfers run to its end.
    void settle() { stepFrames(30); }

    /// A good answer of the game server, with `changes` to its header.
    static std::string answer(const VariantMap& changes = {}) {
        VariantMap header{{"status", 200}, {"token", "T1"}, {"timestamp", kServerTime}, {"resource_hash", ""}};
        for (const auto& [key, value] : changes) header[key] = value;
        const VariantList elements{VariantMap{{"action", "badge"}}, "noise", VariantMap{{"action", "status"}}};
        return engine::writeJson(VariantMap{{"header", header}, {"response", elements}});
    }

    /// As the resource server does to the version file.
    static std::string encipher(const std::string& text) {
        const auto bytes = [](const char* data) { return reinterpret_cast<const unsigned char*>(data); };
        std::vector<unsigned char> cipher(text.size() + EVP_MAX_BLOCK_LENGTH);
        int length = 0, rest = 0;
        auto* context = EVP_CIPHER_CTX_new();
        EVP_EncryptInit(context, EVP_aes_128_cbc(), bytes(settings::kResourceKey), bytes(settings::kResourceIv));
        EVP_EncryptUpdate(context, cipher.data(), &length, bytes(text.data()), text.size());
        EVP_EncryptFinal(context, cipher.data() + length, &rest);
        EVP_CIPHER_CTX_free(context);
        return {cipher.begin(), cipher.begin() + length + rest};
    }

    test::LocalWebServer server;
    test::RecordingHost host;

private:
    static constexpr char kApiDatabase[] = "RevudaVezoruApi.db";
};
