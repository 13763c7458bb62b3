#pragma once

namespace engine {
class GameObject;
class TemplateLibrary;
}  // namespace engine

namespace game {

struct GameData;
struct LevelFileData;

// Fills a level template's root: the level set-up with the file's numbers, the targets and the hurdles.
void BuildLevel(const LevelFileData& level, engine::GameObject& root);

// Registers every kept level as a template named like its file. A level that failed to load has none, so the
// level controller refuses it and goes back to the menu.
void RegisterLevelTemplates(engine::TemplateLibrary& library);

// Gives every bottle model of the data a template the level set-up places in a placeholder's stead.
void BuildBottleTemplates(GameData& data);

}  // namespace game
