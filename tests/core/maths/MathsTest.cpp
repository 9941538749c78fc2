#include <set>

#include "core/collections/IEnumerableExtensions.h"
#include "core/maths/QuaternionExtensions.h"
#include "core/text/TextFormatter.h"
#include "support/TestWorld.h"

namespace minnow {
namespace {

TEST(TextFormatter, AmountsShortenAndDamageShowsTenfold) {
    const std::pair<int, std::string> amounts[] = {{999, "999"},      {1000, "1.0K"},
                                                   {1250, "1.3K"},    {12345, "12.3K"},
                                                   {1000000, "1.0M"}, {2147483647, "2147.5M"}};
    for (const auto& [amount, text] : amounts) {
        EXPECT_EQ(TextFormatter::ResourceCountIdleFormat(amount), text);
    }
    const std::pair<float, std::string> hits[] = {
        {1, "10"}, {1.3f, "11"}, {2.5f, "24"}, {0.5f, "4"}, {9.999f, "100"}};
    for (const auto& [damage, text] : hits) {
        EXPECT_EQ(TextFormatter::GetDamageString(damage), text);
    }
}

TEST(Extensions, EquallyDistantPointsKeepTheirOrder) {
    TestWorld world;
    world.LoadScene("far: {position: [5, 0, 0]}\nleft: {position: [-1, 0, 0]}\nright: {position: [1, 0, 0]}");
    const std::vector<Ref<Transform>> all = Scenes::current().roots();
    Transform& origin = Object::Create("origin").transform();
    EXPECT_EQ(OrderByDistance(all, {}), (std::vector{all[1], all[2], all[0]}));
    EXPECT_EQ(OrderByDistanceDescending(all, {}), all);
    EXPECT_EQ(GetNearestPoint(origin, all), all[1]);
    EXPECT_EQ(GetNearestPoint(origin, {}), &origin);
}

TEST(Extensions, RandomDrawsReachBothEnds) {
    TestWorld world;
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) {
        drawn.insert({RandomOf(Vector2Int(3, 1)), RandomOf(std::vector{7, 8})});
    }
    EXPECT_EQ(drawn, (std::set{1, 2, 3, 7, 8}));
    EXPECT_EQ(RandomOf(std::vector<int>()), 0);
}

TEST(Extensions, APointOnACircleLiesAtHeightZero) {
    EXPECT_EQ(GetPointOnCircle({1, 9, 5}, {1, 4, 1}, 2), Vector3(1, 0, 3));
    EXPECT_EQ(GetPointOnCircle({1, 9, 1}, {1, 4, 1}, 2), Vector3(1, 0, 1));
}

TEST(Extensions, LookAtTurnsForwardOntoAnyDirection) {
    for (const Vector3& direction : {kForward, -kForward, kRight, Normalized(Vector3(1, 2, -3))}) {
        const Quaternion turn = QuaternionExtensions::LookAt(kUp, kUp + direction * 3.0f);
        EXPECT_LT(SqrDistance(turn * kForward, direction), 1e-8f);
    }
}

}  // namespace
}  // namespace minnow
