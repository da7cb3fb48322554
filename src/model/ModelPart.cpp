/*
 * Turns a list of parts into a template that adds one child with a Shape per part, and mirrors
 * such a list for the other side.
 */
#include "model/ModelPart.h"

#include <string>
#include <utility>

#include "platform/core/GameObject.h"

platform::ViewTemplate MakeModelView(std::vector<ModelPart> parts) {
    // The lambda owns the parts, so the template can outlive the caller and run again for another
    // root.
    return [parts = std::move(parts)](platform::GameObject& root) {
        for (const ModelPart& part : parts) {
            platform::GameObject& child = root.AddChild("Part");
            child.transform().SetLocalPosition(part.offset);
            child.transform().SetLocalEulerAngles(part.rotation);
            auto& shape = child.AddComponent<platform::Shape>();
            shape.kind = part.kind;
            shape.size = part.size;
            shape.color = part.color;
        }
    };
}

std::vector<ModelPart> MirrorModel(std::vector<ModelPart> parts) {
    // Reflecting x flips the turn about the other two axes.
    for (ModelPart& part : parts) {
        // An offset x of 0.3 becomes -0.3 and a y turn of 30 becomes -30, while the x turn stays.
        // The list is taken by value, so the caller's copy keeps its side.
        part.offset.x = -part.offset.x;
        part.rotation.y = -part.rotation.y;
        part.rotation.z = -part.rotation.z;
    }
    return parts;
}
