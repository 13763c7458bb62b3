/*
 * Checks the camera's mapping between world, viewport and screen, the culling built from its
 * matrices, and the choice and order of cameras. Tests make cameras through MakeCamera inside a
 * scene harness, with the screen size fixed because pixel positions depend on it. Viewport
 * coordinates run from 0 to 1 across the camera's own rect, with the distance in front of the
 * camera as z.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/ViewFrustum.h"

namespace {

using engine::Camera;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class CameraTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetSize(1280, 720); }

    Camera* MakeCamera(const Vector3& position, const Vector3& euler) {
        GameObject* object = GameObject::Create("Camera");
        object->GetTransform().SetPosition(position);
        object->GetTransform().SetEulerAngles(euler);
        return object->AddComponent<Camera>();
    }

    testsupport::SceneHarness harness_;
};

void ExpectVectorNear(const Vector3& actual, const Vector3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(CameraTest, ProjectsWithRightUpAndDepthTheWayTheWorldIsLaidOut) {
    Camera* camera = MakeCamera(Vector3::Zero(), Vector3::Zero());
    ExpectVectorNear(camera->WorldToViewportPoint({0, 0, 10}), {0.5f, 0.5f, 10.0f}, 1e-4f);
    const Vector3 rightAndUp = camera->WorldToViewportPoint({1, 1, 10});
    EXPECT_GT(rightAndUp.x, 0.5f);
    EXPECT_GT(rightAndUp.y, 0.5f);
    // The top edge of a 60° view at 10 m is 10·tan 30° up.
    EXPECT_NEAR(camera->WorldToViewportPoint({0, 10.0f * std::tan(0.5236f), 10}).y, 1.0f, 1e-3f);
    EXPECT_LT(camera->WorldToViewportPoint({0, 0, -5}).z, 0.0f);
}

TEST_F(CameraTest, ViewportAndScreenRaysGoBackThroughTheProjectedPoint) {
    Camera* camera = MakeCamera({2, 1.5f, -4}, {10, 35, 0});
    // A camera in part of the screen (a picture-in-picture) must map through its own rect.
    camera->SetViewportRect({0.5f, 0.25f, 0.5f, 0.5f});
    camera->SetFieldOfView(45.0f);
    const Vector3 points[] = {{3, 1, 5}, {8, 2, 3}, {1, -2, 12}, {4.5f, 3, 1}};
    for (const Vector3& world : points) {
        SCOPED_TRACE(::testing::Message() << world.x << "," << world.y << "," << world.z);
        const Vector3 viewport = camera->WorldToViewportPoint(world);
        ASSERT_GT(viewport.z, 0.0f);
        ExpectVectorNear(camera->ViewportToWorldPoint(viewport), world, 2e-3f);

        const Vector3 screen = camera->WorldToScreenPoint(world);
        for (const engine::Ray& ray :
             {camera->ViewportPointToRay({viewport.x, viewport.y}), camera->ScreenPointToRay({screen.x, screen.y})}) {
            EXPECT_NEAR(ray.direction.Length(), 1.0f, 1e-4f);
            // Distance along the ray to the point nearest to world, which holds because direction
            // has unit length. GetPoint gives back world only if the ray really passes through it.
            const float along = Vector3::Dot(world - ray.origin, ray.direction);
            ExpectVectorNear(ray.GetPoint(along), world, 2e-3f);
        }
    }
    const Vector3 centre =
        camera->WorldToScreenPoint(camera->GetTransform().Position() + camera->GetTransform().Forward() * 10.0f);
    // The rect starts at 0.5 and is 0.5 wide, so its middle is 0.5 + 0.25 = 0.75 of the width,
    // pixel 960; vertically 0.25 + 0.25 = 0.5 gives pixel 360.
    EXPECT_NEAR(centre.x, 1280 * 0.75f, 0.05f);
    EXPECT_NEAR(centre.y, 720 * 0.5f, 0.05f);
}

TEST_F(CameraTest, FrustumKeepsWhatTheCameraCanSeeEvenPartly) {
    Camera* camera = MakeCamera({0, 1, 0}, {0, 90, 0});
    camera->SetClipPlanes(0.1f, 50.0f);
    const engine::ViewFrustum frustum(camera->ProjectionMatrix() * camera->ViewMatrix());
    struct Case {
        Vector3 centre;
        float radius;
        bool visible;
    };
    // The camera looks along +x.
    const Case cases[] = {
        {{10, 1, 0}, 0.5f, true},   {{-10, 1, 0}, 0.5f, false}, {{10, 1, 30}, 0.5f, false},
        {{10, 1, 30}, 25.0f, true}, {{60, 1, 0}, 5.0f, false},  {{52, 1, 0}, 5.0f, true},
    };
    // At 10 m ahead the view reaches about 10.3 m sideways (10·tan 30°·16/9), so a small sphere 30
    // m to the side is out, while a radius of 25 reaches back in. Along x the far plane at 50
    // decides: 60 - 5 = 55 is beyond it, 52 - 5 = 47 is not.
    for (const Case& c : cases) {
        EXPECT_EQ(frustum.Intersects({c.centre, c.radius}), c.visible) << c.centre.x << "," << c.centre.z;
    }
    // The centre is the middle of the bounding box and the radius reaches the farthest point,
    // √3.25 ≈ 1.80 away. The tightest sphere would need only about 1.67, so callers get an
    // enclosing sphere, not the smallest one.
    const engine::BoundingSphere bounds = engine::BoundingSphere::Enclose({{0, 0, 0}, {2, 0, 0}, {1, 3, 0}});
    ExpectVectorNear(bounds.centre, {1, 1.5f, 0}, 1e-5f);
    EXPECT_NEAR(bounds.radius, std::sqrt(1.0f + 2.25f), 1e-5f);
}

TEST_F(CameraTest, CamerasDrawInDepthOrderAndMainIsTheTaggedOne) {
    Camera* overlay = MakeCamera(Vector3::Zero(), Vector3::Zero());
    overlay->SetDepth(5);
    Camera* sky = MakeCamera(Vector3::Zero(), Vector3::Zero());
    sky->SetDepth(-1);
    Camera* main = MakeCamera(Vector3::Zero(), Vector3::Zero());
    main->Owner().SetTag(Camera::kMainCameraTag);
    Camera* disabled = MakeCamera(Vector3::Zero(), Vector3::Zero());
    disabled->SetEnabled(false);
    Camera* hidden = MakeCamera(Vector3::Zero(), Vector3::Zero());
    hidden->Owner().SetActive(false);
    harness_.Frame();

    // main keeps its default depth, which must fall between -1 and 5 for this order; the disabled
    // and the hidden camera are left out.
    EXPECT_EQ(Camera::AllInDrawOrder(harness_.Runtime()), (std::vector<Camera*>{sky, main, overlay}));
    EXPECT_EQ(Camera::Main(), main);
    main->SetEnabled(false);
    // There is no fallback to sky or overlay, though both are still enabled.
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
