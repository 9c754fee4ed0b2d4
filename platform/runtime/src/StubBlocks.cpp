#include "StubBlocks.h"

#include <sys/mman.h>

#include <cstdlib>
#include <new>

// Under the address sanitizer (GCC says so by a macro, clang by a feature) blocks come from the
// allocator, whose memory the leak checker scans: records are what keep a drawing's objects
// reachable when a batch run leaves the drawing to the process exit.
#if defined(__SANITIZE_ADDRESS__)
#define QUORLEX_BLOCKS_FROM_MALLOC 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUORLEX_BLOCKS_FROM_MALLOC 1
#endif
#endif

namespace {

#if defined(QUORLEX_BLOCKS_FROM_MALLOC)
void* mapAlignedBlock() {
  void* block = std::aligned_alloc(kStubBlockBytes, kStubBlockBytes);
  if (block == nullptr) throw std::bad_alloc();
  return block;
}

void unmapBlock(void* block) { std::free(block); }
#else

// A block aligned to its size: twice its size is mapped and the ends beyond the aligned block
// are given back. Pages come as records are added (a small drawing touches a few).
void* mapAlignedBlock() {
  void* area = ::mmap(nullptr, 2 * kStubBlockBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (area == MAP_FAILED) throw std::bad_alloc();
  const auto start = reinterpret_cast<std::uintptr_t>(area);
  const std::uintptr_t aligned = (start + kStubBlockBytes - 1) & ~(kStubBlockBytes - 1);
  if (aligned > start) ::munmap(area, aligned - start);
  const std::uintptr_t end = start + 2 * kStubBlockBytes;
  if (end > aligned + kStubBlockBytes) {
    ::munmap(reinterpret_cast<void*>(aligned + kStubBlockBytes), end - aligned - kStubBlockBytes);
  }
  return reinterpret_cast<void*>(aligned);
}

void unmapBlock(void* block) { ::munmap(block, kStubBlockBytes); }
#endif

}  // namespace

StubBlocks::~StubBlocks() {
  for (void* block : m_blocks) unmapBlock(block);
}

OdDbStub& StubBlocks::add() {
  if (m_size == m_blocks.size() * kPerBlock) {
    m_blocks.reserve(m_blocks.size() + 1);
    void* block = mapAlignedBlock();
    m_blocks.push_back(block);
    new (block) StubBlockHead{m_database, {}};
  }
  const std::size_t i = m_size;
  OdDbStub* stub =
      new (&reinterpret_cast<OdDbStub*>(m_blocks[i / kPerBlock])[1 + i % kPerBlock]) OdDbStub();
  ++m_size;
  return *stub;
}
