// Private: where a database keeps its object records. Records live in blocks aligned to their
// size, each headed by its database, so that a record finds its database from its own address
// and carries no pointer to it: a drawing may hold millions of records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "OdaCommon.h"

class OdDbDatabase;
class OdDbObject;

inline constexpr std::size_t kStubBlockBytes = std::size_t{1} << 20;

class OdDbStub {
 public:
  OdDbObject* object = nullptr;  // the database's reference
  OdDbStub* owner = nullptr;
  OdUInt64 handle = 0;
  bool erased = false;
  bool openForWrite = false;  // kept here, in the padding, rather than in every object

  inline OdDbDatabase* database() const;
};

struct StubBlockHead {
  OdDbDatabase* database;
  alignas(OdDbStub) unsigned char padding[sizeof(OdDbStub) - sizeof(OdDbDatabase*)];
};
static_assert(sizeof(StubBlockHead) == sizeof(OdDbStub), "the head takes one record's room");

OdDbDatabase* OdDbStub::database() const {
  const auto block = reinterpret_cast<std::uintptr_t>(this) & ~(kStubBlockBytes - 1);
  return reinterpret_cast<const StubBlockHead*>(block)->database;
}

// Records in the order they were added; a record never moves.
class StubBlocks {
 public:
  explicit StubBlocks(OdDbDatabase* database) : m_database(database) {}
  ~StubBlocks();
  StubBlocks(const StubBlocks&) = delete;
  StubBlocks& operator=(const StubBlocks&) = delete;

  // A fresh record of this database.
  OdDbStub& add();
  std::size_t size() const { return m_size; }

  template <typename F>
  void forEach(F f) {
    for (std::size_t i = 0; i < m_size; ++i) f(at(i));
  }
  template <typename F>
  void forEachBackwards(F f) {
    for (std::size_t i = m_size; i-- > 0;) f(at(i));
  }

 private:
  static constexpr std::size_t kPerBlock = kStubBlockBytes / sizeof(OdDbStub) - 1;
  OdDbStub& at(std::size_t i) {
    return reinterpret_cast<OdDbStub*>(m_blocks[i / kPerBlock])[1 + i % kPerBlock];
  }

  OdDbDatabase* m_database;
  std::vector<void*> m_blocks;
  std::size_t m_size = 0;
};
