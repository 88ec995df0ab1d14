/*
 * Checks that a written image starts like a PNG and that bad sizes are refused without leaving a
 * file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/render/ImageWrite.h"

namespace Engine {
namespace {

TEST(WritePng, WritesAPngAndRefusesTooFewPixels) {
    auto file = std::filesystem::temp_directory_path() / "marchlines_writepng_test.png";
    std::vector<uint8_t> rgba(4 * 3 * 4, 200);
    ASSERT_TRUE(WritePng(file, 4, 3, rgba, true));
    std::ifstream in(file, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    std::filesystem::remove(file);

    // The buffer holds 4 x 3 pixels of four bytes, 48 in all; 4 x 4 would need 64.
    EXPECT_FALSE(WritePng(file, 4, 4, rgba, false));
    EXPECT_FALSE(WritePng(file, 0, 3, rgba, false));
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace Engine
