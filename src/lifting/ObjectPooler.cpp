/*
 * Sets a popup's local scale to 0.7, replacing its previous scale.
 */
#include "lifting/ObjectPooler.h"

void ObjectPooler::Prepare(platform::GameObject& object) {
    object.transform().SetLocalScale({0.7f, 0.7f, 0.7f});
}
