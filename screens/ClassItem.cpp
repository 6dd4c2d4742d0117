/*
 * Fills a class title from its catalogue entry; the class kind picks the background from the
 * scene's table, and a title lacking a background or label skips that part.
 */
#include "screens/ClassItem.h"

#include "course/Class.h"
#include "platform/scene/CloneMap.h"
#include "screens/SpriteTable.h"

namespace Orvane {

void ClassItem::Init(const Class& classInfo) {
    if (background)
        background->picture = SpriteTable::At(backSprites, classInfo.type, "ClassItem.backSprites");
    if (nameTxt) nameTxt->text = classInfo.name;
}

void ClassItem::RemapReferences(const CloneMap& map) {
    map.Remap(background);
    map.Remap(nameTxt);
}

}  // namespace Orvane
