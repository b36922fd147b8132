// The runner's dump is valid JSON whatever the game stored or the network
// did, and tells a request that failed after its status line from a success.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/net/net_log.h"
#include "platform/store/key_value_store.h"
#include "tools/tovika/dump.h"

namespace {

class DumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ProcessState::restart();
        eng::setLogEcho(eng::LogEcho::Silent);
        std::string pattern = (std::filesystem::temp_directory_path() / "tovika-dump-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        eng::KeyValueStore::shared().setFilePath(folder_ + "/UserDefault.store");
    }
    void TearDown() override {
        eng::KeyValueStore::shared().setFilePath("");
        eng::ProcessState::restart();
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    static rapidjson::Document parsedDump() {
        const eng::StatusOr<std::string> dump = tovika::buildDump({}, tovika::FrameWork::Update);
        EXPECT_TRUE(dump.ok()) << dump.status().message();
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseValidateEncodingFlag>(dump.ok() ? dump.value().c_str() : "");
        EXPECT_FALSE(doc.HasParseError()) << "offset " << doc.GetErrorOffset();
        return doc;
    }

private:
    std::string folder_;
};

TEST_F(DumpTest, NumbersThatAreNotFiniteAreNullAndTextIsMadeUtf8) {
    auto& store = eng::KeyValueStore::shared();
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("inf", std::numeric_limits<float>::infinity());
    store.setFloat("half", 0.5f);
    store.setString("cut\xe2\x82", "bad \xff byte");
    eng::logWarning("test", "a line with \xc0\xaf an overlong slash");

    const rapidjson::Document dump = parsedDump();
    ASSERT_TRUE(dump.IsObject());
    const auto& stored = dump["store"];
    EXPECT_TRUE(stored["nan"].IsNull());
    EXPECT_TRUE(stored["inf"].IsNull());
    EXPECT_EQ(stored["half"].GetDouble(), 0.5);
    ASSERT_TRUE(stored.HasMember("cut\xef\xbf\xbd\xef\xbf\xbd"));
    EXPECT_STREQ(stored["cut\xef\xbf\xbd\xef\xbf\xbd"].GetString(), "bad \xef\xbf\xbd byte");
    bool found = false;
    for (const auto& line : dump["log"].GetArray()) {
        found = found || std::string(line["text"].GetString()) ==
                             "a line with \xef\xbf\xbd an overlong slash";  // one form, one mark
    }
    EXPECT_TRUE(found);
}

TEST_F(DumpTest, EachRequestSaysHowItEnded) {
    struct Case {
        eng::NetError outcome;
        long status;
        const char* shown;
    };
    const Case cases[] = {
        {eng::NetError::Success, 200, "ok"},
        {eng::NetError::TooLarge, 200, "body over the size cap"},
        {eng::NetError::Incomplete, 200, "incomplete transfer"},
        {eng::NetError::BadStatus, 503, "status not 2xx"},
    };
    for (const Case& c : cases) {
        const uint64_t id = eng::NetLog::recordStart(eng::NetEntryKind::Request, "https://127.0.0.1/" + std::string(c.shown));
        eng::NetLog::recordEnd(id, c.outcome, c.status);
    }
    eng::NetLog::recordStart(eng::NetEntryKind::Request, "https://127.0.0.1/waiting");

    const rapidjson::Document dump = parsedDump();
    const auto& requests = dump["requests"];
    ASSERT_EQ(requests.Size(), std::size(cases) + 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].shown);
        EXPECT_EQ(requests[static_cast<rapidjson::SizeType>(i)]["status"].GetInt(), cases[i].status);
        EXPECT_STREQ(requests[static_cast<rapidjson::SizeType>(i)]["outcome"].GetString(), cases[i].shown);
    }
    EXPECT_STREQ(requests[static_cast<rapidjson::SizeType>(std::size(cases))]["outcome"].GetString(), "under way");
}

}  // namespace
