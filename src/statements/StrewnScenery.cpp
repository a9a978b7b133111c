/*
 * Turns the brush's strewn trees or rocks into confirmed objects. Each carries its type, its
 * picture and a function that takes the section name and game point the object receives. That
 * function runs confirmScenery with boxes built from the strewn kind index, size and rotation.
 */
#include "statements/StrewnScenery.h"

#include "model/Coordinates.h"
#include "model/NameTable.h"
#include "model/ObjectKinds.h"

std::vector<ConfirmedObject> strewnScenery(SceneryKind kind, const std::vector<StrewnObject>& strewn)
{
    const TypeKey type = typeOfEditor(kind);
    const QStringList& kinds = sceneryTraits(kind).kinds().names();
    std::vector<ConfirmedObject> objects;
    objects.reserve(strewn.size());
    for (const StrewnObject& object : strewn) {
        // QStringList::value gives an empty text for an index outside the list. The kind look-up
        // then gets that empty text.
        const SceneryBoxes boxes{kinds.value(object.kind), QString::number(object.percent),
                                 QString::number(object.degrees)};
        // The lambda holds kind and boxes by value, so it does not depend on the strewn vector
        // after this returns.
        objects.push_back({type, object.picture, [kind, boxes](const QString& name, GamePoint game) {
                               return confirmScenery(kind, name, boxes, game.x, game.z).batch;
                           }});
    }
    return objects;
}
