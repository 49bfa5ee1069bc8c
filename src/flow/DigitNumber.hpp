#pragma once

namespace burger {

class SceneObject;

// A number from 0 to 99 drawn with digit pictures: an object holding two places, the
// tens and then the ones, each holding the ten digits 0 to 9 in that order, one of which
// shows. A number under ten shows its ones alone, where the two places' middle is.
class DigitNumber {
public:
    // A scene error naming `field` unless `number` is built so.
    static void check(const SceneObject* number, const char* field);
    static void show(SceneObject& number, int value);
};

} // namespace burger
