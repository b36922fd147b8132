#pragma once
// A scratch folder per test for the runner's scripts, shots and dumps.

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "dump_queries.h"
#include "runner_process.h"

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "runner-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    void write(const std::string& name, const std::string& text) const { std::ofstream(path(name)) << text; }

    // Runs a script given on standard input with the given options.
    RunResult runScript(const std::string& script, std::vector<std::string> options = {}) const {
        std::vector<std::string> args{"run", "--script", "-", "--frame", "1366x768", "--data", path("data")};
        args.insert(args.end(), options.begin(), options.end());
        return runTovika(args, folder, script);
    }

    // Runs the script, which dumps `dumpFile`, and aims a `tap` line at the
    // first node there showing `picture`; empty, with a failure, when the run
    // fails or no node shows it.
    std::string tapAfterRun(const std::string& script, const std::string& dumpFile, const std::string& picture) const {
        const RunResult run = runScript(script);
        EXPECT_EQ(run.status, 0) << run.err;
        if (run.status != 0) return {};
        const std::string tap = dump::tapOn(readJson(dumpFile), picture);
        EXPECT_FALSE(tap.empty()) << "no node of " << dumpFile << " shows " << picture;
        return tap;
    }

    // Every visible picture of the dumped tree whose centre lies in the window is drawn in the screenshot.
    void expectDrawn(const rapidjson::Document& tree, const std::string& shotFile) const {
        const dump::Picture shot = dump::readPng(path(shotFile));
        ASSERT_FALSE(shot.rgba.empty()) << shotFile;
        EXPECT_EQ(dump::picturesNotDrawn(tree, shot), std::vector<std::string>{}) << shotFile;
    }

    rapidjson::Document readJson(const std::string& name) const {
        std::ifstream in(path(name));
        std::stringstream s;
        s << in.rdbuf();
        rapidjson::Document doc;
        doc.Parse(s.str().c_str());
        EXPECT_FALSE(doc.HasParseError()) << name << " is not JSON";
        return doc;
    }

    std::string folder;
};
