// Iterators over the objects a container owns, by index into the container's id list.
#include "DbObjectIterator.h"

#include "DbDatabaseImpl.h"

ODRX_NO_CONS_DEFINE_MEMBERS(OdDbObjectIterator, OdRxObject, L"OdDbObjectIterator")

OdDbObjectIteratorPtr OdDbObjectIterator::createObject(OdDbObjectId container, bool atBeginning,
                                                       bool skipErased) {
  // The iterator is reference counted through OdRxObjectImpl.
  OdDbObjectIteratorPtr it(
      static_cast<OdDbObjectIterator*>(new OdRxObjectImpl<OdDbObjectIterator>));
  it->m_container = container;
  it->start(atBeginning, skipErased);
  return it;
}

void OdDbObjectIterator::start(bool atBeginning, bool skipErased) {
  OdDbObject* container = residentObject(m_container);
  // A container that is not resident, or that has no id list, leaves m_list null, so done() is
  // true at once.
  m_list = container ? container->ownedObjectIds() : nullptr;
  const std::vector<OdDbObjectId>* list = ids();
  long size = list ? static_cast<long>(list->size()) : 0;
  // Starting at the end of an empty list gives index -1, which done() reports as finished.
  m_index = atBeginning ? 0 : size - 1;
  if (skipErased) skipErasedFrom(atBeginning);
}

bool OdDbObjectIterator::done() const {
  const std::vector<OdDbObjectId>* list = ids();
  return !list || m_index < 0 || m_index >= static_cast<long>(list->size());
}

void OdDbObjectIterator::step(bool forward, bool skipErased) {
  // Once past either end the iterator stays there, so a walk cannot step back into the list.
  if (done()) return;
  m_index += forward ? 1 : -1;
  if (skipErased) skipErasedFrom(forward);
}

void OdDbObjectIterator::skipErasedFrom(bool forward) {
  const std::vector<OdDbObjectId>* list = ids();
  if (!list) return;
  const long size = static_cast<long>(list->size());
  // The search moves the way the walk goes and may run off the end, which then ends the iteration.
  while (m_index >= 0 && m_index < size && (*list)[static_cast<size_t>(m_index)].isErased()) {
    m_index += forward ? 1 : -1;
  }
}

const OdDbObjectId* OdDbObjectIterator::current() const {
  const std::vector<OdDbObjectId>* list = ids();
  if (!list || m_index < 0 || m_index >= static_cast<long>(list->size())) return nullptr;
  return &(*list)[static_cast<size_t>(m_index)];
}

OdDbObjectId OdDbObjectIterator::objectId() const {
  const OdDbObjectId* id = current();
  return id ? *id : OdDbObjectId::kNull;
}

OdDbEntityPtr OdDbObjectIterator::entity(OdDb::OpenMode mode, bool openErased) {
  const OdDbObjectId* id = current();
  if (!id) return OdDbEntityPtr();
  // This throws on erased ids unless openErased is set, and on conflicting opens. queryX has added
  // a reference, which kOdRxObjAttach takes over; a non-entity gives a null pointer.
  OdDbObjectPtr object = id->safeOpenObject(mode, openErased);
  return OdDbEntityPtr(static_cast<OdDbEntity*>(object->queryX(OdDbEntity::desc())),
                       kOdRxObjAttach);
}

// Linear search that ignores erased flags; on a miss the position stays as it was.
bool OdDbObjectIterator::seek(OdDbObjectId id) {
  const std::vector<OdDbObjectId>* list = ids();
  if (!list) return false;
  for (size_t i = 0; i < list->size(); ++i) {
    if ((*list)[i] != id) continue;
    m_index = static_cast<long>(i);
    return true;
  }
  return false;
}
