// The settings tests run in a fresh home folder with the zones started and the host reset.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "base/paths.h"
#include "base/zone.h"
#include "host/host.h"
#include "support/test_archive.h"

namespace zorv::test {

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::Reset();
        if (!zonememorystarted) Z_Init(50000, 1000000);
        std::snprintf(VelmarPath, sizeof(VelmarPath), "%s/", dir.Path("").c_str());
    }
    void TearDown() override { std::snprintf(VelmarPath, sizeof(VelmarPath), "./"); }

    std::string Read(const std::string& name) const {
        std::ifstream in(dir.Path(name), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void WriteText(const std::string& name, const std::string& text) const {
        dir.Write(name, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    bool Exists(const std::string& name) const {
        std::ifstream in(dir.Path(name));
        return in.good();
    }
    // Replaces the first line that starts with `key` (or drops it when `line` is empty).
    void EditLine(const std::string& name, const std::string& key, const std::string& line) {
        std::string text = Read(name);
        size_t at = text.find("\n" + key);
        ASSERT_NE(at, std::string::npos) << key;
        at++;
        const size_t end = text.find('\n', at);
        text.replace(at, end + 1 - at, line.empty() ? "" : line + "\n");
        WriteText(name, text);
    }

    TempDir dir;
};

}  // namespace zorv::test
