/*
 * Feeds clicks, text and keys to an input field and checks its text, its focus and the edits it
 * reports. A click inside the box gives focus, typing then changes the text, and Return or a click
 * elsewhere ends the edit and sends the text to the recorder. Each helper opens an input frame,
 * feeds it and runs a scene frame, in that order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestScene.h"
#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace {

// Keeps each reported text in order, so a test can tell one report from two.
class EditRecorder : public engine::Component {
public:
    void Ended(std::string text) { ended.push_back(std::move(text)); }
    std::vector<std::string> ended;
};

class InputFieldTest : public testing::Test {
protected:
    InputFieldTest() {
        engine::Image* box = scene.Box("Name", {100, 100}, {400, 60});
        field = box->Owner().AddComponent<engine::InputField>();
        auto* label = engine::GameObject::Create("Text", &box->Owner())->AddComponent<engine::Text>();
        field->SetTextComponent(label);
        recorder = scene.root->AddComponent<EditRecorder>();
        field->onEndEdit.Add(recorder, &EditRecorder::Ended);
        scene.Idle();
    }

    void Type(const std::string& text) {
        engine::Input::BeginFrame();
        engine::Input::FeedText(text);
        scene.harness.Frame();
    }
    // Down and up go in separate frames, so a repeated call is a new press and not a key still
    // held.
    void Key(engine::Key key) {
        engine::Input::BeginFrame();
        engine::Input::FeedKey(key, true);
        scene.harness.Frame();
        engine::Input::BeginFrame();
        engine::Input::FeedKey(key, false);
        scene.harness.Frame();
    }

    uitest::UiScene scene;
    engine::InputField* field;
    EditRecorder* recorder;
};

TEST_F(InputFieldTest, TakesTypedTextOnlyWhileFocused) {
    // No click has happened yet, so this text must be dropped.
    Type("ignored");
    EXPECT_EQ(field->GetText(), "");
    scene.Click({200, 130});
    EXPECT_TRUE(field->IsFocused());
    Type("Ann");
    Type("a");
    Key(engine::Key::Backspace);
    EXPECT_EQ(field->GetText(), "Ann");
    Key(engine::Key::Return);
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(recorder->ended, (std::vector<std::string>{"Ann"}));
}

TEST_F(InputFieldTest, NeverGrowsPastTheCharacterLimitCountedInCharacters) {
    field->SetCharacterLimit(4);
    scene.Click({200, 130});
    // Three characters but four bytes in UTF-8. Counting bytes would leave no room under the limit
    // of 4; counting characters leaves room for the "a" of "abc".
    Type("Zoë");
    Type("abc");
    EXPECT_EQ(field->GetText(), "Zoëa");
    Key(engine::Key::Backspace);
    // The second press removes the whole two-byte letter, not half of it.
    Key(engine::Key::Backspace);
    EXPECT_EQ(field->GetText(), "Zo");
    // Text set from code is cut to the limit too.
    field->SetText("a longer name");
    EXPECT_EQ(field->GetText(), "a lo");
}

TEST_F(InputFieldTest, ClickingElsewhereEndsTheEdit) {
    scene.Click({200, 130});
    Type("x");
    // Well outside the box, which spans x 100 to 500.
    scene.Click({1500, 900});
    EXPECT_FALSE(field->IsFocused());
    EXPECT_EQ(recorder->ended, (std::vector<std::string>{"x"}));
}

}  // namespace
