#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Gallery.h"

using namespace Engine;

class GalleryTest : public RenderFixture {};

TEST_F(GalleryTest, WritesAPictureOfEveryKindAndOfEachPostEffect) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / "vorlaine_gallery_test";
  std::filesystem::remove_all(dir);
  AddGalleryPage("extra_page", [](RenderPipeline& p, CameraProjection&) {
    p.Batch().DrawSprite(Sprite::Circle(), glm::mat4(1.0f), SpriteStyle{});
  });
  const int written = RenderGallery(dir.string(), &Device());
  ASSERT_GT(written, 0);
  for (const char* name : {"shapes", "shape_star", "lines", "particles", "particles_burst", "post_none", "post_bloom",
                           "post_lens_distortion", "post_inversion", "post_bloom_lens_distortion",
                           "post_bloom_negative", "extra_page"}) {
    const std::filesystem::path file = dir / (std::string(name) + ".png");
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    in.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG") << file;
  }
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), written);
  std::filesystem::remove_all(dir);
}

TEST_F(GalleryTest, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
  const std::filesystem::path file = std::filesystem::temp_directory_path() / "vorlaine_gallery_blocker";
  std::ofstream(file) << "a file, not a folder";
  Log::Capture log;
  EXPECT_EQ(RenderGallery((file / "inside").string(), &Device()), -1);
  EXPECT_TRUE(log.Contains("vorlaine_gallery_blocker"));
  std::filesystem::remove(file);
}
