// What the GoogleTest programs of the worker share: reading a whole file, the
// sorted entries of a directory, and a scratch directory for each test, with
// or without the result directories.
#ifndef TESTHILFEN_H
#define TESTHILFEN_H

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

inline std::string lies(const std::string& name)
{
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The names in a directory, without "." and "..", sorted.
inline std::vector<std::string> eintraege(const std::string& verzeichnis)
{
    std::vector<std::string> namen;
    std::error_code fehler;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis, fehler))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Each test of a fixture derived from this one runs in a fresh scratch
// directory (`ort`), which is removed with its files afterwards.
class Arbeitsverzeichnis : public ::testing::Test {
protected:
    std::string alt, ort;
    void SetUp() override
    {
        alt = std::filesystem::current_path().string();
        char vorlage[] = "/tmp/schranken_test_XXXXXX";
        ASSERT_NE(mkdtemp(vorlage), nullptr);
        ort = vorlage;
        ASSERT_EQ(chdir(ort.c_str()), 0);
    }
    void TearDown() override
    {
        ASSERT_EQ(chdir(alt.c_str()), 0);
        std::filesystem::remove_all(ort);
    }
};

// The same, with the two result directories daten/ and daten.schnell/.
class MitErgebnisverzeichnissen : public Arbeitsverzeichnis {
protected:
    void SetUp() override
    {
        Arbeitsverzeichnis::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(mkdir("daten", 0777), 0);
        ASSERT_EQ(mkdir("daten.schnell", 0777), 0);
    }
};

#endif
