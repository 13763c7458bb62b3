// The busy frame of render_bench (200 lit meshes, 20 of them glass, 500
// glyphs, 50 images) drawn by OpenSceneGraph and by our renderer in one
// process, each in a 1280×720 window of the same X display and so on the same
// GL, in rounds that take turns. Each round reports its median frame; the
// summary gives both sides' medians over the rounds and our share of the
// peer's frame (goal ≤ 0.67 on two cores: taskset -c 0,1). Needs an X
// display; scripts/run-benchmarks starts Xvfb when there is none.
// `--save-frames FOLDER` keeps one frame of each side (ours.png, peer.png).
#include <benchmark/benchmark.h>

#include <osg/BlendFunc>
#include <osg/CullFace>
#include <osg/Depth>
#include <osg/FrontFace>
#include <osg/Geode>
#include <osg/Geometry>
#include <osg/MatrixTransform>
#include <osg/Program>
#include <osg/Texture2D>
#include <osgUtil/Optimizer>
#include <osgViewer/Viewer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "BusyScene.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/math/Angles.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SkyGradient.h"

namespace {

// Both sides take their size from these two: our window, the peer's window and viewport, and the
// HUD's projection. Changing one side alone would have the race compare different numbers of
// pixels.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// An even count lets each side go first equally often: with 6 rounds, ours leads in three and the
// peer in three.
constexpr int kRounds = 6;
// Drawn at the start of a turn, before the clock starts, so that one-off costs such as the first
// upload of buffers and textures stay out of the median.
constexpr int kWarmUpFrames = 20;
constexpr int kFramesPerRound = 120;

// The peer's lighting is ours, worked out per vertex the same way, so the race
// is between the engines rather than between shading models.
constexpr const char* kLitVertex = R"(#version 120
uniform vec4 uColor;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
varying vec4 vColor;
void main() {
    vec3 normal = normalize(gl_NormalMatrix * gl_Normal);
    vec3 light = uAmbient + uLightColor * max(dot(normal, uToLight), 0.0);
    vec4 albedo = uColor * gl_Color;
    vColor = vec4(albedo.rgb * light, albedo.a);
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
)";
constexpr const char* kLitFragment = R"(#version 120
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)";
constexpr const char* kUiVertex = R"(#version 120
varying vec2 vUv;
varying vec4 vColor;
void main() {
    vUv = gl_MultiTexCoord0.xy;
    vColor = gl_Color;
    gl_Position = gl_ModelViewProjectionMatrix * gl_Vertex;
}
)";
constexpr const char* kUiFragment = R"(#version 120
uniform sampler2D uTexture;
varying vec2 vUv;
varying vec4 vColor;
void main() { gl_FragColor = vColor * texture2D(uTexture, vUv); }
)";

// Positions pass straight through as clip coordinates, so the sky covers the screen whatever
// matrices are in force; BuildPeerSky lays its grid from -1 to 1 for this.
constexpr const char* kSkyVertex = R"(#version 120
varying vec4 vColor;
void main() {
    vColor = gl_Color;
    gl_Position = gl_Vertex;
}
)";
constexpr const char* kSkyFragment = R"(#version 120
varying vec4 vColor;
void main() { gl_FragColor = vColor; }
)";

// Copies the sixteen values in storage order without transposing. OpenSceneGraph multiplies row
// vectors on the left, but its translation sits in elements 12 to 14, the same memory layout as a
// column-major OpenGL matrix.
osg::Matrixd ToOsg(const engine::Matrix4& matrix) { return osg::Matrixd(matrix.m); }

osg::ref_ptr<osg::Program> MakeProgram(const char* vertex, const char* fragment) {
    osg::ref_ptr<osg::Program> program = new osg::Program;
    program->addShader(new osg::Shader(osg::Shader::VERTEX, vertex));
    program->addShader(new osg::Shader(osg::Shader::FRAGMENT, fragment));
    return program;
}

// Buffer objects rather than display lists, as OpenSceneGraph advises for
// geometry on a modern driver.
void UseBuffers(osg::Geometry& geometry) {
    geometry.setUseDisplayList(false);
    geometry.setUseVertexBufferObjects(true);
    geometry.setDataVariance(osg::Object::STATIC);
}

// Copies one mesh into OpenSceneGraph arrays and keeps the indices as they are, so the winding is
// unchanged and BuildPeerScene has to declare clockwise faces as the front ones.
osg::ref_ptr<osg::Geometry> ToGeometry(const engine::Mesh& mesh) {
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec3Array> normals = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
    for (int i = 0; i < mesh.VertexCount(); ++i) {
        const engine::Vector3& p = mesh.positions[i];
        positions->push_back({p.x, p.y, p.z});
        // Per-vertex binding needs as many normals and colours as positions, so a mesh without
        // them gets a filler for each vertex. White leaves uColor unchanged in the shader's
        // product; the up vector lights the whole mesh as if it faced upwards.
        const engine::Vector3 n = mesh.normals.empty() ? engine::Vector3::Up() : mesh.normals[i];
        normals->push_back({n.x, n.y, n.z});
        const engine::Color c = mesh.colors.empty() ? engine::Color::White() : mesh.colors[i];
        colors->push_back({c.r, c.g, c.b, c.a});
    }
    geometry->setVertexArray(positions);
    geometry->setNormalArray(normals, osg::Array::BIND_PER_VERTEX);
    geometry->setColorArray(colors, osg::Array::BIND_PER_VERTEX);
    osg::ref_ptr<osg::DrawElementsUInt> triangles = new osg::DrawElementsUInt(GL_TRIANGLES);
    triangles->assign(mesh.indices.begin(), mesh.indices.end());
    geometry->addPrimitiveSet(triangles);
    UseBuffers(*geometry);
    return geometry;
}

// Wraps the bitmap's pixels without copying them: NO_DELETE leaves their ownership with the
// bitmap, which must therefore stay alive and unmoved while the texture may still read it for an
// upload.
osg::ref_ptr<osg::Texture2D> ToTexture(const engine::Bitmap& bitmap) {
    osg::ref_ptr<osg::Image> image = new osg::Image;
    image->setImage(bitmap.width, bitmap.height, 1, GL_RGBA, GL_RGBA, GL_UNSIGNED_BYTE,
                    const_cast<unsigned char*>(bitmap.rgba.data()), osg::Image::NO_DELETE);
    osg::ref_ptr<osg::Texture2D> texture = new osg::Texture2D(image);
    // OpenSceneGraph's default minifying filter uses mipmaps; plain linear filtering reads only
    // the full-size image.
    texture->setFilter(osg::Texture::MIN_FILTER, osg::Texture::LINEAR);
    texture->setFilter(osg::Texture::MAG_FILTER, osg::Texture::LINEAR);
    // Keeps the image at its own size. With the hint on, OpenSceneGraph may rescale it to powers
    // of two, for instance 100×60 to 128×64, which costs time and blurs the picture.
    texture->setResizeNonPowerOfTwoHint(false);
    return texture;
}

// Colour and alpha have separate factors. Drawing alpha 0.5 over an opaque pixel gives 0.5 + 1 ×
// 0.5 = 1, so the target stays opaque; using the source alpha for both would give 0.25 + 0.5 =
// 0.75.
void Blend(osg::StateSet& state) {
    state.setAttributeAndModes(
        new osg::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA));
}

// The peer's copy of the scene our runtime holds: one shared geometry per
// mesh, one shared state per material, glass in the depth-sorted transparent
// bin. The opaque props go through the optimiser as its documentation
// advises for a static scene: transforms flattened into the vertices and
// geometries of one state merged, so they cost a few draws instead of 180.
osg::ref_ptr<osg::Group> BuildPeerScene(const engine::Runtime& runtime) {
    osg::ref_ptr<osg::Group> root = new osg::Group;
    osg::ref_ptr<osg::Group> opaque = new osg::Group;
    osg::ref_ptr<osg::Group> glass = new osg::Group;
    root->addChild(opaque);
    root->addChild(glass);

    // State set on the root is inherited by everything below it, including the sky and HUD cameras
    // that Open adds later. That is why those two replace the program and switch culling off for
    // themselves.
    osg::StateSet* state = root->getOrCreateStateSet();
    state->setAttributeAndModes(MakeProgram(kLitVertex, kLitFragment));
    state->setAttributeAndModes(new osg::CullFace(osg::CullFace::BACK));
    // Our meshes wind clockwise seen from outside.
    state->setAttribute(new osg::FrontFace(osg::FrontFace::CLOCKWISE));
    // The main camera and the sun are used without a null check, so the scene must have been built
    // before this runs.
    const engine::Camera& camera = *engine::Camera::Main();
    const engine::Light* sun = engine::Light::FindSun(runtime);
    // The shader compares this with normals in eye space, so the direction goes through the view
    // matrix. It is negated because the shader wants the way to the light: a sun shining along (0,
    // -1, 0) becomes (0, 1, 0) before the view is applied. It is worked out once, so it holds only
    // while camera and sun stand still.
    const engine::Vector3 toLight = camera.ViewMatrix().MultiplyVector(-sun->Direction().Normalized()).Normalized();
    const engine::Color light = sun->GetColor();
    const engine::Color ambient = engine::RenderSettings::AmbientLight();
    state->addUniform(new osg::Uniform("uToLight", osg::Vec3(toLight.x, toLight.y, toLight.z)));
    state->addUniform(new osg::Uniform("uLightColor", osg::Vec3(light.r, light.g, light.b) * sun->Intensity()));
    state->addUniform(new osg::Uniform("uAmbient", osg::Vec3(ambient.r, ambient.g, ambient.b)));

    // Keyed by mesh address: renderers that share a mesh share one geometry, converted on its
    // first appearance.
    std::map<const engine::Mesh*, osg::ref_ptr<osg::Geometry>> geometries;
    // Keyed by exact colour and transparency. Equal materials must end up with the same StateSet
    // object, since sharing it is what lets the optimiser merge their geometries; the flag keeps a
    // glass and an opaque material of equal colour apart.
    std::map<std::tuple<float, float, float, float, bool>, osg::ref_ptr<osg::StateSet>> materials;
    for (const auto& object : runtime.Roots()) {
        for (const engine::MeshRenderer* renderer : object->GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Mesh* mesh = renderer->GetMesh().get();
            osg::ref_ptr<osg::Geometry>& geometry = geometries[mesh];
            if (!geometry) {
                geometry = ToGeometry(*mesh);
            }
            const engine::Material& material = renderer->GetMaterial();
            const engine::Color& c = material.color;
            osg::ref_ptr<osg::StateSet>& look = materials[{c.r, c.g, c.b, c.a, material.transparent}];
            if (!look) {
                look = new osg::StateSet;
                look->addUniform(new osg::Uniform("uColor", osg::Vec4(c.r, c.g, c.b, c.a)));
                if (material.transparent) {
                    Blend(*look);
                    // Glass is still tested against the depth buffer, so opaque props hide it, but
                    // the final false stops it from writing depth. Otherwise a near pane could
                    // reject a farther one drawn after it.
                    look->setAttributeAndModes(new osg::Depth(osg::Depth::LEQUAL, 0.0, 1.0, false));
                    // This bin is drawn after the opaque one and sorted from back to front, the
                    // order that the blending above needs.
                    look->setRenderingHint(osg::StateSet::TRANSPARENT_BIN);
                }
            }
            const engine::Transform& transform = renderer->Owner().GetTransform();
            // Built from the local position, rotation and scale only, so the copy matches our
            // picture as long as the rendered objects have no parent that moves, turns or scales
            // them.
            osg::ref_ptr<osg::MatrixTransform> placed = new osg::MatrixTransform(ToOsg(
                engine::Matrix4::TRS(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale())));
            // Declares that the matrix will not change, which allows the optimiser to bake it into
            // the vertices.
            placed->setDataVariance(osg::Object::STATIC);
            osg::ref_ptr<osg::Geode> geode = new osg::Geode;
            geode->addDrawable(geometry);
            geode->setStateSet(look);
            placed->addChild(geode);
            (material.transparent ? glass : opaque)->addChild(placed);
        }
    }
    // Only the opaque group is optimised. Glass has to remain separate drawables, because depth
    // sorting orders whole drawables and a merged one would have a single depth. The flag for
    // duplicating shared subgraphs matters since one geometry hangs under several transforms: each
    // placing needs its own vertices before its matrix can be baked in.
    osgUtil::Optimizer optimizer;
    optimizer.optimize(opaque, osgUtil::Optimizer::FLATTEN_STATIC_TRANSFORMS_DUPLICATING_SHARED_SUBGRAPHS |
                                   osgUtil::Optimizer::REMOVE_REDUNDANT_NODES | osgUtil::Optimizer::MERGE_GEODES |
                                   osgUtil::Optimizer::MERGE_GEOMETRY | osgUtil::Optimizer::SHARE_DUPLICATE_STATE |
                                   osgUtil::Optimizer::STATIC_OBJECT_DETECTION);
    return root;
}

// Our sky's gradient over a grid of the screen, as OpenSceneGraph draws a
// backdrop: a camera of its own before the scene's, painting every pixel,
// so that the scene's camera only clears depth.
osg::ref_ptr<osg::Camera> BuildPeerSky(const engine::Camera& eye) {
    constexpr int kColumns = 16;
    constexpr int kRows = 12;
    const engine::SkyGradient& gradient = eye.Sky();
    // The rotation alone, with zero translation and unit scale: the sky depends on where the eye
    // looks, not on where it stands.
    const engine::Matrix4 viewToWorld =
        engine::Matrix4::TRS(engine::Vector3::Zero(), eye.ViewRotation(), engine::Vector3::One());
    const float tanHalfY = std::tan(eye.FieldOfView() * 0.5f * engine::kDegreesToRadians);
    osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
    osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
    // Maps a grid corner to clip space and samples the gradient along the view ray through it.
    // Column 8 of 16 gives x = 0 and column 16 gives x = 1. For a level camera with a 60° field of
    // view, the middle of the top edge has the ray (0, 0.577, 1), whose normalised height is 0.5.
    const auto corner = [&](int column, int row) {
        const float x = static_cast<float>(column) / kColumns * 2.0f - 1.0f;
        const float y = static_cast<float>(row) / kRows * 2.0f - 1.0f;
        const engine::Vector3 direction =
            viewToWorld.MultiplyVector({x * tanHalfY * eye.Aspect(), y * tanHalfY, 1.0f}).Normalized();
        const engine::Color color = gradient.Sample(direction.y);
        positions->push_back({x, y, 0.0f});
        colors->push_back({color.r, color.g, color.b, 1.0f});
    };
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Two triangles per cell with the corners repeated, as there is no index list: 16 × 12
            // cells make 1152 vertices. They run anticlockwise on screen.
            for (const auto& [dx, dy] : {std::pair{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
                corner(column + dx, row + dy);
            }
        }
    }
    osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
    geometry->setVertexArray(positions);
    geometry->setColorArray(colors, osg::Array::BIND_PER_VERTEX);
    geometry->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(positions->size())));
    UseBuffers(*geometry);
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    geode->addDrawable(geometry);
    osg::ref_ptr<osg::Camera> sky = new osg::Camera;
    // An absolute frame keeps the scene camera's matrices from being combined with this camera's
    // identity ones.
    sky->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    sky->setProjectionMatrix(osg::Matrixd::identity());
    sky->setViewMatrix(osg::Matrixd::identity());
    // The grid covers the whole window, so clearing first would be wasted work.
    sky->setClearMask(0);
    sky->setRenderOrder(osg::Camera::PRE_RENDER);
    sky->setAllowEventFocus(false);
    osg::StateSet* state = sky->getOrCreateStateSet();
    state->setAttributeAndModes(MakeProgram(kSkyVertex, kSkyFragment));
    // With the depth test off nothing is written to the depth buffer either, so the backdrop
    // cannot hide the scene.
    state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    // The root culls back faces and counts clockwise as front, so the grid's anticlockwise
    // triangles would vanish without this.
    state->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
    sky->addChild(geode);
    return sky;
}

// The interface as an overlay camera in window pixels, drawn in the list's
// order (images overlap). The text runs share the atlas and so its state.
osg::ref_ptr<osg::Camera> BuildPeerHud(const engine::UiDrawList& list) {
    osg::ref_ptr<osg::Camera> hud = new osg::Camera;
    hud->setReferenceFrame(osg::Transform::ABSOLUTE_RF);
    // One unit is one pixel, with the origin at the bottom left and y pointing up, so the list's
    // vertices are used without conversion.
    hud->setProjectionMatrixAsOrtho2D(0, kWidth, 0, kHeight);
    hud->setViewMatrix(osg::Matrixd::identity());
    // Clearing colour here would wipe the sky and the scene that have just been drawn beneath.
    hud->setClearMask(0);
    hud->setRenderOrder(osg::Camera::POST_RENDER);
    hud->setAllowEventFocus(false);
    osg::StateSet* state = hud->getOrCreateStateSet();
    state->setAttributeAndModes(MakeProgram(kUiVertex, kUiFragment));
    state->addUniform(new osg::Uniform("uTexture", 0));
    state->setMode(GL_DEPTH_TEST, osg::StateAttribute::OFF);
    state->setMode(GL_CULL_FACE, osg::StateAttribute::OFF);
    Blend(*state);
    // The default bin sorts by state, which would group commands by texture and change which image
    // lies on top. Traversal order keeps the order in which the commands are added below.
    state->setRenderBinDetails(0, "TraversalOrderBin");

    std::map<const engine::Bitmap*, osg::ref_ptr<osg::StateSet>> looks;
    osg::ref_ptr<osg::Geode> geode = new osg::Geode;
    for (const engine::UiDrawCommand& command : list.commands) {
        osg::ref_ptr<osg::Geometry> geometry = new osg::Geometry;
        osg::ref_ptr<osg::Vec3Array> positions = new osg::Vec3Array;
        osg::ref_ptr<osg::Vec2Array> uvs = new osg::Vec2Array;
        osg::ref_ptr<osg::Vec4Array> colors = new osg::Vec4Array;
        // Each command gets its own copy of its slice of the shared vertex list, so its draw call
        // starts at 0 again: a command with first vertex 600 and count 6 copies 600 to 605 and
        // draws 0 to 5.
        for (int i = command.firstVertex; i < command.firstVertex + command.vertexCount; ++i) {
            const engine::UiVertex& vertex = list.vertices[i];
            positions->push_back({vertex.x, vertex.y, 0.0f});
            uvs->push_back({vertex.u, vertex.v});
            colors->push_back({vertex.color.r, vertex.color.g, vertex.color.b, vertex.color.a});
        }
        geometry->setVertexArray(positions);
        geometry->setTexCoordArray(0, uvs);
        geometry->setColorArray(colors, osg::Array::BIND_PER_VERTEX);
        geometry->addPrimitiveSet(new osg::DrawArrays(GL_TRIANGLES, 0, command.vertexCount));
        UseBuffers(*geometry);
        // One state per bitmap, found by address, so commands that use the same bitmap share a
        // single texture and upload.
        osg::ref_ptr<osg::StateSet>& look = looks[command.texture];
        if (!look) {
            look = new osg::StateSet;
            look->setTextureAttributeAndModes(0, ToTexture(*command.texture));
        }
        geometry->setStateSet(look);
        geode->addDrawable(geometry);
    }
    hud->addChild(geode);
    return hud;
}

// What one contestant has gathered. Round appends one entry to both lists together, so they have
// equal lengths and main need only check the medians for emptiness.
struct Side {
    std::string name;
    std::vector<double> medians;
    std::vector<double> cpu;
};

// Takes its argument by value, so sorting leaves the caller's order alone. An even count averages
// the middle two: 1, 2, 3, 10 gives 2.5. There must be at least one value, as an empty list has no
// middle to read.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// Owns both engines, their windows and the one scene that both draw. Open must succeed before
// anything else is called; after that a turn method makes one side's context current, and that
// side's frame method may then be called repeatedly.
class Race {
public:
    bool Open() {
        // Our window on the display the peer uses: the same GL for both.
        setenv("SDL_VIDEODRIVER", "x11", 1);
        // The driver variable is set, overriding any earlier value, before this because SDL reads
        // it when its video system starts. Vsync is off here and for the peer, or both medians
        // would settle on the display's refresh interval.
        window_ = engine::Window::Create({.title = "ours", .width = kWidth, .height = kHeight, .vsync = false});
        renderer_ = window_ ? engine::CreateGlRenderer() : nullptr;
        if (!renderer_) {
            return false;
        }
        // The scene, the HUD and the tick come before the peer's part, which reads the camera, the
        // sun, the meshes and the draw list to make its copy. The tick is zero seconds long, so no
        // game time passes.
        bench::BuildScene();
        bench::BuildHud(hud_);
        runtime_.Tick(0.0);

        osg::ref_ptr<osg::GraphicsContext::Traits> traits = new osg::GraphicsContext::Traits;
        traits->readDISPLAY();
        // Beside ours, which SDL centres on a display wide enough for both: a
        // window partly covered would have less to present.
        traits->x = 0;
        traits->y = 0;
        traits->width = kWidth;
        traits->height = kHeight;
        traits->windowDecoration = false;
        traits->doubleBuffer = true;
        traits->vsync = false;
        traits->depth = 24;
        osg::ref_ptr<osg::GraphicsContext> context = osg::GraphicsContext::createGraphicsContext(traits);
        if (!context) {
            return false;
        }
        context_ = context;
        osg::Camera* camera = viewer_.getCamera();
        camera->setGraphicsContext(context);
        camera->setViewport(0, 0, kWidth, kHeight);
        const engine::Camera& eye = *engine::Camera::Main();
        camera->setProjectionMatrix(ToOsg(eye.ProjectionMatrix()));
        camera->setViewMatrix(ToOsg(eye.ViewMatrix()));
        // By default OpenSceneGraph fits the near and far planes to the scene, which would alter
        // the projection just copied from our camera.
        camera->setComputeNearFarMode(osg::CullSettings::DO_NOT_COMPUTE_NEAR_FAR);
        // Colour needs no clearing because the sky paints over the whole window before the scene
        // is drawn.
        camera->setClearMask(GL_DEPTH_BUFFER_BIT);
        osg::ref_ptr<osg::Group> world = BuildPeerScene(runtime_);
        world->addChild(BuildPeerSky(eye));
        world->addChild(BuildPeerHud(hud_.list));
        viewer_.setSceneData(world);
        viewer_.setLightingMode(osg::View::NO_LIGHT);
        // Culling, drawing and swapping then happen on the calling thread inside frame(), so the
        // timer around it sees them and the context made current by PeerTurn is the one they use.
        viewer_.setThreadingModel(osgViewer::ViewerBase::SingleThreaded);
        // Each side makes its context current once per round, not per frame.
        viewer_.setReleaseContextAtEndOfFrameHint(false);
        viewer_.realize();
        return viewer_.isRealized();
    }

    ~Race() {
        // Our renderer lets go of its buffers in its own context.
        if (renderer_) {
            window_->MakeCurrent();
            renderer_.reset();
        }
    }

    // One frame of each side saved as PNG, to see that both draw the same picture.
    void SaveFrames(const std::filesystem::path& folder) {
        OurTurn();
        window_->PollEvents();
        renderer_->Render(runtime_, &hud_.list);
        // Taken between Render and Swap, since the back buffer's contents are undefined once it
        // has been swapped.
        engine::SaveScreenshot(folder / "ours.png");
        window_->Swap();
        PeerTurn();
        // The peer's frame() swaps before it returns, so its picture has to be taken from inside,
        // by a callback that runs when the camera has finished drawing.
        struct Save : osg::Camera::DrawCallback {
            explicit Save(std::filesystem::path to) : path(std::move(to)) {}
            void operator()(osg::RenderInfo&) const override { engine::SaveScreenshot(path); }
            std::filesystem::path path;
        };
        osg::Camera* camera = viewer_.getCamera();
        camera->setFinalDrawCallback(new Save(folder / "peer.png"));
        viewer_.frame();
        // Removing the callback also drops the last reference to it, and keeps the timed frames
        // that follow from saving a file each.
        camera->setFinalDrawCallback(nullptr);
    }

    // Covers events, drawing and swap, to match the peer's frame(), which handles its own events,
    // update, drawing and swap in one call.
    void OurFrame() {
        window_->PollEvents();
        renderer_->Render(runtime_, &hud_.list);
        window_->Swap();
    }
    void PeerFrame() { viewer_.frame(); }
    void OurTurn() { window_->MakeCurrent(); }
    void PeerTurn() { context_->makeCurrent(); }

    Side ours{"ours", {}, {}};
    Side peer{"OpenSceneGraph", {}, {}};

private:
    // Members are destroyed from the last to the first, so the viewer and its textures go before
    // the HUD and the runtime they were built from. Keep that order when adding members.
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::Runtime runtime_;
    bench::Hud hud_;
    osgViewer::Viewer viewer_;
    osg::ref_ptr<osg::GraphicsContext> context_;
};

// Adds up the time of all the process's threads, so it can exceed wall time: two threads busy for
// 5 ms each count as 10 ms. Only differences between two readings are of use.
double ProcessCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

// Runs one side's turn: makes its context current, draws the untimed frames, then times each frame
// by itself. The median of these frames, and not the library's mean, is what the summary uses, so
// a single hiccup hardly moves it.
template <typename Turn, typename Frame>
void Round(benchmark::State& state, Side& side, Turn turn, Frame frame) {
    turn();
    for (int i = 0; i < kWarmUpFrames; ++i) {
        frame();
    }
    std::vector<double> frames;
    const double cpuStart = ProcessCpuMilliseconds();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        frame();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double median = Median(frames);
    state.counters["median_ms"] = median;
    // The rasteriser's threads included: steadier than wall time on a busy host.
    const double cpu = (ProcessCpuMilliseconds() - cpuStart) / static_cast<double>(frames.size());
    state.counters["cpu_ms"] = cpu;
    side.cpu.push_back(cpu);
    side.medians.push_back(median);
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv, so the later check for exactly three arguments
    // sees only what is left.
    benchmark::Initialize(&argc, argv);
    engine::Log::SetEcho(false);
    if (std::getenv("DISPLAY") == nullptr) {
        // The suggested screen is three windows wide: ours, centred, covers x from 1280 to 2559
        // and the peer's covers 0 to 1279, so they do not overlap.
        std::fprintf(stderr, "peer_render_bench: needs an X display (try xvfb-run -s \"-screen 0 3840x720x24\")\n");
        return 1;
    }
    Race race;
    if (!race.Open()) {
        std::fprintf(stderr, "peer_render_bench: could not open both OpenGL windows\n");
        return 1;
    }
    // Turns alternate who goes first, so neither always follows the other's heat.
    for (int round = 0; round < kRounds; ++round) {
        // The lambdas are stored now and run later. They capture only race, which lives until main
        // returns, and nothing local to this loop.
        const auto ours = [&race](benchmark::State& state) {
            Round(
                state, race.ours, [&] { race.OurTurn(); }, [&] { race.OurFrame(); });
        };
        const auto peer = [&race](benchmark::State& state) {
            Round(
                state, race.peer, [&] { race.PeerTurn(); }, [&] { race.PeerFrame(); });
        };
        const std::string suffix = "/round:" + std::to_string(round + 1);
        const bool oursFirst = round % 2 == 0;
        for (int turn = 0; turn < 2; ++turn) {
            // True when the turn's place matches who leads. Round 0 gives ours then peer; in round
            // 1 the first turn compares true with false, so the peer starts and ours follows.
            const bool isOurs = (turn == 0) == oursFirst;
            benchmark::internal::Benchmark* timed = isOurs
                                                        ? benchmark::RegisterBenchmark(("Ours" + suffix).c_str(), ours)
                                                        : benchmark::RegisterBenchmark(("Peer" + suffix).c_str(), peer);
            // A fixed count also stops the library from calling the function several times to find
            // one, which would add a median for each trial call.
            timed->Iterations(kFramesPerRound)->Unit(benchmark::kMillisecond)->UseRealTime();
        }
    }
    // --save-frames FOLDER: also keep one frame of each side.
    if (argc == 3 && std::string(argv[1]) == "--save-frames") {
        race.SaveFrames(argv[2]);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A filter that selects one side, or a run that only lists the benchmarks, leaves a list
    // empty; there is then nothing to compare and Median must not be called.
    if (race.ours.medians.empty() || race.peer.medians.empty()) {
        return 0;
    }
    const double ours = Median(race.ours.medians);
    const double peer = Median(race.peer.medians);
    // A ratio below 1 means ours is faster: 4 ms against 8 ms prints 0.50. The goal is only
    // printed; missing it does not change the exit code.
    std::printf("peer_render_bench: median frame ours %.2f ms, %s %.2f ms over %zu rounds; ratio %.2f (goal <= 0.67)\n",
                ours, race.peer.name.c_str(), peer, race.ours.medians.size(), ours / peer);
    const double oursCpu = Median(race.ours.cpu);
    const double peerCpu = Median(race.peer.cpu);
    std::printf("peer_render_bench: CPU per frame, all threads: ours %.2f ms, %s %.2f ms; ratio %.2f\n", oursCpu,
                race.peer.name.c_str(), peerCpu, oursCpu / peerCpu);
    return 0;
}
