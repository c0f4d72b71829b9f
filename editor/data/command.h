// Commands: one step of a flow (a character's behaviour) or of an item's
// effect. A command names its kind in the flow-command or the item-command
// catalogue (command_catalogue.h) and stores that kind's parameters: a list
// of integers whose length the catalogue fixes, an optional movement block
// (cEdMove) and an optional shot block (cEdShot), a text, and the common
// fields. Both programs compile this class.
#pragma once
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <string>

#include "common/containers.h"
#include "common/record.h"
#include "editor/data/move_shot_params.h"

class cEdFlow;

// The value-owning holder of a command's optional parameter block: empty, or
// exactly one object it owns. A copy holds its own clone of the source's
// object, never a shared one; an empty holder copies as empty. get() and
// reset() let the record core read and write it as an optional record.
template <class T>
class cParamHolder {
 public:
  cParamHolder() = default;
  cParamHolder(const cParamHolder& other) : m_pObject(Clone(other)) {}
  cParamHolder(cParamHolder&& other) noexcept = default;
  cParamHolder& operator=(const cParamHolder& other) {
    if (this != &other) m_pObject = Clone(other);
    return *this;
  }
  cParamHolder& operator=(cParamHolder&& other) noexcept = default;

  // The held object, or null; owned by the holder.
  T* get() const { return m_pObject.get(); }
  // Empties the holder.
  void reset() { m_pObject.reset(); }
  // Takes ownership of object (null empties the holder).
  void reset(T* object) { m_pObject.reset(object); }
  // Puts a new default object in the holder and returns it.
  T& Create() {
    m_pObject.reset(new T());
    return *m_pObject;
  }
  T* operator->() const { return m_pObject.get(); }
  T& operator*() const { return *m_pObject; }
  explicit operator bool() const { return m_pObject.get() != nullptr; }

  // Both empty, or both holding equal objects.
  bool operator==(const cParamHolder& other) const {
    if (!m_pObject || !other.m_pObject) return !m_pObject && !other.m_pObject;
    return *m_pObject == *other.m_pObject;
  }
  bool operator!=(const cParamHolder& other) const { return !(*this == other); }

 private:
  // A new default object given the source's field values.
  static boost::shared_ptr<T> Clone(const cParamHolder& source) {
    if (!source.m_pObject) return boost::shared_ptr<T>();
    boost::shared_ptr<T> copy(new T());
    *copy = *source.m_pObject;
    return copy;
  }
  boost::shared_ptr<T> m_pObject;
};

class cEdCommand : public cRecord {
 public:
  uint8_t m_IsItemCommand;  // 0: m_Kind is a CommandCatalog kind; 1: an ItemCommandCatalog kind
  uint8_t m_Kind;
  std::string m_Text;            // the message of "メッセージ", the program of "コードの実行"
  int16_t m_Time;                // execution time in 1/10 s
  int16_t m_CloneTime;           // time added per clone value
  uint8_t m_Parallel;            // runs together with the next command
  int16_t m_Sound;               // Sound database entry played with the command
  uint8_t m_OnScreenSound;       // the sound is not played while the character is off screen
  int16_t m_Anime;               // Anime database entry played with the command
  cParamHolder<cEdMove> m_Move;  // movement commands and the warp
  cParamHolder<cEdShot> m_Shot;  // shot, sword and the summons
  cVector<cEdFlow> m_SubFlows;   // the flows a flow change (item kind 1) adds or replaces; edited in 217's flow page
  cVector<int32_t> m_Params;     // the kind's parameters (CommandCatalog count)

  // An empty flow command (kind 0) with the defaults.
  cEdCommand();
  // Deep copies: the copy holds its own parameter blocks and sub-flows.
  cEdCommand(const cEdCommand& other);
  cEdCommand(cEdCommand&& other) noexcept;
  cEdCommand& operator=(const cEdCommand& other);
  cEdCommand& operator=(cEdCommand&& other) noexcept;
  ~cEdCommand() override;

  void RegisterFields(int version) override;
  // Fields 0, both holders emptied, m_OnScreenSound 1; the parameters and
  // sub-flows are left as they are.
  void Reset();
  // Fields, the two optional blocks, the sub-flows and the parameters; the
  // upgrades of older files; in the Game the test-play filter of the
  // sub-flows; then Validate. Sub-flows nested deeper than
  // kMaxSubFlowDepth mark the read as failed.
  void Read(FILE* fp) override;
  // Validate, then the fields, blocks, sub-flows and parameters.
  void Write(FILE* fp) override;
  // Repairs against the database (Database) and the catalogue: a kind
  // outside its catalogue becomes 0, m_Params gets the kind's length, the
  // sword time is derived, database references are made valid; then each
  // sub-flow validates itself.
  void Validate();
  // Repairs the palette references of the shot, sword, summon and item
  // commands against the lists of PaletteLists (palette_entry.h); not part
  // of Read or Write.
  void FixPaletteRefs();

  // The flow-command kind whose rules this command follows (-1: none).
  int FlowKind() const;

  bool operator==(const cEdCommand& other) const;
  bool operator!=(const cEdCommand& other) const { return !(*this == other); }

 private:
  void Upgrade(int version);
  // Parameter i, or 0 when the list is shorter.
  int32_t Param(int i) const { return m_Params.InRange(i) ? m_Params[i] : 0; }
  void SetParam(int i, int32_t value) {
    if (m_Params.InRange(i)) m_Params[i] = value;
  }
  // Moves the parameters from i on up by one place (the last drops out).
  void InsertParam(int i);
};

// How deep commands may nest flows in their sub-flows in a file.
enum { kMaxSubFlowDepth = 16 };

// A new command of a kind of the flow (is_item 0) or item catalogue: its
// parameter list sized to the kind's count (zeros) and the movement or shot
// block the kind uses created with its defaults.
cEdCommand NewCommand(int is_item, int kind);
