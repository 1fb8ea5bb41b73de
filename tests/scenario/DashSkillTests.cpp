// The skills a dash sets off, at their top level: the ring of bullets 0.1 s after it, the
// double-damage window, and the blast that knocks enemies out; none of them at level 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/SkillFixture.h"

namespace {

using Vorlaine::Shooter::EnemyBehaviour;

class DashSkillTest : public SkillFixture {
 protected:
  // A dash along +x from the middle of the arena: it ends 5 units on, at (5, 0).
  void DashRight() {
    HoldMovement({1, 0});
    StepFrames(1);
    ReleaseMovement();
    ship().GetTransform().SetPosition(glm::vec3(0));
    input().Dash();
  }
  static constexpr glm::vec3 DASH_END{5, 0, 0};
};

TEST_F(DashSkillTest, AtTheTopLevelADashFiresARingDoublesTheDamageAndKnocksOut) {
  SetAllSkills(5);
  StartQuietRunOf(0);
  // Inside the 3.5 blast radius of the dash's end, and outside it.
  EnemyBehaviour& near = Spawn(PoolType::ENEMY_DEFAULT, DASH_END + glm::vec3(0, 3, 0));
  EnemyBehaviour& far = Spawn(PoolType::ENEMY_DEFAULT, DASH_END + glm::vec3(0, -5.5f, 0));
  const int before = pool(PoolType::BULLET_DEFAULT).BusyCount();
  DashRight();
  StepFrames(1);
  EXPECT_TRUE(library().SuperShot) << "the window opens with the dash";
  EXPECT_EQ(pool(PoolType::BULLET_DEFAULT).BusyCount(), before) << "nothing before 0.1 s";
  EXPECT_EQ(near.m_Speed, near.m_DefaultSpeed);

  Step(0.1f);
  EXPECT_EQ(pool(PoolType::BULLET_DEFAULT).BusyCount(), before + 12) << "a ring of 12 bullets";
  for (auto* bullet : LiveBullets(PoolType::BULLET_DEFAULT)) {
    EXPECT_EQ(bullet->Damage(), 2) << "fired inside the window";
    // A few frames of flight at 20 units a second, from the end of the dash, not its start.
    EXPECT_LT(glm::length(bullet->GetTransform().Position() - DASH_END), 1.5f);
  }
  EXPECT_EQ(near.m_Speed, 0) << "knocked out by the blast";
  EXPECT_EQ(far.m_Speed, far.m_DefaultSpeed) << "out of the blast's reach";
  EXPECT_NE(scene.Find("DashExplosion"), nullptr) << "the blast is shown";
  Kill(far);  // before it reaches the ship: a hit would slow time down

  Step(1.8f);
  EXPECT_EQ(near.m_Speed, 0) << "still out, 1.9 s after the blast";
  Step(0.2f);
  EXPECT_EQ(near.m_Speed, near.m_DefaultSpeed) << "back 2 s after the blast";
  Kill(near);

  // Level 5 opens a 5 s window from the dash; 2.2 s have gone.
  Step(2.6f);
  EXPECT_TRUE(library().SuperShot);
  Step(0.3f);
  EXPECT_FALSE(library().SuperShot);
}

TEST_F(DashSkillTest, FourBulletsLeaveAlongTheFourAxes) {
  SetAllSkills(1);
  StartQuietRunOf(0);
  DashRight();
  Step(0.12f);
  std::vector<glm::vec2> directions;
  for (auto* bullet : LiveBullets(PoolType::BULLET_DEFAULT)) directions.push_back(glm::vec2(bullet->Direction()));
  ASSERT_EQ(directions.size(), 4u);
  const glm::vec2 expected[] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
  for (glm::vec2 e : expected)
    EXPECT_EQ(std::count_if(directions.begin(), directions.end(), [e](glm::vec2 d) { return glm::length(d - e) < 1e-5f; }), 1)
        << e.x << ", " << e.y;
}

TEST_F(DashSkillTest, AtLevelZeroADashIsOnlyADash) {
  SetAllSkills(0);
  StartQuietRunOf(0);
  EnemyBehaviour& near = Spawn(PoolType::ENEMY_DEFAULT, DASH_END + glm::vec3(0, 1, 0));
  DashRight();
  Step(0.3f);
  EXPECT_TRUE(LiveBullets(PoolType::BULLET_DEFAULT).empty());
  EXPECT_FALSE(library().SuperShot);
  EXPECT_EQ(near.m_Speed, near.m_DefaultSpeed);
  EXPECT_EQ(scene.Find("DashExplosion"), nullptr);
}

}  // namespace
