// The root object, runtime classes and the class dictionary.
#include "RxObject.h"

#include <algorithm>
#include <atomic>
#include <cassert>
#include <map>
#include <mutex>
#include <vector>

#include "OdError.h"
#include "SmartPtr.h"

namespace {

// Live objects are counted per thread, in a counter only that thread writes: a plain load and
// store, where one shared atomic took a locked instruction per object and bounced its cache line
// between the two threads that read a large drawing. A thread that ends adds its count to the
// retired total. The sum is exact whenever no other thread is making or destroying objects,
// which is when callers read it.
struct LiveCounts {
  std::mutex mutex;
  long retired = 0;
  std::vector<const std::atomic<long>*> threads;
};

LiveCounts& liveCounts() {  // never destroyed: objects may go during static destruction
  static LiveCounts* counts = new LiveCounts;
  return *counts;
}

struct ThreadCount {
  std::atomic<long> live;  // written only by its own thread
  bool registered;
  bool ended;  // the thread is ending: its counts go straight to the retired total
};

// Initial-exec: this library is loaded with the program, and the count is touched for every
// object made or destroyed.
__attribute__((tls_model("initial-exec"))) thread_local constinit ThreadCount t_count{};

struct ThreadCountRetirer {
  ~ThreadCountRetirer() {
    LiveCounts& all = liveCounts();
    std::lock_guard<std::mutex> lock(all.mutex);
    all.retired += t_count.live.load(std::memory_order_relaxed);
    all.threads.erase(std::find(all.threads.begin(), all.threads.end(), &t_count.live));
    t_count.registered = false;
    t_count.ended = true;
  }
};

void countLive(long delta) {
  ThreadCount& mine = t_count;
  if (!mine.registered) [[unlikely]] {
    LiveCounts& all = liveCounts();
    std::lock_guard<std::mutex> lock(all.mutex);
    if (mine.ended) {
      all.retired += delta;
      return;
    }
    all.threads.push_back(&mine.live);
    mine.registered = true;
    thread_local ThreadCountRetirer retirer;  // retires the count when the thread ends
    (void)retirer;
  }
  mine.live.store(mine.live.load(std::memory_order_relaxed) + delta, std::memory_order_relaxed);
}

struct ClassDictionary {
  std::mutex mutex;
  std::map<std::wstring, OdRxClass*> byName;
  std::vector<OdRxClass*> inOrder;
};

// Never destroyed: classes are function-local statics of many libraries and may be used while
// other statics are torn down.
ClassDictionary& dictionary() {
  static ClassDictionary* dict = new ClassDictionary;
  return *dict;
}

}  // namespace

OdRxObject::OdRxObject() { countLive(1); }
OdRxObject::OdRxObject(const OdRxObject&) { countLive(1); }
OdRxObject::~OdRxObject() { countLive(-1); }

long odrxLiveObjectCount() {
  LiveCounts& all = liveCounts();
  std::lock_guard<std::mutex> lock(all.mutex);
  long sum = all.retired;
  for (const std::atomic<long>* count : all.threads) sum += count->load(std::memory_order_relaxed);
  return sum;
}

OdRxClass* OdRxObject::desc() {
  static OdRxClass* cls = new OdRxClass(L"OdRxObject", nullptr);
  return cls;
}

OdRxClass* OdRxObject::isA() const { return desc(); }

OdRxObject* OdRxObject::queryX(const OdRxClass* cls) const {
  if (!cls || !isA()->isDerivedFrom(cls)) return nullptr;
  OdRxObject* self = const_cast<OdRxObject*>(this);
  self->addRef();
  return self;
}

OdRxObject* OdRxObject::x(const OdRxClass* cls) const {
  OdRxObject* result = queryX(cls);
  if (!result) throw OdError_NotThatKindOfClass(isA(), cls);
  return result;
}

long OdRxObject::numRefs() const { return 1; }

OdRxObjectPtr OdRxObject::clone() const {
  throw OdError(eNotApplicable,
                OdString(L"Objects of class ") + isA()->name() + L" cannot be cloned");
}

void OdRxObject::copyFrom(const OdRxObject* other) {
  (void)other;
  throw OdError(eNotApplicable,
                OdString(L"Objects of class ") + isA()->name() + L" cannot be copied");
}

OdRx::Ordering OdRxObject::comparedTo(const OdRxObject* other) const {
  return other == this ? OdRx::kEqual : OdRx::kNotOrderable;
}

bool OdRxObject::isEqualTo(const OdRxObject* other) const { return other == this; }

bool OdRxObject::isKindOf(const OdRxClass* cls) const { return cls && isA()->isDerivedFrom(cls); }

OdRxObjectPtr OdRxObject::cast(const OdRxObject* object) { return OdRxObjectPtr(object); }

OdRxClass::OdRxClass(const OdString& name, OdRxClass* parent, Constructor constructor,
                     const OdString& dxfName)
    : m_name(name), m_dxfName(dxfName), m_parent(parent), m_constructor(constructor) {
  ClassDictionary& dict = dictionary();
  std::lock_guard<std::mutex> lock(dict.mutex);
  [[maybe_unused]] bool inserted = dict.byName.emplace(name.wide(), this).second;
  assert(inserted && "a runtime class name is registered twice");
  dict.inOrder.push_back(this);
}

OdRxClass::~OdRxClass() {
  ClassDictionary& dict = dictionary();
  std::lock_guard<std::mutex> lock(dict.mutex);
  dict.byName.erase(m_name.wide());
  std::erase(dict.inOrder, this);
}

bool OdRxClass::isDerivedFrom(const OdRxClass* other) const {
  for (const OdRxClass* cls = this; cls; cls = cls->m_parent) {
    if (cls == other) return true;
  }
  return false;
}

OdRxObjectPtr OdRxClass::create() const {
  if (!m_constructor) {
    throw OdError(eNotApplicable, OdString(L"Class ") + m_name + L" cannot be instantiated");
  }
  return m_constructor();
}

OdRxClass* odrxFindClass(const OdString& name) {
  ClassDictionary& dict = dictionary();
  std::lock_guard<std::mutex> lock(dict.mutex);
  auto found = dict.byName.find(name.wide());
  return found == dict.byName.end() ? nullptr : found->second;
}

std::vector<OdRxClass*> odrxAllClasses() {
  ClassDictionary& dict = dictionary();
  std::lock_guard<std::mutex> lock(dict.mutex);
  return dict.inOrder;
}
