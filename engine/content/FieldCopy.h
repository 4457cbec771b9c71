#pragma once

#include <functional>

namespace Engine {

class FieldVisitor;

// Copies an object's state through the fields it declares (`Fields`, see engine/content/Fields.h): the
// source's fields are read first, then the target's fields, visited the same way, take them by name.
// Primitives, enumerations, nested rows and sequences take the source's values; references point where
// the source's point; polymorphic rows are made anew, of the source row's class, and copied in turn. A
// field the target declares and the source does not keeps its value, so the copy is whole only between
// objects of one class. Whatever an object does not declare as a field is not copied.
void CopyFields(const std::function<void(FieldVisitor&)>& visitSource,
                const std::function<void(FieldVisitor&)>& visitTarget);

template <class T>
void CopyFields(T& source, T& target) {
    CopyFields([&source](FieldVisitor& f) { source.Fields(f); },
               [&target](FieldVisitor& f) { target.Fields(f); });
}

}  // namespace Engine
