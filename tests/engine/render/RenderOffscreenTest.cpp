/*
 * Draws small scenes and UI lists through the OpenGL renderer into an offscreen window, reads the
 * pixels back and compares them with the colours expected at chosen points. The fixture opens a
 * window and then creates the renderer on it, once for desktop GL and once for GLES, and skips the
 * tests where no such window can be had. A typical test builds its scene and draw list, runs a
 * harness frame, renders, and reads the picture before swapping, because the back buffer's content
 * is undefined afterwards. Pixel positions count from the lower left.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "SceneHarness.h"
#include "ScopedEnvironment.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/draw/UiDrawList.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsQuality.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"

namespace {

using engine::Bitmap;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kGunLayer = 8;

struct Rgb {
    int r, g, b;
};

// Bitmaps keep the top row first; the test speaks in lower-left pixels like the game.
Rgb At(const Bitmap& image, int x, int y) {
    // The flip turns y = 0 into the last stored row: with a height of 240, y = 10 reads row 229.
    // Both coordinates are passed on unchecked, so they must lie inside the image.
    const std::uint8_t* p = image.Pixel(x, image.height - 1 - y);
    return {p[0], p[1], p[2]};
}

// The tolerance is in steps of 0 to 255 per channel and absorbs rounding. The trace puts the
// pixel's place and all three channels into a failure message, since each EXPECT_NEAR sees just
// one channel.
void ExpectColor(const Bitmap& image, int x, int y, Color expected, int tolerance = 3) {
    const Rgb actual = At(image, x, y);
    SCOPED_TRACE(::testing::Message() << "pixel " << x << "," << y << " is " << actual.r << "," << actual.g << ","
                                      << actual.b);
    EXPECT_NEAR(actual.r, expected.r * 255.0f, tolerance);
    EXPECT_NEAR(actual.g, expected.g * 255.0f, tolerance);
    EXPECT_NEAR(actual.b, expected.b * 255.0f, tolerance);
}

// Appends one square with its lower-left corner at x, y as two triangles that share the diagonal
// from a to c. The v coordinate is 1 at the bottom and 0 at the top, so a bitmap's first row shows
// at the upper edge. The command holds a bare texture pointer, so the bitmap has to outlive
// rendering.
void AddQuad(engine::UiDrawList& list, float x, float y, float size, Color color, const Bitmap* texture = nullptr,
             const engine::Rect* clip = nullptr) {
    engine::UiDrawCommand command;
    command.texture = texture;
    // Taken before the vertices are inserted, so it names the first of the six added below; the
    // second quad of a list gets 6.
    command.firstVertex = static_cast<int>(list.vertices.size());
    command.vertexCount = 6;
    command.clipped = clip != nullptr;
    if (clip != nullptr) {
        command.clip = *clip;
    }
    const engine::UiVertex a{x, y, 0, 1, color}, b{x + size, y, 1, 1, color}, c{x + size, y + size, 1, 0, color},
        d{x, y + size, 0, 0, color};
    list.vertices.insert(list.vertices.end(), {a, b, c, a, c, d});
    list.commands.push_back(command);
}

// The layer decides which cameras' culling masks let the box through.
GameObject* AddBox(const Vector3& position, const Vector3& size, Color color, int layer = 0) {
    GameObject* object = GameObject::Create("Box");
    object->SetLayer(layer);
    object->GetTransform().SetPosition(position);
    engine::Material material;
    material.color = color;
    object->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::MeshBuilder::Box(size)),
                                               material);
    return object;
}

// Desktop GL, and GLES as phones run it: the shaders must build and draw the same on both.
class RenderOffscreenTest : public ::testing::TestWithParam<bool> {
protected:
    // The window comes first, since the renderer needs its GL context. GTEST_SKIP and a failed
    // ASSERT both return from here and keep the test body from running, so the tests can use
    // window_ and renderer_ without checking them.
    void SetUp() override {
        // Capturing starts before the window is created, so that the reason for a failure can be
        // quoted in the skip message.
        engine::LogCapture log;
        window_ = engine::Window::Create(
            {.title = "render test", .width = kWidth, .height = kHeight, .vsync = false, .gles = GetParam()});
        if (!window_) {
            GTEST_SKIP() << "no offscreen OpenGL on this machine: "
                         << (log.Lines().empty() ? std::string("no reason given") : log.Lines().front());
        }
        // Without this check, a driver that hands out the other kind of context would let one kind
        // run twice under two names.
        ASSERT_EQ(window_->IsGles(), GetParam());
        renderer_ = engine::CreateGlRenderer();
        ASSERT_NE(renderer_, nullptr);
    }

    // Members are built from top to bottom and destroyed in reverse: the video driver is chosen
    // before a window exists, and the renderer goes while the window and its GL context still
    // live.
    testsupport::ScopedEnvironment videoDriver_{"SDL_VIDEODRIVER", "offscreen"};
    testsupport::SceneHarness harness_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
};

TEST_P(RenderOffscreenTest, ScreenshotShowsSkyLitSceneGunOverlayParticlesAndUi) {
    ASSERT_EQ(engine::Screen::Width(), kWidth);
    engine::SkyGradient sky;
    sky.top = Color::FromBytes(20, 50, 200);
    sky.horizon = Color::FromBytes(200, 220, 250);
    sky.bottom = Color::FromBytes(70, 60, 40);
    engine::RenderSettings::SetSky(sky);
    engine::RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1.0f});

    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();
    // The main camera leaves out layer 8 and the gun camera takes nothing else, so the green box
    // can reach the picture only through the gun camera.
    camera->SetCullingMask(engine::Camera::kAllLayers & ~(1u << kGunLayer));
    auto* gunCamera = GameObject::Create("Gun Camera")->AddComponent<engine::Camera>();
    // The higher depth makes this camera draw after the main one. Clearing depth only keeps the
    // colours already there; a full clear would wipe out the sky and the wall.
    gunCamera->SetDepth(1);
    gunCamera->SetClearFlags(engine::CameraClearFlags::DepthOnly);
    gunCamera->SetCullingMask(1u << kGunLayer);
    // Shining along +z, onto the faces that look at the cameras.
    GameObject::Create("Sun")->AddComponent<engine::Light>();

    AddBox({0, 0, 5}, {2, 2, 0.5f}, Color::FromBytes(255, 0, 0));
    // Behind the wall, yet drawn over it: the gun camera clears depth first.
    AddBox({0, 0, 8}, {0.6f, 0.6f, 0.6f}, Color::FromBytes(0, 255, 0), kGunLayer);

    // A picture on a quad keeps its top row at the top.
    auto label = std::make_shared<Bitmap>();
    // One pixel wide and two high, red over blue. Only one colour channel and alpha are written in
    // each pixel, so the test relies on Resize leaving the other bytes at zero.
    label->Resize(1, 2);
    label->Pixel(0, 0)[0] = 255;
    label->Pixel(0, 1)[2] = 255;
    label->Pixel(0, 0)[3] = label->Pixel(0, 1)[3] = 255;
    const Vector3 labelAt{2.4f, -1.6f, 5.0f};
    GameObject* sign = GameObject::Create("Sign");
    sign->GetTransform().SetPosition(labelAt);
    engine::Material labelMaterial;
    labelMaterial.unlit = true;
    labelMaterial.texture = label;
    sign->AddComponent<engine::MeshRenderer>(std::make_shared<engine::Mesh>(engine::MeshBuilder::Quad(1, 1)),
                                             labelMaterial);

    // Equal minimum and maximum values take chance out of the burst: a single particle stands
    // still, keeps its size and colour, and lives 10 seconds, long enough to be there when the
    // picture is taken.
    engine::ParticleBurst puff;
    puff.count = 1;
    puff.speedMin = puff.speedMax = 0.0f;
    puff.lifetimeMin = puff.lifetimeMax = 10.0f;
    puff.startSize = puff.endSize = 1.0f;
    puff.startColor = puff.endColor = Color::FromBytes(255, 255, 0);
    const Vector3 puffAt{-2.2f, 1.8f, 5.0f};
    GameObject::Create("Smoke")->AddComponent<engine::ParticleSystem>()->Emit(puff, puffAt);

    auto texture = std::make_shared<Bitmap>();
    texture->Resize(2, 2);
    // Repaints the bitmap in place. Its address stays the same, so the raised revision is what
    // tells the renderer that the pixels it uploaded earlier are out of date.
    const auto paint = [&](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        for (int i = 0; i < 4; ++i) {
            std::uint8_t* p = texture->Pixel(i % 2, i / 2);
            p[0] = r, p[1] = g, p[2] = b, p[3] = 255;
        }
        ++texture->revision;
    };
    paint(0, 255, 255);
    engine::UiDrawList ui;
    AddQuad(ui, 10, 10, 40, Color::FromBytes(255, 0, 255));
    AddQuad(ui, 260, 190, 40, Color::White(), texture.get());
    // The quad spans x from 100 to 140 but the clip only 100 to 120, so of the points checked
    // later x = 110 is orange and x = 130 shows what lies behind.
    const engine::Rect clip{100, 10, 20, 40};
    AddQuad(ui, 100, 10, 40, Color::FromBytes(255, 128, 0), nullptr, &clip);

    harness_.Frame();
    renderer_->Render(harness_.Runtime(), &ui);
    // ctest runs the GL and GLES cases at once: each needs its own folder.
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / ("render-test-" + std::to_string(::getpid())) / "shot.png";
    // A file left by an earlier run could otherwise pass for this one's. The test does not make
    // the folder itself, so SaveScreenshot has to create it.
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::SaveScreenshot(file));
    window_->Swap();
    const std::optional<Bitmap> image = engine::ImageFile::Load(file);
    // Cleaned up before the checks on the image, because a failed ASSERT would return early and
    // leave the folder behind.
    std::filesystem::remove_all(file.parent_path());
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, kWidth);
    ASSERT_EQ(image->height, kHeight);

    std::set<std::uint32_t> colors;
    // Packs red, green and blue into one number and ignores alpha. The bound on i + 3 means that
    // only whole pixels are read.
    for (std::size_t i = 0; i + 3 < image->rgba.size(); i += 4) {
        colors.insert(image->rgba[i] << 16 | image->rgba[i + 1] << 8 | image->rgba[i + 2]);
    }
    EXPECT_GT(colors.size(), 20u) << "a sky gradient alone has many shades";

    ExpectColor(*image, 30, 30, Color::FromBytes(255, 0, 255));
    ExpectColor(*image, 280, 210, Color::FromBytes(0, 255, 255));
    ExpectColor(*image, 110, 30, Color::FromBytes(255, 128, 0));
    EXPECT_NE(At(*image, 130, 30).g, 128) << "the clip rect cuts the quad";

    // Ambient plus the full sun on a face turned to it saturates the red.
    ExpectColor(*image, 190, 120, Color::FromBytes(255, 0, 0));
    // The centre shows the gun layer's green box although the red wall stands nearer; 30 pixels to
    // the right, checked above, the wall shows again.
    EXPECT_GT(At(*image, 160, 120).g, 200);
    EXPECT_LT(At(*image, 160, 120).r, 50);

    // Projecting the world position gives the pixel to look at, so the check does not depend on
    // the camera's default field of view.
    const Vector3 puffPixel = camera->WorldToScreenPoint(puffAt);
    ExpectColor(*image, static_cast<int>(puffPixel.x), static_cast<int>(puffPixel.y), Color::FromBytes(255, 255, 0), 6);

    // The sign is 1 unit high, so 0.3 above its centre is 0.2 from its top edge. That is beyond
    // the middle of the upper texture row, at 0.25, so blending between the two rows does not
    // reach it: pure red is expected here and, by the same sum, pure blue below.
    const Vector3 labelTop = camera->WorldToScreenPoint(labelAt + Vector3{0, 0.3f, 0});
    const Vector3 labelBottom = camera->WorldToScreenPoint(labelAt - Vector3{0, 0.3f, 0});
    ExpectColor(*image, static_cast<int>(labelTop.x), static_cast<int>(labelTop.y), Color::FromBytes(255, 0, 0));
    ExpectColor(*image, static_cast<int>(labelBottom.x), static_cast<int>(labelBottom.y), Color::FromBytes(0, 0, 255));

    // Pixel 160, 235 has its centre at 160.5, 235.5. The ray through that point gives the height
    // at which the gradient is sampled, so the expected shade follows from the camera and is not
    // written down by hand.
    const engine::Ray up = camera->ScreenPointToRay({160.5f, 235.5f});
    ExpectColor(*image, 160, 235, sky.Sample(up.direction.y), 4);
    const engine::Ray down = camera->ScreenPointToRay({160.5f, 4.5f});
    ExpectColor(*image, 160, 4, sky.Sample(down.direction.y), 4);

    // A bitmap painted again is uploaded again.
    paint(255, 255, 0);
    // Scene and draw list are as before and only the bitmap has changed, so the quad turning from
    // cyan to yellow shows that the new pixels were used.
    renderer_->Render(harness_.Runtime(), &ui);
    const std::optional<Bitmap> again = engine::ReadFramebuffer();
    ASSERT_TRUE(again.has_value());
    ExpectColor(*again, 280, 210, Color::FromBytes(255, 255, 0));
}

std::shared_ptr<Bitmap> SolidBitmap(int width, int height, Color color) {
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->Resize(width, height);
    // Walks the pixels row by row: with a width of 2, i = 3 is column 1 of row 1. The casts cut
    // off fractions, which loses nothing for the channels of 0 and 255 that the tests pass in.
    for (int i = 0; i < width * height; ++i) {
        std::uint8_t* p = bitmap->Pixel(i % width, i / width);
        p[0] = static_cast<std::uint8_t>(color.r * 255.0f);
        p[1] = static_cast<std::uint8_t>(color.g * 255.0f);
        p[2] = static_cast<std::uint8_t>(color.b * 255.0f);
        p[3] = 255;
    }
    return bitmap;
}

// UI bitmaps share one texture; each must still look as if it had its own,
// up to its outermost pixels, whatever lies next to it in there, and one too
// big to share must still show.
TEST_P(RenderOffscreenTest, UiBitmapsShowTheirOwnPixelsUpToTheirEdges) {
    const Color colors[] = {Color::FromBytes(255, 0, 0), Color::FromBytes(0, 0, 255), Color::FromBytes(0, 255, 0),
                            Color::FromBytes(255, 255, 0)};
    const std::shared_ptr<Bitmap> bitmaps[] = {SolidBitmap(2, 2, colors[0]), SolidBitmap(2, 2, colors[1]),
                                               SolidBitmap(1500, 2, colors[2])};
    engine::UiDrawList ui;
    for (int i = 0; i < 3; ++i) {
        AddQuad(ui, 10.0f + 50.0f * i, 10, 40, Color::White(), bitmaps[i].get());
    }
    // A quad without a texture follows the textured ones, to check that plain colour still comes
    // out right beside them.
    AddQuad(ui, 160, 10, 40, colors[3]);

    harness_.Frame();
    renderer_->Render(harness_.Runtime(), &ui);
    const std::optional<Bitmap> image = engine::ReadFramebuffer();
    window_->Swap();
    ASSERT_TRUE(image.has_value());
    for (int i = 0; i < 4; ++i) {
        const int left = 10 + 50 * i;
        // Rows 10 and 49 are the quad's outermost, as are columns left and left + 39. With 2
        // texels stretched over 40 pixels, the first pixel's centre is 0.025 texels from the edge,
        // where linear filtering would mix in whatever is next to the bitmap in the shared
        // texture.
        for (const int y : {10, 30, 49}) {
            ExpectColor(*image, left, y, colors[i]);
            ExpectColor(*image, left + 39, y, colors[i]);
        }
        ExpectColor(*image, left + 20, 10, colors[i]);
        ExpectColor(*image, left + 20, 49, colors[i]);
    }
}

TEST_P(RenderOffscreenTest, AScreenCoveringPanelShowsAloneWithWhatIsDrawnOverIt) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->AddComponent<engine::Camera>();
    GameObject::Create("Sun")->AddComponent<engine::Light>();
    AddBox({0, 0, 5}, {2, 2, 0.5f}, Color::FromBytes(255, 0, 0));
    const Color panel = Color::FromBytes(30, 40, 90);
    const Color bar = Color::FromBytes(250, 200, 40);
    engine::UiDrawList ui;
    // Comes before the panel and must vanish under it; otherwise pixel 110, 110 would be green.
    AddQuad(ui, 100, 100, 40, Color::FromBytes(0, 255, 0));
    const engine::UiVertex a{0, 0, 0, 0, panel}, b{kWidth, 0, 0, 0, panel}, c{kWidth, kHeight, 0, 0, panel},
        d{0, kHeight, 0, 0, panel};
    // The command is pushed before its vertices, so the size, 6 here, is the index of the panel's
    // first vertex.
    ui.commands.push_back({nullptr, static_cast<int>(ui.vertices.size()), 6, false, {}});
    ui.vertices.insert(ui.vertices.end(), {a, b, c, a, c, d});
    AddQuad(ui, 10, 10, 20, bar);

    harness_.Frame();
    renderer_->Render(harness_.Runtime(), &ui);
    const std::optional<Bitmap> image = engine::ReadFramebuffer();
    window_->Swap();
    ASSERT_TRUE(image.has_value());
    // The red box stands in the middle of the view, so finding the panel's colour here shows that
    // the scene is hidden as well.
    ExpectColor(*image, kWidth / 2, kHeight / 2, panel);
    ExpectColor(*image, 110, 110, panel);
    ExpectColor(*image, 20, 20, bar);
}

// A camera named by a scene window draws over the interface before the window and under what comes after,
// even where a panel covers the whole screen and hides every other camera.
TEST_P(RenderOffscreenTest, ASceneWindowShowsItsCameraBetweenTheInterfaceUnderAndOverIt) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    eye->AddComponent<engine::Camera>();
    GameObject::Create("Sun")->AddComponent<engine::Light>();
    AddBox({0, 0, 5}, {20, 20, 0.5f}, Color::FromBytes(255, 0, 0));
    // This camera and its box stand 100 units to the side, away from what the main camera looks
    // at, and its mask lets only layer 8 through, so green in the picture has to come from this
    // camera.
    GameObject* windowEye = GameObject::Create("Window Camera");
    windowEye->GetTransform().SetPosition({100, 0, 0});
    auto* windowCamera = windowEye->AddComponent<engine::Camera>();
    windowCamera->SetClearFlags(engine::CameraClearFlags::DepthOnly);
    windowCamera->SetCullingMask(1u << kGunLayer);
    // These are fractions of the screen: pixels 80 to 240 across and 60 to 180 up. Of the points
    // checked below, 20, 20 lies outside and 100, 100 inside.
    windowCamera->SetViewportRect({0.25f, 0.25f, 0.5f, 0.5f});
    AddBox({100, 0, 5}, {20, 20, 0.5f}, Color::FromBytes(0, 255, 0), kGunLayer);

    const Color panel = Color::FromBytes(30, 40, 90);
    const Color label = Color::FromBytes(250, 200, 40);
    engine::UiDrawList ui;
    const engine::UiVertex a{0, 0, 0, 0, panel}, b{kWidth, 0, 0, 0, panel}, c{kWidth, kHeight, 0, 0, panel},
        d{0, kHeight, 0, 0, panel};
    ui.commands.push_back({nullptr, 0, 6, false, {}});
    ui.vertices.insert(ui.vertices.end(), {a, b, c, a, c, d});
    // The number is the vertex count so far, 6: the panel's vertices 0 to 5 are drawn before the
    // window's camera, and the label, from 6 on, after it.
    ui.windows.push_back({windowCamera, static_cast<int>(ui.vertices.size())});
    AddQuad(ui, 150, 110, 20, label);

    harness_.Frame();
    renderer_->Render(harness_.Runtime(), &ui);
    const std::optional<Bitmap> image = engine::ReadFramebuffer();
    window_->Swap();
    ASSERT_TRUE(image.has_value());
    ExpectColor(*image, 20, 20, panel);
    // The bounds are loose because the exact shade depends on the light. They still tell the
    // candidates apart: the panel's green is only 40, and the main camera's box is red.
    const Rgb seen = At(*image, 100, 100);
    EXPECT_GT(seen.g, 100) << "the window's camera shows over the panel";
    EXPECT_LT(seen.r, 60);
    ExpectColor(*image, 160, 120, label);

    // A window naming a camera that is off shows nothing: the panel stays.
    windowCamera->SetEnabled(false);
    harness_.Frame();
    renderer_->Render(harness_.Runtime(), &ui);
    const std::optional<Bitmap> off = engine::ReadFramebuffer();
    window_->Swap();
    ASSERT_TRUE(off.has_value());
    ExpectColor(*off, 100, 100, panel);
}

// Big pictures fill the shared texture after a few; the next ones still show,
// and keep showing once the texture has been refilled with what is drawn now.
TEST_P(RenderOffscreenTest, UiBitmapsStillShowWhenTheSharedTextureIsFull) {
    const Color colors[] = {Color::FromBytes(255, 0, 0),   Color::FromBytes(0, 255, 0),
                            Color::FromBytes(0, 0, 255),   Color::FromBytes(255, 255, 0),
                            Color::FromBytes(0, 255, 255), Color::FromBytes(255, 0, 255)};
    // The vector keeps the bitmaps alive for the whole test, while the draw lists built in show
    // hold bare pointers to them.
    std::vector<std::shared_ptr<Bitmap>> bitmaps;
    for (const Color& color : colors) {
        bitmaps.push_back(SolidBitmap(700, 700, color));
    }
    // Draws count bitmaps, beginning at first, in one picture and checks the middle of each: quad
    // i starts at x = 10 + 50 * i and is 40 wide, so its middle is 30 + 50 * i. A failed ASSERT
    // leaves only the lambda, and the calls after it still run.
    const auto show = [&](int first, int count) {
        engine::UiDrawList ui;
        for (int i = 0; i < count; ++i) {
            AddQuad(ui, 10.0f + 50.0f * i, 10, 40, Color::White(), bitmaps[first + i].get());
        }
        renderer_->Render(harness_.Runtime(), &ui);
        const std::optional<Bitmap> image = engine::ReadFramebuffer();
        window_->Swap();
        ASSERT_TRUE(image.has_value());
        for (int i = 0; i < count; ++i) {
            ExpectColor(*image, 30 + 50 * i, 30, colors[first + i]);
        }
    };
    harness_.Frame();
    // The order matters, because one renderer carries its shared texture from call to call. Four
    // pictures come first, then two new ones, then the same two again, and last the first two,
    // which may have lost their place by then.
    show(0, 4);
    show(4, 2);
    show(4, 2);
    show(0, 2);
}

TEST_P(RenderOffscreenTest, ARimLightsTheOutlineOfAShapeAndLeavesItsMiddleAsItWas) {
    // No light is placed and the ambient light is low, so the plain ball stays dark and leaves
    // room for the rim to brighten it.
    engine::RenderSettings::SetAmbientLight({0.3f, 0.3f, 0.3f, 1.0f});
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::Black());
    const Vector3 centre{0.0f, 0.0f, 5.0f};
    const auto ball = std::make_shared<engine::Mesh>(engine::MeshBuilder::Sphere(1.0f, 32, 24));
    engine::RenderSettings::SetRimLight(Color::White());
    // Adds a ball, draws it and takes it away again. The frame after Destroy lets the removal take
    // effect, so that the next call's ball is not drawn together with this one.
    const auto render = [&](bool rimLit, bool transparent) {
        engine::Material material;
        material.color = {0.2f, 0.4f, 0.2f, transparent ? 0.5f : 1.0f};
        material.transparent = transparent;
        material.rimLit = rimLit;
        GameObject* object = GameObject::Create("Ball");
        object->GetTransform().SetPosition(centre);
        object->AddComponent<engine::MeshRenderer>(ball, material);
        harness_.Frame();
        renderer_->Render(harness_.Runtime(), nullptr);
        std::optional<Bitmap> image = engine::ReadFramebuffer();
        window_->Swap();
        engine::Destroy(object);
        harness_.Frame();
        return image.value_or(Bitmap{});
    };
    // The ball has radius 1 and is 5 away, so at its centre's depth the outline appears 5 /
    // sqrt(24), about 1.02, to the side. The second point, at 0.93, therefore still falls on the
    // ball.
    const Vector3 middle = camera->WorldToScreenPoint(centre);
    // Just inside the outline, seen from the camera.
    const Vector3 edge = camera->WorldToScreenPoint(centre + Vector3{0.93f, 0.0f, 0.0f});
    const auto brightness = [](Rgb p) { return p.r + p.g + p.b; };
    for (const bool transparent : {false, true}) {
        SCOPED_TRACE(transparent ? "glass" : "solid");
        const Bitmap plain = render(false, transparent);
        const Bitmap rimmed = render(true, transparent);
        const int mx = static_cast<int>(middle.x), my = static_cast<int>(middle.y);
        const int ex = static_cast<int>(edge.x), ey = static_cast<int>(edge.y);
        // Brightness runs from 0 to 765. The middle may differ by at most 12, while the edge must
        // gain more than 200. Each rimmed ball is compared with a plain one of the same
        // transparency, so glass letting the background through does not count as a change.
        EXPECT_NEAR(brightness(At(rimmed, mx, my)), brightness(At(plain, mx, my)), 12);
        EXPECT_GT(brightness(At(rimmed, ex, ey)), brightness(At(plain, ex, ey)) + 200);
    }
}

// Below the highest graphics level the scene is drawn smaller and stretched to the window: it still fills the
// window, its hard edges turn soft, and the interface over it stays sharp at full size.
TEST_P(RenderOffscreenTest, ALowerGraphicsLevelDrawsTheSceneSmallerAndStretchesItOverTheWindow) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag(engine::Camera::kMainCameraTag);
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetClearFlags(engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(Color::FromBytes(0, 0, 255));
    // White ambient light and no other lamp keep the box one flat red, so a mixed colour can come
    // only from its edges.
    engine::RenderSettings::SetAmbientLight(Color::White());
    AddBox({0.1f, 0, 5}, {1.3f, 1.3f, 0.1f}, Color::FromBytes(255, 0, 0));
    engine::UiDrawList ui;
    // Spans 10 to 27 both ways, clear of the row at y = 120 that softPixels scans.
    AddQuad(ui, 10, 10, 17, Color::White());
    harness_.Frame();
    // The harness frame has already run, so both calls draw the same scene and the graphics level
    // is the only difference between the pictures.
    const auto render = [&](engine::GraphicsLevel level) {
        engine::GraphicsQuality::SetLevel(level);
        renderer_->Render(harness_.Runtime(), &ui);
        std::optional<Bitmap> image = engine::ReadFramebuffer();
        window_->Swap();
        return image.value_or(Bitmap{});
    };
    // Pixels neither the box's red nor the background's blue, along a row across the box.
    const auto softPixels = [](const Bitmap& image) {
        int soft = 0;
        for (int x = 0; x < kWidth; ++x) {
            const Rgb p = At(image, x, kHeight / 2);
            // A pixel half red and half blue has about 127 in both channels and counts; pure red
            // or pure blue has one channel near 0 and does not.
            soft += p.r > 30 && p.b > 30 ? 1 : 0;
        }
        return soft;
    };
    const Bitmap high = render(engine::GraphicsLevel::High);
    const Bitmap low = render(engine::GraphicsLevel::Low);
    // The level lives outside the fixture, so it is put back before a failed ASSERT could leave
    // the test and pass the low level on to later ones.
    engine::GraphicsQuality::SetLevel(engine::GraphicsLevel::High);
    ASSERT_EQ(low.width, kWidth);
    EXPECT_EQ(softPixels(high), 0);
    EXPECT_GT(softPixels(low), 0);
    // Opposite corners are checked because a scene drawn smaller but not stretched would leave at
    // least one of them unfilled.
    ExpectColor(low, kWidth - 1, kHeight - 1, Color::FromBytes(0, 0, 255));
    ExpectColor(low, 0, 0, Color::FromBytes(0, 0, 255));
    // The interface's quad keeps its exact edge: its last column is white, the next one blue.
    ExpectColor(low, 26, 20, Color::White());
    ExpectColor(low, 27, 20, Color::FromBytes(0, 0, 255));
}

// The values false and true become the name endings DesktopGl and Gles, so a failure tells which
// context it came from.
INSTANTIATE_TEST_SUITE_P(Contexts, RenderOffscreenTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Gles" : "DesktopGl"; });

// Stands apart from the fixture, which selects the offscreen driver and needs a window. Here
// Create must return null and log exactly one line that names the driver, and without a GL context
// CreateGlRenderer must return null too.
TEST(WindowTest, FailsWithOneLineWhenTheVideoDriverHasNoOpenGl) {
    testsupport::SceneHarness harness;
    const testsupport::ScopedEnvironment videoDriver("SDL_VIDEODRIVER", "dummy");
    engine::LogCapture log;
    EXPECT_EQ(engine::Window::Create({}), nullptr);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("dummy")) << log.Lines().front();
    EXPECT_EQ(engine::CreateGlRenderer(), nullptr);
}

}  // namespace
