// The drawing database: resident objects by handle, the layer and block name tables, loading
// with file handles, and the list of entities appended since the load.
#include "DbDatabase.h"

#include <cwctype>

#include "DbDatabaseImpl.h"

// Registers the class as "AcDbDatabase" with an empty DXF name; createObject() builds an
// OdRxObjectImpl<OdDbDatabase>, which counts references and deletes itself at zero.
ODRX_CONS_DEFINE_MEMBERS(OdDbDatabase, OdRxObject, L"AcDbDatabase", OdString())

namespace {

OdString handleText(OdDbHandle handle) { return handle.ascii(); }

// Gives true for a layer or block table record and sets layer as a side result, so callers know
// which name table the record belongs to; a block record gives true with layer false.
bool isTableRecord(const OdDbObject* object, bool& layer) {
  layer = object->isKindOf(OdDbLayerTableRecord::desc());
  return layer || object->isKindOf(OdDbBlockTableRecord::desc());
}

// The static casts rely on isTableRecord having classified the object first, with the same layer
// flag.
OdString recordName(const OdDbObject* object, bool layer) {
  if (layer) return static_cast<const OdDbLayerTableRecord*>(object)->getName();
  return static_cast<const OdDbBlockTableRecord*>(object)->getName();
}

}  // namespace

OdDbDatabaseImpl::~OdDbDatabaseImpl() {
  // Detach first, so that objects outliving the database (still referenced elsewhere) no longer
  // point at records that are about to go.
  m_stubs.forEach([](OdDbStub& stub) { stub.object->setStub(nullptr); });
  // Each stub holds the one reference addObject added. Releasing them, last added first, leaves
  // any object still referenced elsewhere alive, already detached by the pass above.
  m_stubs.forEachBackwards([](OdDbStub& stub) { stub.object->release(); });
}

// A null handle takes the current handseed, and the seed is then raised past the stored handle.
// Example: with seed 0x20, a null handle gives 0x20 and seed 0x21; handle 0x100 gives seed 0x101;
// handle 0x10 leaves the seed at 0x20.
OdDbObjectId OdDbDatabaseImpl::addObject(OdDbObject* object, OdDbHandle handle, OdDbStub* owner) {
  if (handle.isNull()) handle = m_handseed;
  OdDbStub& stub = m_stubs.add();
  stub.object = object;
  stub.owner = owner;
  stub.handle = handle.value();
  m_byHandle.insert(&stub);
  raiseHandseed(stub.handle + 1);
  object->addRef();
  object->setStub(&stub);
  return OdDbObjectId(&stub);
}

OdDbStub* OdDbDatabaseImpl::find(OdDbHandle handle) const {
  return m_byHandle.find(handle.value());
}

// The seed only ever grows, so setHandseed with a lower value has no effect and handles already
// given out are not reissued.
void OdDbDatabaseImpl::raiseHandseed(OdUInt64 seed) {
  if (seed > m_handseed) m_handseed = seed;
}

// Names are matched case-insensitively by upper-casing each wide character, so "Walls" and "WALLS"
// share one key.
std::wstring OdDbDatabaseImpl::key(const OdString& name) {
  std::wstring k = name.wide();
  for (wchar_t& ch : k) ch = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(ch)));
  return k;
}

OdDbObjectId OdDbDatabaseImpl::findRecord(bool layer, const OdString& name) const {
  const auto& names = layer ? m_layerNames : m_blockNames;
  auto found = names.find(key(name));
  return found == names.end() ? OdDbObjectId::kNull : found->second;
}

// Throws eDuplicateKey when the name, compared case-insensitively, is already taken in that table.
void OdDbDatabaseImpl::checkNameFree(bool layer, const OdString& name) const {
  if (findRecord(layer, name).isNull()) return;
  throw OdError(eDuplicateKey, OdString::formatted(L"A %s named \"%s\" already exists",
                                                   layer ? L"layer" : L"block", name.c_str()));
}

// Callers check the name first, because emplace keeps an existing entry. Clearing the known flag
// makes the next modelSpace() or layerZero() call look the record up again.
void OdDbDatabaseImpl::registerRecord(bool layer, const OdString& name, OdDbObjectId id) {
  (layer ? m_layerNames : m_blockNames).emplace(key(name), id);
  (layer ? m_layers : m_blocks).push_back(id);
  (layer ? m_layerZeroKnown : m_modelSpaceKnown) = false;
}

// The lookup is cached, including a kNull result; registerRecord and renameRecord reset the flag.
OdDbObjectId OdDbDatabaseImpl::modelSpace() const {
  if (!m_modelSpaceKnown) {
    m_modelSpace = findRecord(false, OdDbBlockTableRecord::modelSpaceName());
    m_modelSpaceKnown = true;
  }
  return m_modelSpace;
}

OdDbObjectId OdDbDatabaseImpl::layerZero() const {
  if (!m_layerZeroKnown) {
    m_layerZero = findRecord(true, L"0");
    m_layerZeroKnown = true;
  }
  return m_layerZero;
}

// An unknown old name is ignored. The id keeps its place in the ordered record list; only the name
// map and the cached model space or layer 0 change.
void OdDbDatabaseImpl::renameRecord(bool layer, const OdString& oldName, const OdString& newName) {
  auto& names = layer ? m_layerNames : m_blockNames;
  auto found = names.find(key(oldName));
  if (found == names.end()) return;
  OdDbObjectId id = found->second;
  names.erase(found);
  names.emplace(key(newName), id);
  (layer ? m_layerZeroKnown : m_modelSpaceKnown) = false;
}

// With standardRecords, completeLoad adds layer "0", model space and paper space.
OdDbDatabase::OdDbDatabase(bool standardRecords)
    : m_impl(std::make_unique<OdDbDatabaseImpl>(this)) {
  if (standardRecords) completeLoad();
}

OdDbDatabase::~OdDbDatabase() = default;

OdDbDatabasePtr OdDbDatabase::createEmpty() {
  // Without records: a reader adds the file's own, then calls completeLoad().
  return OdDbDatabasePtr(static_cast<OdDbDatabase*>(new OdRxObjectImpl<OdDbDatabase>(false)));
}

OdDbObjectId OdDbDatabase::getModelSpaceId() const { return m_impl->modelSpace(); }

OdDbObjectId OdDbDatabase::getPaperSpaceId() const {
  return m_impl->findRecord(false, OdDbBlockTableRecord::paperSpaceName());
}

OdDbObjectId OdDbDatabase::getBlockTableRecordId(const OdString& name) const {
  return m_impl->findRecord(false, name);
}

OdDbObjectId OdDbDatabase::getLayerId(const OdString& name) const {
  return m_impl->findRecord(true, name);
}

std::vector<OdDbObjectId> OdDbDatabase::blockTableRecordIds() const {
  return m_impl->records(false);
}

std::vector<OdDbObjectId> OdDbDatabase::layerIds() const { return m_impl->records(true); }

OdDbObjectId OdDbDatabase::addBlockTableRecord(const OdString& name) {
  OdDbBlockTableRecordPtr record = OdDbBlockTableRecord::createObject();
  record->setName(name);
  return addLoadedObject(OdDbObjectId::kNull, record);
}

OdDbObjectId OdDbDatabase::addLayer(const OdString& name) {
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
  layer->setName(name);
  return addLoadedObject(OdDbObjectId::kNull, layer);
}

OdDbHandle OdDbDatabase::handseed() const { return m_impl->handseed(); }

void OdDbDatabase::setHandseed(OdDbHandle seed) { m_impl->raiseHandseed(seed.value()); }

OdDbObjectId OdDbDatabase::getOdDbObjectId(const OdDbHandle& handle) const {
  return OdDbObjectId(m_impl->find(handle));
}

size_t OdDbDatabase::numObjects() const { return m_impl->numObjects(); }

// The checks run before anything is stored, so a rejected object leaves the database unchanged:
// null object, object already in a database, owner from another database or unable to own objects,
// handle in use, then a duplicate name for an ownerless table record.
OdDbObjectId OdDbDatabase::addLoadedObject(OdDbObjectId owner, OdDbObject* object,
                                           OdDbHandle handle) {
  if (!object) throw OdError(eNullObjectPointer, L"addLoadedObject: no object given");
  if (object->stub()) {
    throw OdError(eAlreadyInDb, OdString(L"Object ") + object->getDbHandle().ascii() +
                                    L" is already in a database");
  }
  OdDbStub* ownerStub = owner.stub();
  if (ownerStub && (ownerStub->database() != this || !ownerStub->object->ownedObjectIds())) {
    throw OdError(eInvalidOwnerObject, OdString(L"Object ") + handleText(ownerStub->handle) +
                                           L" cannot own objects of this database");
  }
  if (!handle.isNull() && m_impl->handleInUse(handle)) {
    throw OdError(eDuplicateHandle,
                  OdString(L"Handle ") + handleText(handle) + L" is already in use");
  }
  bool layer = false;
  bool record = !ownerStub && isTableRecord(object, layer);
  if (record) m_impl->checkNameFree(layer, recordName(object, layer));
  OdDbObjectId id = m_impl->addObject(object, handle, ownerStub);
  object->setOpenedForWrite(
      true);  // as an appended object: open for write while the caller holds it
  if (record) m_impl->registerRecord(layer, recordName(object, layer), id);
  // Appending to the owner's id list is what makes the object visible to OdDbObjectIterator.
  if (ownerStub) ownerStub->object->appendOwnedId(id);
  return id;
}

// Adds only the standard records that are missing. It then empties the appended list, so nothing
// added up to this point is reported by appendedSinceLoad.
void OdDbDatabase::completeLoad() {
  if (getLayerId(L"0").isNull()) addLayer(L"0");
  if (getModelSpaceId().isNull()) addBlockTableRecord(OdDbBlockTableRecord::modelSpaceName());
  if (getPaperSpaceId().isNull()) addBlockTableRecord(OdDbBlockTableRecord::paperSpaceName());
  m_impl->clearAppended();
}

// Returns a copy holding only ids not erased since they were appended.
std::vector<OdDbObjectId> OdDbDatabase::appendedSinceLoad() const {
  std::vector<OdDbObjectId> live;
  for (OdDbObjectId id : m_impl->appended()) {
    if (!id.isErased()) live.push_back(id);
  }
  return live;
}

// saveLossless calls this after committing, so the entities it wrote are not appended again on the
// next save.
void OdDbDatabase::clearAppendedSinceLoad() { m_impl->clearAppended(); }

// The data is opaque here; the DXF writer casts it to its SourceRecord and trusts it only when the
// record's magic matches.
void OdDbDatabase::setSourceData(std::shared_ptr<void> data) {
  m_impl->sourceData = std::move(data);
}

std::shared_ptr<void> OdDbDatabase::sourceData() const { return m_impl->sourceData; }

void OdDbDatabase::setFilename(const OdString& path) { m_impl->filename = path; }

OdString OdDbDatabase::getFilename() const { return m_impl->filename; }
