/*
 * Marks the samples of five input kinds as processed through one shared helper, with no other
 * effect on them. The handlers are registered by name, so a further kind needs both a method and a
 * registration entry.
 */
#include "ui/input/UIBlockInput.h"

#include "engine/reflect/Registration.h"
#include "ui/input/UIElementInputData.h"

namespace zorvik {

namespace {
const engine::ClassRegistration<UIBlockInput> registration{"UIBlockInput", [](auto& c) {
    c.Method("OnInputDown", &UIBlockInput::OnInputDown)
        .Method("OnInputUp", &UIBlockInput::OnInputUp)
        .Method("OnInputMoved", &UIBlockInput::OnInputMoved)
        .Method("OnInputStationary", &UIBlockInput::OnInputStationary)
        .Method("OnInputTapped", &UIBlockInput::OnInputTapped);
}};

// A null sample is ignored. The handlers don't ask whether the behaviour is enabled.
void Consume(UIElementInputData* input) {
    if (input) input->processed = true;
}
}  // namespace

void UIBlockInput::OnInputDown(UIElementInputData* input) { Consume(input); }
void UIBlockInput::OnInputUp(UIElementInputData* input) { Consume(input); }
void UIBlockInput::OnInputMoved(UIElementInputData* input) { Consume(input); }
void UIBlockInput::OnInputStationary(UIElementInputData* input) { Consume(input); }
void UIBlockInput::OnInputTapped(UIElementInputData* input) { Consume(input); }

}  // namespace zorvik
