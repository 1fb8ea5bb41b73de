/*
 * Renders the whole gallery into a temporary folder and reads the PNG files back, then checks that
 * an output folder which cannot be created gives -1 and a log entry.
 */
#include <filesystem>
#include <fstream>

#include "RenderFixture.h"
#include "engine/core/Log.h"
#include "engine/render/Gallery.h"
#include "support/Picture.h"
#include "support/TempFolder.h"

using namespace Engine;

class GalleryTest : public RenderFixture {};

TEST_F(GalleryTest, WritesAPictureOfEveryKindAndOfEachPostEffect) {
  const TempFolder temp("gallery");
  const std::filesystem::path dir = temp / "pictures";
  AddGalleryPage("extra_page", [](RenderPipeline& p, CameraProjection&) {
    p.Batch().DrawSprite(Sprite::Circle(), glm::mat4(1.0f), SpriteStyle{});
  });
  const int written = RenderGallery(dir.string(), &Device());
  ASSERT_GT(written, 0);
  for (const char* name : {"shapes", "shape_star", "lines", "particles", "particles_burst", "post_none", "post_bloom",
                           "post_lens_distortion", "post_inversion", "post_bloom_lens_distortion",
                           "post_bloom_negative", "extra_page"}) {
    const std::filesystem::path file = dir / (std::string(name) + ".png");
    const Picture picture = Picture::Read(file);
    ASSERT_EQ(picture.error, "") << file;
    // More than a thousandth of the picture must differ from its background, so a page that
    // renders nothing fails even though its file exists.
    EXPECT_GT(picture.ShareApartFromTheBackground(), 0.001) << file << " is blank";
  }
  // The folder is new, so its entries are exactly what this run wrote; two pages sharing a file
  // name would make the count differ.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), written);
}

TEST_F(GalleryTest, AFolderThatCannotBeMadeIsAnErrorNamingIt) {
  const TempFolder temp("gallery");
  const std::filesystem::path file = temp / "vorlaine_gallery_blocker";
  // The temporary stream closes at the end of this statement, so the file is on disk before a
  // folder is requested beneath it.
  std::ofstream(file) << "a file, not a folder";
  Log::Capture log;
  EXPECT_EQ(RenderGallery((file / "inside").string(), &Device()), -1);
  EXPECT_TRUE(log.Contains(file.string()));
}
