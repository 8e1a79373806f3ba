#pragma once

#include <QDir>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace testsupport {

// The file names of a fuzzer's seed folder, in name order.
inline std::vector<std::string> fuzzSeeds(const char* folder)
{
    std::vector<std::string> out;
    for (const QString& name : QDir(QString::fromUtf8(folder)).entryList(QDir::Files, QDir::Name))
        out.push_back(name.toStdString());
    return out;
}

// A test name made of a seed's file name.
inline std::string seedTestName(const testing::TestParamInfo<std::string>& info)
{
    std::string name;
    for (char c : info.param)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

} // namespace testsupport
