#include "elements/scene_builder.h"

#include "elements/equalizer.h"
#include "elements/sliders.h"

namespace zomi {

void SceneBuilder::BuildScene(const SzeneInfo& scene) {
    const TraceScope scope(trace_, "");
    paintList(scene.FirstElements, Pass::Early);
    paintList(scene.SecondElements, Pass::Early);
    paintList(scene.LastElements, Pass::Last);
    createWindows();
    runActiveCommands();
}

void SceneBuilder::paintList(const ElementList& list, Pass pass) {
    for (const auto* names : {&list.own, &list.joined})
        for (const std::string& name : *names)
            paintElement(name, pass);
}

void SceneBuilder::paintElement(std::string_view name, Pass pass) {
    const ButtonInfo* element = tables_.Buttons.find(name);
    if (!element)
        return;
    if (pass == Pass::Last && element->isKind("scroller")) {
        scrollers_.PaintScroller(*element);
        return;
    }

    BitmapInfo* bitmap =
        tables_.Bitmaps.find(element->inState(kActive) ? element->Active : element->Passive);
    if (!bitmap)
        return;
    if (!bitmap->Loaded)
        images_.LoadSource(*bitmap);
    if (element->isSliderOrKnob() || (pass == Pass::Last && element->isKind("volumeslider")))
        UpdateSliderFrame(*element, *bitmap);
    painter_.PaintBitmap(*bitmap, element->rect());
}

void SceneBuilder::createWindows() {
    stage_.ElementForms.clear();
    for (ButtonInfo& element : tables_.Buttons) {
        const std::shared_ptr<ElementWindow> window = windows_.windowFor(element);
        element.FormIndex = 0;
        if (!window)
            continue;
        stage_.ElementForms.push_back(window);
        element.FormIndex = static_cast<Long>(stage_.ElementForms.size());
        window->init(element.Name);
        window->Start();
        if (auto* equalizer = dynamic_cast<Zm_EQ*>(window.get()))
            equalizer->ShowEqualizerValues(element.Name);
    }
}

void SceneBuilder::runActiveCommands() {
    tables_.forEachElement([this](Long index) {
        ButtonInfo& element = *tables_.Buttons.find(index);
        if (!element.inState(kActive) || element.FunctionName.empty())
            return;
        if (equalsNoCase(element.FunctionName, "close"))
            element.State = kPassive;
        commands_.ExecuteBefehle(element.FunctionName, element.FunctionValue, {});
    });
}

} // namespace zomi
