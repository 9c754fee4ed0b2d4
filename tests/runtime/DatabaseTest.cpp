// The drawing database: records and names, handles, appending, the open/close discipline,
// erasure, iteration, loading with file handles, and object lifetime.
#include <gtest/gtest.h>

#include <algorithm>

#include "DbDatabase.h"
#include "DbLine.h"
#include "DbPoint.h"
#include "DbSSet.h"

namespace {

// Opens model space for write only for the length of this call, so the record is closed again on
// return. The appended entity stays open for write for as long as the caller keeps its own pointer
// to it.
OdDbObjectId appendToModelSpace(OdDbDatabase* db, OdDbEntity* entity) {
  OdDbBlockTableRecordPtr modelSpace = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  return modelSpace->appendOdDbEntity(entity);
}

// The local pointer is dropped on return, so the new point at (x, 0, 0) is already closed when the
// caller gets its id.
OdDbObjectId appendPoint(OdDbDatabase* db, double x) {
  OdDbPointPtr point = OdDbPoint::createObject();
  point->setPosition(OdGePoint3d(x, 0, 0));
  return appendToModelSpace(db, point);
}

// Opens model space for read and returns the x of each entity in iterator order. Each entity goes
// through the checked cast to a point, which throws for any other class, so this helper suits
// drawings that hold only points.
std::vector<double> modelSpaceXs(OdDbDatabase* db) {
  std::vector<double> xs;
  OdDbBlockTableRecordPtr modelSpace = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = modelSpace->newIterator(); !it->done(); it->step()) {
    OdDbPointPtr point = it->entity();
    xs.push_back(point->position().x);
  }
  return xs;
}

TEST(RuntimeDatabase, NewDrawingHasTheStandardRecords) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbObjectId modelSpace = db->getModelSpaceId();
  ASSERT_FALSE(modelSpace.isNull());
  EXPECT_NE(modelSpace, db->getPaperSpaceId());
  // Lookup ignores case, while the stored name keeps its mixed case, as the next check shows.
  EXPECT_EQ(db->getBlockTableRecordId(L"*MODEL_SPACE"), modelSpace) << "names ignore case";
  OdDbBlockTableRecordPtr record = modelSpace.safeOpenObject();
  EXPECT_STREQ(record->getName().c_str(), L"*Model_Space");
  EXPECT_TRUE(record->isLayout());
  OdDbLayerTableRecordPtr layer = db->getLayerId(L"0").safeOpenObject();
  EXPECT_STREQ(layer->getName().c_str(), L"0");
  EXPECT_TRUE(db->getLayerId(L"Survey").isNull());
  // addLayer throws for a name that is already taken, here the standard layer "0".
  EXPECT_THROW(db->addLayer(L"0"), OdError);
  EXPECT_EQ(modelSpace.database(), db.get());
}

TEST(RuntimeDatabase, AppendGivesFreshHandlesInDrawingOrder) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  // handseed is the next handle to hand out: the first append takes exactly the seed, and
  // afterwards the seed lies above every handle given out.
  OdDbHandle seed = db->handseed();
  OdDbObjectId first = appendPoint(db, 1);
  OdDbObjectId second = appendPoint(db, 2);
  EXPECT_EQ(first.getHandle().value(), seed.value());
  EXPECT_GT(second.getHandle().value(), first.getHandle().value());
  EXPECT_GT(db->handseed().value(), second.getHandle().value());
  EXPECT_EQ(db->getOdDbObjectId(second.getHandle()), second);
  // Iteration follows append order, so the points come back as 1, then 2.
  EXPECT_EQ(modelSpaceXs(db), (std::vector<double>{1, 2}));

  OdDbObjectPtr point = first.safeOpenObject();
  EXPECT_EQ(point->ownerId(), db->getModelSpaceId());
  EXPECT_STREQ(OdDbEntityPtr(point)->layer().c_str(), L"0");
}

TEST(RuntimeDatabase, AppendedEntityIsOpenForWriteUntilReleased) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbLinePtr line = OdDbLine::createObject();
  // appendOdDbEntity leaves the caller's pointer holding the line open for write with an open
  // count of 1. Any further open, even for read, throws until that pointer is released.
  OdDbObjectId id = appendToModelSpace(db, line);
  EXPECT_TRUE(line->isWriteEnabled());
  EXPECT_EQ(line->openCount(), 1);
  EXPECT_THROW(id.safeOpenObject(), OdError_WasOpenForWrite);
  line.release();
  OdDbObjectPtr reopened = id.safeOpenObject();
  EXPECT_TRUE(reopened->isReadEnabled());
  EXPECT_FALSE(reopened->isWriteEnabled());
}

// Encodes the sharing rule: any number of readers may share an object, a writer needs it closed,
// and an object open for write admits no one. For example, the row {kOpenForRead, kForWrite}
// expects eWasOpenForRead.
TEST(RuntimeDatabase, OpenDiscipline) {
  enum State { kClosed, kOpenForRead, kOpenForWrite };
  struct Case {
    State state;
    OdDb::OpenMode mode;
    OdResult expected;
  };
  const Case cases[] = {
      {kClosed, OdDb::kForRead, eOk},
      {kClosed, OdDb::kForWrite, eOk},
      {kOpenForRead, OdDb::kForRead, eOk},
      {kOpenForRead, OdDb::kForWrite, eWasOpenForRead},
      {kOpenForWrite, OdDb::kForRead, eWasOpenForWrite},
      {kOpenForWrite, OdDb::kForWrite, eWasOpenForWrite},
  };
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbObjectId id = appendPoint(db, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << c.state << ", mode " << c.mode);
    // holder keeps the object in the state under test and is released at the end of each pass, so
    // the next row starts from closed.
    OdDbObjectPtr holder;
    if (c.state != kClosed) {
      holder = id.safeOpenObject(c.state == kOpenForWrite ? OdDb::kForWrite : OdDb::kForRead);
    }
    {
      // The out-parameter form returns the code and leaves the pointer null on failure. The inner
      // scope closes viaOpen before the next open, so it never adds to the open count.
      OdDbObjectPtr viaOpen;
      EXPECT_EQ(id.openObject(viaOpen, c.mode), c.expected);
      EXPECT_EQ(viaOpen.isNull(), c.expected != eOk);
    }
    // The returning form reports failure only as a null pointer.
    EXPECT_EQ(id.openObject(c.mode).isNull(), c.expected != eOk);
    if (c.expected == eOk) {
      OdDbObjectPtr viaSafe = id.safeOpenObject(c.mode);
      // The count includes holder, so it is 2 when the object was already open for read, and 1
      // from closed.
      EXPECT_EQ(viaSafe->openCount(), c.state == kClosed ? 1 : 2);
      EXPECT_EQ(viaSafe->isWriteEnabled(), c.mode == OdDb::kForWrite);
      continue;
    }
    // On refusal the throwing form raises OdError_OpenFailed with the same code openObject
    // returned, and its description contains the object's handle in hex text.
    try {
      id.safeOpenObject(c.mode);
      ADD_FAILURE() << "opened";
    } catch (const OdError_OpenFailed& e) {
      EXPECT_EQ(e.code(), c.expected);
      EXPECT_NE(e.description().wide().find(id.getHandle().ascii().wide()), std::wstring::npos)
          << "the error names the object";
    }
  }
  // Opening for write succeeds only if nothing else holds the object, so a count of 1 shows that
  // no pass leaked an open.
  OdDbObjectPtr closedAgain = id.safeOpenObject(OdDb::kForWrite);
  EXPECT_EQ(closedAgain->openCount(), 1) << "every holder above has released it";
}

TEST(RuntimeDatabase, NullIdsAndErasedObjects) {
  // A null id throws from the safe form and gives null from the plain one.
  EXPECT_THROW(OdDbObjectId::kNull.safeOpenObject(), OdError_NullObjectId);
  EXPECT_TRUE(OdDbObjectId::kNull.openObject().isNull());

  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbObjectId kept = appendPoint(db, 1);
  OdDbObjectId erased = appendPoint(db, 2);
  appendPoint(db, 3);
  {
    OdDbObjectPtr readOnly = erased.safeOpenObject();
    // erase needs the object open for write; on a read-only object it returns eNotOpenForWrite and
    // leaves the object in place.
    EXPECT_EQ(readOnly->erase(), eNotOpenForWrite);
  }
  // The temporary pointer is released at the end of this statement, which closes the erased object
  // again.
  EXPECT_EQ(erased.safeOpenObject(OdDb::kForWrite)->erase(), eOk);
  EXPECT_TRUE(erased.isErased());
  EXPECT_FALSE(kept.isErased());
  EXPECT_THROW(erased.safeOpenObject(), OdError_WasErased);
  EXPECT_TRUE(erased.openObject().isNull());
  // With true as the second argument, safeOpenObject opens the object even though it is erased.
  EXPECT_FALSE(erased.safeOpenObject(OdDb::kForRead, true).isNull());
  // Iteration skips erased entities, so only 1 and 3 remain.
  EXPECT_EQ(modelSpaceXs(db), (std::vector<double>{1, 3}));
}

TEST(RuntimeDatabase, ResidentObjectsChangeOnlyWhileOpenForWrite) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbObjectId id = appendPoint(db, 1);
  {
    OdDbPointPtr point = id.safeOpenObject();
    // A setter on an object open only for read throws and leaves the stored position as it was.
    EXPECT_THROW(point->setPosition(OdGePoint3d(9, 9, 9)), OdError);
    EXPECT_EQ(point->position(), OdGePoint3d(1, 0, 0));
  }
  OdDbPointPtr point = id.safeOpenObject(OdDb::kForWrite);
  point->setPosition(OdGePoint3d(9, 9, 9));
  EXPECT_EQ(point->position(), OdGePoint3d(9, 9, 9));
}

// Each refusal must throw its code and leave both the database's object count and model space's
// entity count unchanged.
TEST(RuntimeDatabase, AppendRefusals) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbDatabasePtr other = OdDbDatabase::createObject();
  OdDbObjectId inOther = appendPoint(other, 1);
  struct Case {
    const char* what;
    bool openForWrite;
    bool nullEntity;
    bool entityInDb;
    OdResult expected;
  };
  const Case cases[] = {
      {"null entity", true, true, false, eNullEntityPointer},
      {"record open for read", false, false, false, eNotOpenForWrite},
      {"entity already in a database", true, false, true, eAlreadyInDb},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Opened afresh each pass and released at its end, so the next pass can open it for write
    // again.
    OdDbBlockTableRecordPtr modelSpace =
        db->getModelSpaceId().safeOpenObject(c.openForWrite ? OdDb::kForWrite : OdDb::kForRead);
    OdDbEntityPtr entity;
    // A point owned by the other drawing, opened for read there, which makes it already in a
    // database.
    if (c.entityInDb) entity = inOther.safeOpenObject();
    // Only the read-open row gets a fresh point; the null-entity row leaves the pointer empty.
    if (!c.nullEntity && !c.entityInDb) entity = OdDbPoint::createObject();
    size_t before = db->numObjects();
    try {
      modelSpace->appendOdDbEntity(entity);
      ADD_FAILURE() << "appended";
    } catch (const OdError& e) {
      EXPECT_EQ(e.code(), c.expected);
    }
    EXPECT_EQ(db->numObjects(), before);
    EXPECT_EQ(modelSpace->entityCount(), 0u);
  }
  OdDbBlockTableRecordPtr loose = OdDbBlockTableRecord::createObject();
  // A record that belongs to no database refuses appends.
  EXPECT_THROW(loose->appendOdDbEntity(OdDbPoint::createObject()), OdError);
}

// The walk also visits entities appended during it. Two points exist at the start and 50 are added
// at each of the first two visits, so 2 + 50 + 50 = 102 entities are visited.
TEST(RuntimeDatabase, IteratorSurvivesAppendsDuringTheWalk) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  appendPoint(db, 1);
  appendPoint(db, 2);
  OdDbBlockTableRecordPtr modelSpace = db->getModelSpaceId().safeOpenObject(OdDb::kForWrite);
  int visited = 0;
  for (OdDbObjectIteratorPtr it = modelSpace->newIterator(); !it->done(); it->step()) {
    if (++visited <= 2) {
      for (int i = 0; i < 50; ++i) modelSpace->appendOdDbEntity(OdDbPoint::createObject());
    }
    ASSERT_FALSE(it->objectId().isNull());
  }
  EXPECT_EQ(visited, 102) << "the walk goes on into the entities appended during it";
  // newIterator(false) starts at the last entity. The test expects that entity to hold handseed
  // minus 1, the handle given out just before the seed moved on.
  OdDbObjectIteratorPtr backwards = modelSpace->newIterator(false);
  EXPECT_EQ(backwards->objectId().getHandle(), db->handseed().value() - 1);
}

TEST(RuntimeDatabase, LoadingKeepsFileHandles) {
  // createEmpty gives a database with no standard records, so model space stays null until a
  // record with that name is loaded.
  OdDbDatabasePtr db = OdDbDatabase::createEmpty();
  EXPECT_TRUE(db->getModelSpaceId().isNull());
  OdDbLayerTableRecordPtr layer = OdDbLayerTableRecord::createObject();
  layer->setName(L"Survey");
  // addLoadedObject takes the owner id (null for a top-level record), the object and the handle it
  // had in the file.
  OdDbObjectId layerId = db->addLoadedObject(OdDbObjectId::kNull, layer, 0x10);
  OdDbBlockTableRecordPtr modelSpace = OdDbBlockTableRecord::createObject();
  modelSpace->setName(L"*Model_Space");
  OdDbObjectId msId = db->addLoadedObject(OdDbObjectId::kNull, modelSpace, 0x1F);
  OdDbLinePtr line = OdDbLine::createObject();
  line->setLayer(layerId);
  OdDbObjectId lineId = db->addLoadedObject(msId, line, 0x2A0);
  // Set above every file handle, so the records completeLoad adds and any later appends get
  // handles from 0x300 up.
  db->setHandseed(0x300);
  // completeLoad finds model space by name and adds the standard records the file lacked, such as
  // paper space and layer "0".
  db->completeLoad();

  EXPECT_EQ(db->getModelSpaceId(), msId);
  EXPECT_EQ(lineId.getHandle().value(), 0x2A0u);
  EXPECT_EQ(db->getOdDbObjectId(0x2A0), lineId);
  EXPECT_EQ(line->ownerId(), msId);
  EXPECT_STREQ(line->layer().c_str(), L"Survey");
  EXPECT_FALSE(db->getPaperSpaceId().isNull()) << "completeLoad adds what the file lacked";
  EXPECT_FALSE(db->getLayerId(L"0").isNull());
  EXPECT_GE(db->getPaperSpaceId().getHandle().value(), 0x300u);
  // Records added by completeLoad are not reported as appended since the load.
  EXPECT_TRUE(db->appendedSinceLoad().empty());

  try {
    db->addLoadedObject(msId, OdDbPoint::createObject(), 0x2A0);
    ADD_FAILURE() << "a handle was used twice";
  } catch (const OdError& e) {
    EXPECT_EQ(e.code(), eDuplicateHandle);
    // The message gives the handle in hex without leading zeros.
    EXPECT_STREQ(e.description().c_str(), L"Handle 2A0 is already in use");
  }
  // The owner must be able to own objects; a line cannot.
  EXPECT_THROW(db->addLoadedObject(lineId, OdDbPoint::createObject(), 0x400), OdError)
      << "a line owns no objects";

  // The modelSpace pointer from the load still holds the record open for write, so appendPoint
  // cannot open it until that pointer is released.
  EXPECT_THROW(appendPoint(db, 5), OdError_WasOpenForWrite)
      << "the loader's own reference keeps model space open";
  modelSpace.release();
  OdDbObjectId added = appendPoint(db, 5);
  OdDbObjectId erased = appendPoint(db, 6);
  // An appended entity that is then erased drops out of appendedSinceLoad, leaving only the live
  // one.
  erased.safeOpenObject(OdDb::kForWrite)->erase();
  EXPECT_GT(added.getHandle().value(), 0x300u);
  EXPECT_EQ(db->appendedSinceLoad(), std::vector<OdDbObjectId>{added});
  db->clearAppendedSinceLoad();
  EXPECT_TRUE(db->appendedSinceLoad().empty());
}

// Handle orders that put records in the direct array, in the hash table, and move them from one
// to the other as the array grows.
std::vector<OdUInt64> handleSequence(int kind) {
  std::vector<OdUInt64> handles;
  for (OdUInt64 i = 1; i <= 5000; ++i) {
    // 100003 is prime and i stays below it, so case 0 gives 5000 distinct handles, e.g. i = 1
    // gives 7919 + 0x1000 = 12015. Case 2 runs from 19997 down to 1 in steps of 4. In case 3, odd
    // i sits just above 2^40 and even i stays small.
    switch (kind) {
      case 0:
        handles.push_back((i * 7919) % 100003 + 0x1000);  // scattered, as in real files
        break;
      case 1:
        handles.push_back(i);  // dense and ascending, as most files number them
        break;
      case 2:
        handles.push_back(20001 - 4 * i);  // far ones first, then down towards 1
        break;
      case 3:
        handles.push_back(i % 2 ? (1ull << 40) + i : i);  // interleaved near and far
        break;
    }
  }
  return handles;
}

TEST(RuntimeDatabase, HandleLookupAcrossManyObjects) {
  for (int kind = 0; kind < 4; ++kind) {
    SCOPED_TRACE(kind);
    OdDbDatabasePtr db = OdDbDatabase::createEmpty();
    OdDbBlockTableRecordPtr modelSpace = OdDbBlockTableRecord::createObject();
    modelSpace->setName(L"*Model_Space");
    // Model space gets handle 0xFFFFFF, which lies above every handle of kinds 0 to 2, so highest
    // starts there. It is released at once so appendPoint can later open it for write.
    OdDbObjectId ms = db->addLoadedObject(OdDbObjectId::kNull, modelSpace, 0xFFFFFF);
    modelSpace.release();
    std::vector<std::pair<OdUInt64, OdDbObjectId>> loaded;
    OdUInt64 highest = 0xFFFFFF;
    for (OdUInt64 handle : handleSequence(kind)) {
      highest = std::max(highest, handle);
      loaded.emplace_back(handle, db->addLoadedObject(ms, OdDbPoint::createObject(), handle));
    }
    db->completeLoad();
    for (const auto& [handle, id] : loaded) {
      ASSERT_EQ(db->getOdDbObjectId(handle), id) << std::hex << handle;
      ASSERT_EQ(id.getHandle().value(), handle);
      // Adding 2^41 gives a handle that no sequence loads, so the lookup must miss.
      ASSERT_TRUE(db->getOdDbObjectId(handle + (1ull << 41)).isNull());
    }
    // This is 2^40 − 1, just below the far handles of kind 3, which start at 2^40 + 1.
    EXPECT_TRUE(db->getOdDbObjectId(0xFFFFFFFFFFull).isNull());
    EXPECT_THROW(db->addLoadedObject(ms, OdDbPoint::createObject(), loaded.back().first), OdError)
        << "the last handle is found as in use";
    // setHandseed is never called here, yet the first fresh handle must still land above the
    // highest loaded one.
    EXPECT_GT(appendPoint(db, 1).getHandle().value(), highest) << "fresh handles stay above";
  }
}

// getModelSpaceId follows the name: renaming the record away gives null, a new record with that
// name in any case takes over, and renaming the first back restores it. Each rename is closed
// before the next lookup or open.
TEST(RuntimeDatabase, ModelSpaceFollowsTheBlockNames) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  const OdDbObjectId first = db->getModelSpaceId();
  OdDbBlockTableRecordPtr record = first.safeOpenObject(OdDb::kForWrite);
  record->setName(L"Site");
  record.release();
  EXPECT_TRUE(db->getModelSpaceId().isNull()) << "renamed away";
  const OdDbObjectId second = db->addBlockTableRecord(L"*MODEL_SPACE");
  EXPECT_EQ(db->getModelSpaceId(), second);
  record = second.safeOpenObject(OdDb::kForWrite);
  record->setName(L"Other");
  record.release();
  record = first.safeOpenObject(OdDb::kForWrite);
  record->setName(L"*Model_Space");
  record.release();
  EXPECT_EQ(db->getModelSpaceId(), first) << "renamed back";
}

TEST(RuntimeDatabase, SourceDataSlot) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  auto data = std::make_shared<int>(7);
  // The data is stored type-erased; casting it back to int must give the same pointer.
  db->setSourceData(data);
  EXPECT_EQ(std::static_pointer_cast<int>(db->sourceData()), data);
}

// Two drawings filled in turns, each past many blocks of records: every id and object knows its
// own drawing, and a selection of one takes the ids of the other as strangers.
TEST(RuntimeDatabase, RecordsKnowTheirDatabaseAcrossManyObjects) {
  OdDbDatabasePtr first = OdDbDatabase::createObject();
  OdDbDatabasePtr second = OdDbDatabase::createObject();
  // The two drawings are filled in turns, 70000 points each. The points of the second have
  // negative x, so the drawings never hold the same data.
  std::vector<OdDbObjectId> ids[2];
  for (int i = 0; i < 70000; ++i) {
    ids[0].push_back(appendPoint(first, i));
    ids[1].push_back(appendPoint(second, -i));
  }
  OdDbSelectionSetPtr selection = OdDbSelectionSet::createObject(first);
  for (const OdDbObjectId& id : ids[0]) selection->append(id);
  for (int d = 0; d < 2; ++d) {
    OdDbDatabase* db = d == 0 ? first.get() : second.get();
    // A stride of 997 checks about 71 ids per drawing.
    for (std::size_t i = 0; i < ids[d].size(); i += 997) {
      ASSERT_EQ(ids[d][i].database(), db) << i;
      ASSERT_EQ(ids[d][i].safeOpenObject()->database(), db) << i;
      // The selection was made for the first drawing, so only its ids count as members.
      ASSERT_EQ(selection->isMember(ids[d][i]), d == 0) << i;
    }
  }
  EXPECT_EQ(selection->numEntities(), 70000u);
}

TEST(RuntimeDatabase, ObjectsHeldPastTheDatabaseSurviveIt) {
  long before = odrxLiveObjectCount();
  OdDbPointPtr kept;
  {
    OdDbDatabasePtr db = OdDbDatabase::createObject();
    for (int i = 0; i < 5; ++i) appendPoint(db, i);
    // Looking the point up by handle and reopening it checks the round trip. The pointer then
    // outlives the database's scope.
    kept = db->getOdDbObjectId(appendPoint(db, 42).getHandle()).safeOpenObject();
  }
  // Once the database is gone, the held point has a null id and no database but keeps its data.
  // The live count shows it is the only object left over.
  EXPECT_TRUE(kept->objectId().isNull());
  EXPECT_EQ(kept->database(), nullptr);
  EXPECT_EQ(kept->position().x, 42);
  EXPECT_EQ(odrxLiveObjectCount(), before + 1);
  kept.release();
  EXPECT_EQ(odrxLiveObjectCount(), before);
}

TEST(RuntimeDatabase, LayersByName) {
  OdDbDatabasePtr db = OdDbDatabase::createObject();
  OdDbObjectId survey = db->addLayer(L"Survey");
  OdDbPointPtr loose = OdDbPoint::createObject();
  // Setting a layer by name needs the entity to be in a database.
  EXPECT_EQ(loose->setLayer(L"Survey"), eNoDatabase);
  OdDbObjectId id = appendToModelSpace(db, loose);
  // loose is still open for write from the append, and the name matches regardless of case.
  EXPECT_EQ(loose->setLayer(L"survey"), eOk);
  EXPECT_EQ(loose->layerId(), survey);
  EXPECT_EQ(loose->setLayer(L"Missing"), eKeyNotFound);
  // An id that is not a layer is refused with eInvalidInput.
  EXPECT_EQ(loose->setLayer(id), eInvalidInput) << "a point is no layer";
  OdDbLayerTableRecordPtr layer = survey.safeOpenObject(OdDb::kForWrite);
  layer->setName(L"Stakeout");
  EXPECT_EQ(db->getLayerId(L"STAKEOUT"), survey);
  EXPECT_TRUE(db->getLayerId(L"Survey").isNull());
  // The entity's layer name follows the record after the rename; renaming to a name that is
  // already taken throws.
  EXPECT_STREQ(loose->layer().c_str(), L"Stakeout");
  EXPECT_THROW(layer->setName(L"0"), OdError);
}

}  // namespace
