#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "EngineFixture.h"
#include "engine/BitmapFont.h"
#include "engine/FileUtils.h"
#include "engine/ResourceRegistry.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/audio/AudioEngine.h"

// An engine fixture whose resource root is a fresh temporary folder, with every media cache,
// the registry and the audio engine emptied, and the log captured. Tests write their files
// into the folder with the helpers below.
class MediaFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = std::filesystem::temp_directory_path() /
               ("varnholt_media_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        clearMedia();
        eng::FileUtils::getInstance().setResourceRoot(root.string());
        log = &backend.captureLog();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::filesystem::remove_all(root);
    }
    static void clearMedia() {
        eng::SpriteFrameCache::getInstance().removeAllSpriteFrames();
        eng::TextureCache::getInstance().removeAllTextures();
        eng::BitmapFont::clearCache();
        eng::ResourceRegistry::getInstance().reset();
        eng::AudioEngine::getInstance()->reset();
    }

    void writeFile(const std::string& name, const std::string& bytes) {
        const std::filesystem::path path = root / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }
    // The signature and header chunk of a PNG (all the engine reads), then an end chunk.
    void writePng(const std::string& name, uint32_t width, uint32_t height) {
        std::string b("\x89PNG\r\n\x1a\n", 8);
        b += std::string("\0\0\0\x0d", 4) + "IHDR" + be32(width) + be32(height) + std::string("\x08\x06\0\0\0", 5);
        b += std::string(4, '\0');                                   // CRC, unchecked
        b += std::string(4, '\0') + "IEND" + std::string(4, '\0');  // end chunk
        writeFile(name, b);
    }
    // Start of image, an APP0 segment, then a start-of-frame segment of the given kind.
    void writeJpeg(const std::string& name, uint32_t width, uint32_t height, unsigned char sof = 0xC0) {
        std::string b("\xFF\xD8", 2);
        b += std::string("\xFF\xE0\0\x10", 4) + "JFIF" + std::string(10, '\0');
        b += std::string("\xFF", 1) + static_cast<char>(sof) + std::string("\0\x11\x08", 3) + be16(height) + be16(width);
        b += std::string(12, '\0');
        b += std::string("\xFF\xD9", 2);
        writeFile(name, b);
    }

    static std::string be32(uint32_t v) {
        return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
    }
    static std::string be16(uint32_t v) { return {static_cast<char>(v >> 8), static_cast<char>(v)}; }

    // Lines of the log holding the fragment.
    std::size_t logLines(const std::string& fragment) const {
        std::size_t n = 0;
        for (const std::string& line : log->lines()) n += line.find(fragment) != std::string::npos;
        return n;
    }

    std::filesystem::path root;
    eng::LogCapture* log = nullptr;
};
