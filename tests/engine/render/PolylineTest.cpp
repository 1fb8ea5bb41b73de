/*
 * Builds line meshes on the CPU and checks their widths, colours, corners, closing and transform,
 * then draws one line and samples its pixels. Each point becomes two vertices, one on either side
 * of the line, so point i owns vertices 2i and 2i + 1, and the distance between them is the width
 * there.
 */
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Polyline.h"

using namespace Engine;

namespace {

struct Built {
  std::vector<SpriteVertex> vertices;
  std::vector<uint32_t> indices;
  float WidthAt(int point) const {
    return glm::length(glm::vec2(vertices[point * 2].position - vertices[point * 2 + 1].position));
  }
};

// Polyline::Build writes through raw pointers, so both buffers must first be sized with the same
// point count and loop flag.
Built Build(const std::vector<glm::vec3>& points, const LineStyle& style, const glm::mat4& m = glm::mat4(1.0f)) {
  const int n = static_cast<int>(points.size());
  Built b;
  b.vertices.resize(Polyline::VertexCount(n, style.loop));
  b.indices.resize(Polyline::IndexCount(n, style.loop));
  Polyline::Build(points, style, m, b.vertices.data(), b.indices.data());
  return b;
}

}  // namespace

TEST(PolylineTest, WidthRunsFromStartToEndAlongTheLength) {
  LineStyle style;
  style.startWidth = 0.2f;
  style.endWidth = 1.0f;
  // Uneven spacing: the middle point is a quarter of the way along.
  const Built b = Build({{0, 0, 0}, {1, 0, 0}, {4, 0, 0}}, style);
  EXPECT_NEAR(b.WidthAt(0), 0.2f, 1e-5f);
  // A quarter of the way from 0.2 to 1.0 is 0.4; going by point number instead of length would
  // give 0.6.
  EXPECT_NEAR(b.WidthAt(1), 0.4f, 1e-5f);
  EXPECT_NEAR(b.WidthAt(2), 1.0f, 1e-5f);
}

TEST(PolylineTest, ColourFollowsTheGradientAlongTheLength) {
  const GradientColorKey colors[] = {{Color::red, 0}, {Color::blue, 1}};
  const GradientAlphaKey alphas[] = {{1, 0}, {0, 1}};
  const Gradient gradient(colors, alphas);
  LineStyle style;
  // The style holds a pointer, so the gradient must outlive the build.
  style.gradient = &gradient;
  const Built b = Build({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, style);
  EXPECT_EQ(b.vertices[0].color, glm::vec4(1, 0, 0, 1));
  // Vertex 2 belongs to the middle point, halfway along: half red, half blue, half opaque.
  EXPECT_EQ(b.vertices[2].color, glm::vec4(0.5f, 0, 0.5f, 0.5f));
  EXPECT_EQ(b.vertices[5].color, glm::vec4(0, 0, 1, 0));
}

TEST(PolylineTest, SharpTurnsAreMitredWithinALimit) {
  LineStyle style;
  style.startWidth = style.endWidth = 1.0f;
  // A right angle: the corner's mitre is sqrt(2) times the width.
  const Built square = Build({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}, style);
  EXPECT_NEAR(square.WidthAt(1), std::sqrt(2.0f), 1e-4f);
  // Nearly doubling back would spike far out: the mitre is capped at twice the width.
  const Built hairpin = Build({{0, 0, 0}, {2, 0, 0}, {0, 0.05f, 0}}, style);
  // Unlimited, this corner would be about 80 times the width.
  EXPECT_LE(hairpin.WidthAt(1), 2.0f + 1e-4f);
  // Repeated points do not make the line vanish or blow up.
  const Built repeated = Build({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, style);
  // A zero-length segment has no direction, and normalising it would give NaN, which this
  // comparison rejects.
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(repeated.WidthAt(i), 1.0f, 1e-4f);
}

TEST(PolylineTest, LoopJoinsTheLastPointBackToTheFirst) {
  LineStyle style;
  style.loop = true;
  const Built b = Build({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, style);
  // The first point is repeated at the end: 5 pairs make 10 vertices, and 4 segments of two
  // triangles make 24 indices.
  EXPECT_EQ(b.vertices.size(), 10u);
  EXPECT_EQ(b.indices.size(), 24u);
  EXPECT_EQ(b.vertices[0].position, b.vertices[8].position);
  EXPECT_EQ(b.vertices[1].position, b.vertices[9].position);
  // Fewer than two points draw nothing; two points never loop.
  EXPECT_EQ(Polyline::VertexCount(1, false), 0);
  EXPECT_EQ(Polyline::VertexCount(2, true), 4);
}

TEST(PolylineTest, LocalPointsGoThroughTheTransform) {
  LineStyle style;
  const Built b = Build({{0, 0, 0}, {1, 0, 0}}, style, glm::translate(glm::mat4(1.0f), glm::vec3(5, 3, 0)));
  EXPECT_NEAR(b.vertices[2].position.x, 6.0f, 1e-5f);
  // The two vertices lie equally far above and below y = 3, so their sum is 6 whatever the width.
  EXPECT_NEAR(b.vertices[2].position.y + b.vertices[3].position.y, 6.0f, 1e-5f);
}

class PolylineRenderTest : public RenderFixture {};

TEST_F(PolylineRenderTest, DrawnLineCoversItsWidthOnly) {
  Render([&](Renderer2D& r) {
    const glm::vec3 points[] = {{-3, 0, 0}, {3, 0, 0}};
    LineStyle style;
    style.startWidth = style.endWidth = 0.5f;
    style.startColor = style.endColor = Color::green;
    Polyline::Draw(r, points, style);
  });
  EXPECT_TRUE(IsColor(At(0, 0), 0, 255, 0));
  // The line reaches 0.25 to each side of its centre, so 0.15 is inside and 0.4 outside.
  EXPECT_TRUE(IsColor(At(2, 0.15f), 0, 255, 0));
  EXPECT_TRUE(IsColor(At(0, 0.4f), 0, 0, 0, 0));
  EXPECT_TRUE(IsColor(At(3.5f, 0), 0, 0, 0, 0));
}
