// The runner's dump is valid JSON whatever the game stored or the network
// did, and tells a request that failed after its status line from a success.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/scene/director.h"
#include "platform/scene/scene.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/net/net_log.h"
#include "platform/store/key_value_store.h"
#include "tools/tovika/dump.h"

namespace {

// Gives each test a key-value store in a temporary folder of its own and restarts the process-wide
// state before and after, so that stored values, log lines and requests of one test do not turn up
// in the dump of another.
class DumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::ProcessState::restart();
        eng::setLogEcho(eng::LogEcho::Silent);
        // mkdtemp writes the chosen name over the six X's in place, which is why the pattern is a
        // string that can be changed and is copied to folder_ only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "tovika-dump-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
        eng::KeyValueStore::shared().setFilePath(folder_ + "/UserDefault.store");
    }
    void TearDown() override {
        // The store is pointed away from the folder before the folder is deleted.
        eng::KeyValueStore::shared().setFilePath("");
        eng::ProcessState::restart();
        // With an error code remove_all reports a failed removal there instead of throwing out of
        // the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    // Builds the dump and parses it as a reader would. The checks are EXPECT, because ASSERT
    // cannot be used in a function that returns a value; a failed build is parsed as empty text
    // and so reports a parse error too.
    static rapidjson::Document parsedDump() {
        const eng::StatusOr<std::string> dump = tovika::buildDump({}, tovika::FrameWork::Update);
        EXPECT_TRUE(dump.ok()) << dump.status().message();
        rapidjson::Document doc;
        // RapidJSON does not check the encoding of strings by default; without this flag broken
        // UTF-8 in the dump would pass unnoticed.
        doc.Parse<rapidjson::kParseValidateEncodingFlag>(dump.ok() ? dump.value().c_str() : "");
        EXPECT_FALSE(doc.HasParseError()) << "offset " << doc.GetErrorOffset();
        return doc;
    }

private:
    std::string folder_;
};

TEST_F(DumpTest, NumbersThatAreNotFiniteAreNullAndTextIsMadeUtf8) {
    auto& store = eng::KeyValueStore::shared();
    // JSON has no way to write NaN or infinity as a number, so these two must come out as null.
    // The finite 0.5 is exact in binary and can be compared for equality.
    store.setFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.setFloat("inf", std::numeric_limits<float>::infinity());
    store.setFloat("half", 0.5f);
    // The key ends in the first two bytes of a three-byte character, and the value holds a byte
    // that never occurs in UTF-8. Each of these three bytes is expected back as its own
    // replacement mark, ef bf bd.
    store.setString("cut\xe2\x82", "bad \xff byte");
    eng::logWarning("test", "a line with \xc0\xaf an overlong slash");

    const rapidjson::Document dump = parsedDump();
    ASSERT_TRUE(dump.IsObject());
    const auto& stored = dump["store"];
    EXPECT_TRUE(stored["nan"].IsNull());
    EXPECT_TRUE(stored["inf"].IsNull());
    EXPECT_EQ(stored["half"].GetDouble(), 0.5);
    // Asked first, since looking up a missing member with [] is an assertion failure in RapidJSON,
    // not a test failure.
    ASSERT_TRUE(stored.HasMember("cut\xef\xbf\xbd\xef\xbf\xbd"));
    EXPECT_STREQ(stored["cut\xef\xbf\xbd\xef\xbf\xbd"].GetString(), "bad \xef\xbf\xbd byte");
    bool found = false;
    // The log may hold other lines as well, so the text is searched for and not expected at a
    // fixed place.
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
    // Three rows share status 200 and differ only in how the transfer ended, so the status alone
    // cannot produce the expected texts.
    const Case cases[] = {
        {eng::NetError::Success, 200, "ok"},
        {eng::NetError::TooLarge, 200, "body over the size cap"},
        {eng::NetError::Incomplete, 200, "incomplete transfer"},
        {eng::NetError::BadStatus, 503, "status not 2xx"},
    };
    for (const Case& c : cases) {
        // The id returned at the start links the end to its entry. The entries are written
        // straight into the log, and the text in the address tells them apart.
        const uint64_t id = eng::NetLog::recordStart(eng::NetEntryKind::Request, "https://127.0.0.1/" + std::string(c.shown));
        eng::NetLog::recordEnd(id, c.outcome, c.status);
    }
    // Started and never ended, so it must be shown as a fifth entry without a final outcome.
    eng::NetLog::recordStart(eng::NetEntryKind::Request, "https://127.0.0.1/waiting");

    const rapidjson::Document dump = parsedDump();
    const auto& requests = dump["requests"];
    ASSERT_EQ(requests.Size(), std::size(cases) + 1);
    // The dump is expected to keep the order in which the requests were started, so row i is entry
    // i.
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].shown);
        EXPECT_EQ(requests[static_cast<rapidjson::SizeType>(i)]["status"].GetInt(), cases[i].status);
        EXPECT_STREQ(requests[static_cast<rapidjson::SizeType>(i)]["outcome"].GetString(), cases[i].shown);
    }
    EXPECT_STREQ(requests[static_cast<rapidjson::SizeType>(std::size(cases))]["outcome"].GetString(), "under way");
}

// Finds the first node of a type, depth first.
const rapidjson::Value* findNode(const rapidjson::Value& node, const char* type) {
    // The node itself is tested before its children. The result points into the parsed document,
    // which must outlive it; null means that no node of the type was found.
    if (std::string(node["type"].GetString()) == type) return &node;
    for (const auto& child : node["children"].GetArray())
        if (const rapidjson::Value* found = findNode(child, type)) return found;
    return nullptr;
}

// A box is an array of x, y, width and height in that order.
eng::Rect rectOf(const rapidjson::Value& box) {
    return {box[0].GetFloat(), box[1].GetFloat(), box[2].GetFloat(), box[3].GetFloat()};
}

TEST_F(DumpTest, ASkeletonShowsTheBoxAroundItsPoseBesideItsHeaderBounds) {
    eng::FileUtils::setAssetRoot(TOVIKA_BUILT_ASSETS);
    auto& director = eng::Director::instance();
    auto view = eng::GLView::create("test", {1024, 768});
    // The design size equals the window size, so the scale is 1 and the boxes can be given as
    // plain numbers.
    view->setDesignResolutionSize(1024, 768, eng::ResolutionPolicy::FixedHeight);
    director.setOpenGLView(view);
    auto scene = eng::Scene::create();
    director.runWithScene(scene);
    auto skeleton = eng::SkeletonAnimation::createWithJsonFile("spine/Tomat.json", "spine/Tomat.atlas", 0.5f);
    skeleton->setPosition(300, 100);
    scene->addChild(skeleton);
    // One frame is run so that the scene is in place before the dump is made.
    director.mainLoop();

    // The setup pose fills the header bounds exactly.
    const rapidjson::Document still = parsedDump();
    const rapidjson::Value* node = findNode(still["nodes"], "Skeleton");
    ASSERT_NE(node, nullptr);
    // Both boxes are copied out as values, which lets the first serve as the reference after node
    // has moved on to the second document.
    const eng::Rect box = rectOf((*node)["box"]), posed = rectOf((*node)["posedBox"]);
    // The box is 190 wide around the position x 300, from 205 to 395, and starts at the position's
    // y of 100.
    EXPECT_EQ(box, eng::Rect(205, 100, 190, 190));
    // The posed box is computed from the pose in floating point, so it is compared with a small
    // tolerance.
    EXPECT_NEAR(posed.minX(), box.minX(), 1e-3);
    EXPECT_NEAR(posed.size.width, box.size.width, 1e-3);

    // Halfway through the idle sway the picture is turned and grown; the hit box stays.
    skeleton->setAnimation(0, "IdleTomat", true);
    for (int i = 0; i < 60; ++i) director.mainLoop();
    const rapidjson::Document swaying = parsedDump();
    node = findNode(swaying["nodes"], "Skeleton");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(rectOf((*node)["box"]), box);
    // The posed box has to be wider by more than 5 points, far beyond the rounding allowed above,
    // so only real movement satisfies it.
    EXPECT_GT(rectOf((*node)["posedBox"]).size.width, box.size.width + 5);
}

}  // namespace
