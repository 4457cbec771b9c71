/*
 * Copies the declared fields of one object into another in two passes over the same visitor
 * interface. The first pass walks the source with a recorder that turns its fields into a tree of
 * records. The second walks the target with a writer that looks each field up by name in that tree
 * and assigns what it finds. The tree belongs to CopyFields and the visitors hold references into
 * it, so it must outlive them, and recording must finish before writing starts.
 */
#include "engine/content/FieldCopy.h"

#include <string>
#include <variant>
#include <vector>

#include "engine/content/Fields.h"

namespace Engine {

namespace {

// One field as the source held it: a value, or the rows below it (a nested row's fields, a sequence's
// elements, a polymorphic row's fields).
struct FieldRecord {
    using Value = std::variant<std::monostate, bool, int, long long, float, double, std::string, glm::vec2,
                               glm::vec3, glm::vec4, Asset*, GameObject*>;

    // Empty for a sequence element bound as a single value. A std::vector<int> holding 4 and 7
    // becomes one record with two children, each of which has one child with an empty name,
    // holding 4 and 7.
    std::string name;
    // std::monostate marks a record that carries rows instead of a value. An enumeration is stored
    // as its int. The pointers are only borrowed: a record neither owns nor copies what they point
    // at.
    Value value;
    std::string type;                   // a polymorphic row's class; empty for an empty field
    std::vector<FieldRecord> children;  // nested fields; for a sequence, one record per element
};

using FieldRecords = std::vector<FieldRecord>;

// Reads the visited object's fields into records; writes nothing.
class FieldRecorder final : public FieldVisitor {
  public:
    explicit FieldRecorder(FieldRecords& records) : m_records(records) {}

    void Field(std::string_view name, bool& value) override { add(name, value); }
    void Field(std::string_view name, int& value) override { add(name, value); }
    void Field(std::string_view name, long long& value) override { add(name, value); }
    void Field(std::string_view name, float& value) override { add(name, value); }
    void Field(std::string_view name, double& value) override { add(name, value); }
    void Field(std::string_view name, std::string& value) override { add(name, value); }
    void Field(std::string_view name, glm::vec2& value) override { add(name, value); }
    void Field(std::string_view name, glm::vec3& value) override { add(name, value); }
    void Field(std::string_view name, glm::vec4& value) override { add(name, value); }
    void Enum(std::string_view name, int& value, const std::vector<std::pair<std::string, int>>&) override {
        add(name, value);
    }
    void Nested(std::string_view name, const std::function<void(FieldVisitor&)>& visit) override {
        // The nested recorder appends to the new record's own children and not to m_records, so
        // the reference that add returned stays valid during the visit.
        FieldRecorder nested(add(name, std::monostate{}).children);
        visit(nested);
    }
    void Sequence(std::string_view name, std::size_t count, const std::function<void(std::size_t)>&,
                  const std::function<void(std::size_t, FieldVisitor&)>& element) override {
        FieldRecords& elements = add(name, std::monostate{}).children;
        // Sized once, before the loop, so the recorders can hold references into the elements. An
        // empty sequence still leaves a record, without children, which later makes the writer
        // empty the target's sequence.
        elements.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            FieldRecorder recorder(elements[i].children);
            element(i, recorder);
        }
    }
    void AssetReference(std::string_view name, Asset* current, const std::function<bool(Asset*)>&) override {
        add(name, current);
    }
    void SceneReference(std::string_view name, GameObject* current,
                        const std::function<bool(GameObject*)>&) override {
        add(name, current);
    }
    void Polymorphic(std::string_view name, const std::function<std::string()>& currentType,
                     const std::function<bool(const std::string&)>&,
                     const std::function<void(FieldVisitor&)>& visit) override {
        FieldRecord& record = add(name, std::monostate{});
        record.type = currentType();
        // The record is kept even without a row, so that the writer can tell an empty field, which
        // empties the target's, from a field the source never declared.
        if (record.type.empty()) return;
        FieldRecorder row(record.children);
        visit(row);
    }

  private:
    template <class T>
    FieldRecord& add(std::string_view name, const T& value) {
        // The variant takes the alternative of exactly T. A null reference is therefore stored as
        // a null Asset* or GameObject*, not as std::monostate, and is copied like any other
        // reference.
        return m_records.emplace_back(FieldRecord{std::string(name), value, {}, {}});
    }

    FieldRecords& m_records;
};

// Gives the visited object's fields the recorded values, each by its name; a field with no record of its
// name and kind keeps its value.
class FieldWriter final : public FieldVisitor {
  public:
    explicit FieldWriter(const FieldRecords& records) : m_records(records) {}

    void Field(std::string_view name, bool& value) override { take(name, value); }
    void Field(std::string_view name, int& value) override { take(name, value); }
    void Field(std::string_view name, long long& value) override { take(name, value); }
    void Field(std::string_view name, float& value) override { take(name, value); }
    void Field(std::string_view name, double& value) override { take(name, value); }
    void Field(std::string_view name, std::string& value) override { take(name, value); }
    void Field(std::string_view name, glm::vec2& value) override { take(name, value); }
    void Field(std::string_view name, glm::vec3& value) override { take(name, value); }
    void Field(std::string_view name, glm::vec4& value) override { take(name, value); }
    void Enum(std::string_view name, int& value, const std::vector<std::pair<std::string, int>>&) override {
        take(name, value);
    }
    void Nested(std::string_view name, const std::function<void(FieldVisitor&)>& visit) override {
        if (const FieldRecord* record = find(name)) {
            FieldWriter nested(record->children);
            visit(nested);
        }
    }
    void Sequence(std::string_view name, std::size_t, const std::function<void(std::size_t)>& resize,
                  const std::function<void(std::size_t, FieldVisitor&)>& element) override {
        const FieldRecord* record = find(name);
        if (!record) return;
        // The target's own length plays no part: three elements written from two records end as
        // two. Resizing comes first because element(i, ...) reaches into the storage it makes.
        resize(record->children.size());
        for (std::size_t i = 0; i < record->children.size(); ++i) {
            FieldWriter writer(record->children[i].children);
            element(i, writer);
        }
    }
    void AssetReference(std::string_view name, Asset*, const std::function<bool(Asset*)>& assign) override {
        // A recorded null passes this test too, so a null reference in the source clears the
        // target's.
        if (const FieldRecord* record = find(name))
            if (auto* asset = std::get_if<Asset*>(&record->value)) assign(*asset);
    }
    void SceneReference(std::string_view name, GameObject*,
                        const std::function<bool(GameObject*)>& assign) override {
        if (const FieldRecord* record = find(name))
            if (auto* object = std::get_if<GameObject*>(&record->value)) assign(*object);
    }
    void Polymorphic(std::string_view name, const std::function<std::string()>&,
                     const std::function<bool(const std::string&)>& create,
                     const std::function<void(FieldVisitor&)>& visit) override {
        const FieldRecord* record = find(name);
        // create runs even for an empty type, because that is what drops the row the target holds.
        // The visit is then skipped, as it is when create fails, since there is no new row to
        // fill.
        if (!record || !create(record->type) || record->type.empty()) return;
        FieldWriter row(record->children);
        visit(row);
    }

  private:
    // The record of that name, looked for from the one after the last found (the usual case: both objects
    // visit their fields in the same order), then from the start.
    const FieldRecord* find(std::string_view name) {
        // With three records and m_next at 3, the search tries 0, 1, 2. With no records the loop
        // body never runs, so the modulo never divides by zero.
        for (std::size_t n = 0; n < m_records.size(); ++n) {
            const std::size_t i = (m_next + n) % m_records.size();
            if (m_records[i].name != name) continue;
            // May equal the number of records; the modulo above wraps it. Starting after the last
            // match also lets two records of one name be taken in turn.
            m_next = i + 1;
            return &m_records[i];
        }
        return nullptr;
    }
    template <class T>
    void take(std::string_view name, T& value) {
        // The kinds must match exactly, without conversion: an int recorded under the name of a
        // float field leaves that float as it was.
        if (const FieldRecord* record = find(name))
            if (const T* recorded = std::get_if<T>(&record->value)) value = *recorded;
    }

    const FieldRecords& m_records;
    std::size_t m_next = 0;
};

}  // namespace

void CopyFields(const std::function<void(FieldVisitor&)>& visitSource,
                const std::function<void(FieldVisitor&)>& visitTarget) {
    // Records hold copies of the values, so nothing the writer changes in the target can alter
    // what is still to be copied.
    FieldRecords records;
    FieldRecorder recorder(records);
    visitSource(recorder);
    FieldWriter writer(records);
    visitTarget(writer);
}

}  // namespace Engine
