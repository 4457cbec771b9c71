#pragma once

#include <string>

namespace Engine {

class FieldVisitor;

// An authored configuration object loaded from content. Its id is unique across all content and is how
// other assets refer to it. Fields are bound by `Fields`; `OnAfterLoad` runs once every asset's fields and
// references are resolved (a table rebuilds its lookup there). Only FieldVisitor is declared here, so a
// data type's header stays light: the file that defines `Fields` includes engine/content/Fields.h.
class Asset {
  public:
    virtual ~Asset() = default;

    const std::string& Id() const { return m_id; }
    void SetId(std::string id) { m_id = std::move(id); }

    virtual void Fields(FieldVisitor&) {}
    virtual void OnAfterLoad() {}

  private:
    std::string m_id;
};

}  // namespace Engine
