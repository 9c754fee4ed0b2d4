// Reading drawings: every entity kind's accessor values from fixtures written by ezdxf (R12,
// R2000 ASCII and binary, R2018), object-to-world conversion included; spaces, file order,
// handles, layers and text in code pages.
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <sstream>

#include "Db2dPolyline.h"
#include "Db3dPolyline.h"
#include "DbArc.h"
#include "DbBlockTableRecord.h"
#include "DbCircle.h"
#include "DbEllipse.h"
#include "DbFace.h"
#include "DbLine.h"
#include "DbObjectIterator.h"
#include "DbPoint.h"
#include "DbPolyFaceMesh.h"
#include "DbPolygonMesh.h"
#include "DbPolyline.h"
#include "DbSolid.h"
#include "DbSpline.h"
#include "DbText.h"
#include "DxfTestSupport.h"
#include "dxf/DxfReader.h"
#include "dxf/DxfTagReader.h"

namespace {

using Numbers = std::vector<double>;

// One line of expected.tsv, split at tabs: the first format the row holds for, the case (whose
// entity sits on the layer of that name), the accessor, then its values as text.
struct Row {
  std::string since, kase, accessor;
  std::vector<std::string> values;
};

// Every line of the file becomes a row, with no header skipped; the cells after the third become
// the values, in order.
std::vector<Row> expectedRows() {
  std::ifstream in(dxftest::fixture("expected.tsv"));
  std::vector<Row> rows;
  for (std::string line; std::getline(in, line);) {
    std::istringstream cells(line);
    Row r;
    std::getline(cells, r.since, '\t');
    std::getline(cells, r.kase, '\t');
    std::getline(cells, r.accessor, '\t');
    for (std::string v; std::getline(cells, v, '\t');) r.values.push_back(v);
    rows.push_back(r);
  }
  return rows;
}

// A point or vector becomes three numbers, x, y and z, so every accessor's result is one flat list
// compared number by number with a row.
void add(Numbers& n, const OdGePoint3d& p) { n.insert(n.end(), {p.x, p.y, p.z}); }
void add(Numbers& n, const OdGeVector3d& v) { n.insert(n.end(), {v.x, v.y, v.z}); }

// The vertex positions of a polyline or mesh, through its vertex iterator.
Numbers subPositions(OdDbObjectIteratorPtr it, Numbers* faces = nullptr) {
  // Each vertex object is opened and tried against every vertex kind, and the kind it is adds its
  // position. A face record adds no position but, when `faces` is given, its four vertex indices.
  Numbers n;
  for (; !it->done(); it->step()) {
    OdDbObjectPtr o = it->objectId().safeOpenObject();
    if (auto v = OdDb2dVertex::cast(o); !v.isNull()) add(n, v->position());
    if (auto v = OdDb3dPolylineVertex::cast(o); !v.isNull()) add(n, v->position());
    if (auto v = OdDbPolyFaceMeshVertex::cast(o); !v.isNull()) add(n, v->position());
    if (auto v = OdDbPolygonMeshVertex::cast(o); !v.isNull()) add(n, v->position());
    if (auto f = OdDbFaceRecord::cast(o); !f.isNull() && faces != nullptr) {
      // Four numbers per face record, in vertex order.
      for (OdUInt16 i = 0; i < 4; ++i) faces->push_back(f->getVertexAt(i));
    }
  }
  return n;
}

// A lightweight polyline holds its points itself and gives them through getPointAt; the other
// polyline and mesh kinds keep their vertices as objects of their own, walked by subPositions. Any
// other entity gives an empty list, which then fails the size check against its row.
Numbers vertices(const OdDbEntity* e) {
  if (auto p = OdDbPolyline::cast(e); !p.isNull()) {
    Numbers n;
    for (unsigned i = 0; i < p->numVerts(); ++i) {
      OdGePoint3d q;
      p->getPointAt(i, q);
      add(n, q);
    }
    return n;
  }
  if (auto p = OdDb2dPolyline::cast(e); !p.isNull()) return subPositions(p->vertexIterator());
  if (auto p = OdDb3dPolyline::cast(e); !p.isNull()) return subPositions(p->vertexIterator());
  if (auto p = OdDbPolyFaceMesh::cast(e); !p.isNull()) return subPositions(p->vertexIterator());
  if (auto p = OdDbPolygonMesh::cast(e); !p.isNull()) return subPositions(p->vertexIterator());
  return {};
}

// All the NURBS data is fetched in one call and `what` picks the part returned; a name that
// matches none gives an empty list. Degree and the rational flag come back as one number each, the
// flag as 0 or 1.
Numbers splineData(const OdDbEntity* e, const std::string& what) {
  OdDbSplinePtr s = OdDbSpline::cast(e);
  int degree = 0;
  bool rational = false, closed = false, periodic = false;
  OdGePoint3dArray ctrl;
  OdGeDoubleArray knots, weights;
  double ct = 0, kt = 0;
  s->getNurbsData(degree, rational, closed, periodic, ctrl, knots, weights, ct, kt);
  Numbers n;
  if (what == "degree") n = {double(degree)};
  if (what == "rational") n = {double(rational)};
  if (what == "knots") n.assign(knots.begin(), knots.end());
  if (what == "weights") n.assign(weights.begin(), weights.end());
  // Control points are flattened three numbers each, so two points give six values.
  if (what == "control") {
    for (const auto& p : ctrl) add(n, p);
  }
  return n;
}

// What an accessor named in expected.tsv returns for an entity.
Numbers numbersOf(const OdDbEntity* e, const std::string& a) {
  Numbers n;
  // Accessors shared by several kinds try each cast and add for the one that matches; an entity of
  // none of them gives an empty list.
  if (a == "position") {
    if (auto p = OdDbPoint::cast(e); !p.isNull()) add(n, p->position());
    if (auto t = OdDbText::cast(e); !t.isNull()) add(n, t->position());
  } else if (a == "start" || a == "end") {
    OdDbLinePtr l = OdDbLine::cast(e);
    add(n, a == "start" ? l->startPoint() : l->endPoint());
  } else if (a == "center") {
    if (auto c = OdDbCircle::cast(e); !c.isNull()) add(n, c->center());
    if (auto c = OdDbArc::cast(e); !c.isNull()) add(n, c->center());
    if (auto c = OdDbEllipse::cast(e); !c.isNull()) add(n, c->center());
  } else if (a == "radius") {
    if (auto c = OdDbCircle::cast(e); !c.isNull()) n = {c->radius()};
    if (auto c = OdDbArc::cast(e); !c.isNull()) n = {c->radius()};
  } else if (a == "normal") {
    if (auto c = OdDbCircle::cast(e); !c.isNull()) add(n, c->normal());
    if (auto t = OdDbText::cast(e); !t.isNull()) add(n, t->normal());
    if (auto p = OdDb2dPolyline::cast(e); !p.isNull()) add(n, p->normal());
  } else if (a == "angles") {
    OdDbArcPtr c = OdDbArc::cast(e);
    n = {c->startAngle(), c->endAngle()};
  } else if (a == "alignment") {
    add(n, OdDbText::cast(e)->alignmentPoint());
  } else if (a == "height") {
    n = {OdDbText::cast(e)->height()};
  } else if (a.rfind("corner", 0) == 0) {
    OdGePoint3d p;
    OdDbSolid::cast(e)->getPointAt(a.back() - '0', p);
    add(n, p);
  } else if (a.rfind("vertex", 0) == 0 && a.size() == 7) {
    OdGePoint3d p;
    OdDbFace::cast(e)->getVertexAt(static_cast<OdUInt16>(a.back() - '0'), p);
    add(n, p);
  } else if (a == "elevation") {
    if (auto p = OdDb2dPolyline::cast(e); !p.isNull()) n = {p->elevation()};
    if (auto p = OdDbPolyline::cast(e); !p.isNull()) n = {p->elevation()};
  } else if (a == "closed") {
    // A closed curve gives 1, an open one 0.
    n = {double(OdDbCurve::cast(e)->isClosed())};
  } else if (a == "vertices") {
    n = vertices(e);
  } else if (a == "counts") {
    OdDbPolyFaceMeshPtr m = OdDbPolyFaceMesh::cast(e);
    n = {double(m->numVertices()), double(m->numFaces())};
  } else if (a == "faces") {
    // Positions are dropped: `n` gets only the face records' vertex indices, four per face.
    subPositions(OdDbPolyFaceMesh::cast(e)->vertexIterator(), &n);
  } else if (a == "size" || a == "closure") {
    OdDbPolygonMeshPtr m = OdDbPolygonMesh::cast(e);
    // "size" gives the M and N vertex counts, "closure" two flags of 0 or 1 for the M and N
    // directions.
    n = a == "size" ? Numbers{double(m->mSize()), double(m->nSize())}
                    : Numbers{double(m->isMClosed()), double(m->isNClosed())};
  } else if (a == "bulges") {
    OdDbPolylinePtr p = OdDbPolyline::cast(e);
    for (unsigned i = 0; i < p->numVerts(); ++i) n.push_back(p->getBulgeAt(i));
  } else if (a == "major") {
    add(n, OdDbEllipse::cast(e)->majorAxis());
  } else if (a == "ratio") {
    n = {OdDbEllipse::cast(e)->radiusRatio()};
  } else {
    // Any other accessor name is taken as a spline part: degree, rational, knots, weights or
    // control.
    n = splineData(e, a);
  }
  return n;
}

// "class" gives the entity's runtime class name; any other accessor reads the string of a text
// entity.
std::string textOf(const OdDbEntity* e, const std::string& accessor) {
  if (accessor == "class") return e->isA()->name().toUtf8();
  return OdDbText::cast(e)->textString().toUtf8();
}

// Model space entities by layer (each fixture case has its own layer), in drawing order.
std::vector<std::pair<std::string, OdDbEntityPtr>> modelSpace(OdDbDatabase* db) {
  // The model space iterator gives entities in drawing order; each is paired with its layer name
  // as UTF-8.
  std::vector<std::pair<std::string, OdDbEntityPtr>> out;
  OdDbBlockTableRecordPtr ms = db->getModelSpaceId().safeOpenObject();
  for (OdDbObjectIteratorPtr it = ms->newIterator(); !it->done(); it->step()) {
    OdDbEntityPtr e = it->objectId().safeOpenObject();
    out.emplace_back(e->layer().toUtf8(), e);
  }
  return out;
}

class KindsTest : public testing::TestWithParam<std::string> {};

// The R12 fixture checks only rows whose `since` is R12; the other fixtures check every row. Each
// row looks up its case's entity by layer name.
TEST_P(KindsTest, AccessorsReturnWhatEzdxfWrote) {
  bool r12 = GetParam().find("r12") != std::string::npos;
  OdDbDatabasePtr db = dxf::readDxfFile(dxftest::fixture(GetParam()).string());
  std::map<std::string, OdDbEntityPtr> byLayer;
  // emplace keeps the first entity of a layer, so if two entities share a layer the later one is
  // never checked.
  for (auto& [layer, e] : modelSpace(db.get())) byLayer.emplace(layer, e);
  for (const Row& row : expectedRows()) {
    if (r12 && row.since != "R12") continue;
    SCOPED_TRACE(row.kase + " " + row.accessor);
    auto it = byLayer.find(row.kase);
    // ASSERT ends the whole test at the first case missing from model space.
    ASSERT_NE(it, byLayer.end()) << "no entity of the case in model space";
    const OdDbEntity* e = it->second.get();
    // These two accessors compare text: only the first value cell is used.
    if (row.accessor == "class" || row.accessor == "string") {
      EXPECT_EQ(textOf(e, row.accessor), row.values.at(0));
      continue;
    }
    Numbers got = numbersOf(e, row.accessor);
    // Sizes are checked first, so the loop below indexes both lists within range.
    ASSERT_EQ(got.size(), row.values.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      // Each expected cell is parsed with stod and the difference may be at most 1e-12, whatever
      // the size of the value.
      EXPECT_NEAR(got[i], std::stod(row.values[i]), 1e-12) << "value " << i;
    }
  }
}

// Each fixture's test is named by its file name up to the first dot: "kinds_r2000_bin.dxf" gives
// "kinds_r2000_bin".
INSTANTIATE_TEST_SUITE_P(Fixtures, KindsTest,
                         testing::Values("kinds_r12.dxf", "kinds_r2000.dxf", "kinds_r2000_bin.dxf",
                                         "kinds_r2018.dxf"),
                         [](const auto& info) {
                           std::string n = info.param.substr(0, info.param.find('.'));
                           return n;
                         });

// The tags of an ASCII file as its lines say: code line, value line (without its CR), the place
// of each. The reader's fast and careful paths must both give exactly this.
struct LineTag {
  // The group code as stoi reads the code line.
  int code;
  std::string value;
  // Byte offsets: start is the first byte of the code line, valueStart the first byte of the value
  // line, valueEnd the byte after the value (at the CR on a CR LF line), end the byte after the
  // value line's LF.
  std::uint64_t start, valueStart, valueEnd, end;
  // The 1-based number of the tag's code line.
  std::int64_t line;
};

// The reference tag list, made by splitting lines: each tag takes two lines, so the code lines are
// 1, 3, 5 and so on.
std::vector<LineTag> tagsOfLines(const std::string& bytes) {
  std::vector<LineTag> tags;
  std::size_t at = 0;
  std::int64_t line = 1;
  // Returns the text up to the next LF, without the LF and without one CR before it, and moves
  // `from` past the LF, or to the end when there is none: "  0\r\nEOF" from offset 0 gives "  0"
  // and moves `from` to 5.
  auto takeLine = [&](std::size_t& from) {
    std::size_t nl = bytes.find('\n', from);
    std::size_t stop = nl == std::string::npos ? bytes.size() : nl;
    std::string text = bytes.substr(from, stop - from);
    if (!text.empty() && text.back() == '\r') text.pop_back();
    from = nl == std::string::npos ? bytes.size() : nl + 1;
    return text;
  };
  while (at < bytes.size()) {
    LineTag tag{};
    tag.start = at;
    tag.line = line;
    // stoi skips leading blanks, so a code line of eighteen blanks and "30" reads as 30.
    tag.code = std::stoi(takeLine(at));
    tag.valueStart = at;
    tag.value = takeLine(at);
    // The value's size is taken after the CR is removed, so the CR lies outside the span.
    tag.valueEnd = tag.valueStart + tag.value.size();
    // `at` has already moved past the value line's LF, or to the end of the bytes.
    tag.end = at;
    tags.push_back(tag);
    line += 2;
    if (tag.code == 0 && tag.value == "EOF") break;  // what follows is no drawing's
  }
  return tags;
}

// Only as many tags as the reference holds are checked, so the reader's tags after 0/EOF are never
// compared. ASSERT stops at the first tag that differs, naming its line.
void expectTagsOfLines(const std::string& path) {
  const std::vector<LineTag> expected = tagsOfLines(dxftest::readAll(path));
  dxf::DxfTagReader r(path, path);
  for (const LineTag& tag : expected) {
    ASSERT_TRUE(r.next()) << "tag at line " << tag.line;
    ASSERT_EQ(r.code(), tag.code) << "line " << tag.line;
    ASSERT_EQ(r.text(), tag.value) << "line " << tag.line;
    ASSERT_EQ(r.tagStart().offset, tag.start) << "line " << tag.line;
    ASSERT_EQ(r.tagStart().line, tag.line);
    ASSERT_EQ(r.valueStart().offset, tag.valueStart) << "line " << tag.line;
    ASSERT_EQ(r.valueEndOffset(), tag.valueEnd) << "line " << tag.line;
    ASSERT_EQ(r.tagEndOffset(), tag.end) << "line " << tag.line;
  }
}

// Padded and unpadded codes, CR LF and LF, long values and values that cross the reader's
// 1 MiB buffer, in a generated file; then the ASCII drawings of the corpus.
TEST(DxfReader, TagsAreTheFilesLinesWithTheirPlaces) {
  dxftest::ScratchDir dir;
  std::string bytes;
  // Codes with no padding, short and long padding, and " 1\r", whose code line ends in CR LF.
  const char* codes[] = {"0", "  10", "20", "                  30", " 1\r", "1000"};
  // Tags are added until the file holds 5 MiB, so values cross the 1 MiB buffer several times.
  for (int i = 0; bytes.size() < (std::size_t{5} << 20); ++i) {
    bytes += codes[i % 6];
    bytes += '\n';
    // Every seventh value is a run of up to 299 'x' characters, the others the tag's index; the
    // first value (i = 0) is an empty line.
    bytes += i % 7 == 0 ? std::string(static_cast<std::size_t>(i % 300), 'x') : std::to_string(i);
    // Every third value line ends in CR LF, the others in LF.
    bytes += i % 3 == 0 ? "\r\n" : "\n";
  }
  bytes += "  0\nEOF";  // the last line without a line end
  dxftest::writeAll(dir / "lines.dxf", bytes);
  expectTagsOfLines((dir / "lines.dxf").string());
  // A second reader is run to its end: after the last tag, whose value has no line end, the tag's
  // end must be the file's size.
  dxf::DxfTagReader end((dir / "lines.dxf").string(), "lines.dxf");
  while (end.next()) {
  }
  EXPECT_EQ(end.tagEndOffset(), bytes.size());
  for (const auto& entry : std::filesystem::directory_iterator(dxftest::corpusDir())) {
    const std::string path = entry.path().string();
    // Only .dxf files are checked, and binary ones, which start with that text, are skipped: they
    // have no lines to split.
    if (entry.path().extension() != ".dxf" || dxftest::readAll(path).starts_with("AutoCAD Binary"))
      continue;
    SCOPED_TRACE(path);
    expectTagsOfLines(path);
  }
}

// The (handle, layer) of every top-level entity of the ENTITIES section, in file order, as the
// tokenizer sees them; the paper space one is left out.
std::vector<std::pair<std::uint64_t, std::string>> entitiesInFile(const std::string& path) {
  // The file's entities found from the tags alone, without building a database, so the reader's
  // entity handling is checked against a plain walk over the tags.
  dxf::DxfTagReader r(path, path);
  std::vector<std::pair<std::uint64_t, std::string>> out;
  // inEntities turns on at 2/ENTITIES, `top` says whether the entity being read is top-level,
  // `paper` whether group 67 put it in paper space.
  bool inEntities = false, paper = false, top = false;
  std::pair<std::uint64_t, std::string> current;
  // Records the entity just ended. It runs at each 0 tag, so the last entity of the section is
  // recorded at 0/ENDSEC.
  auto flush = [&] {
    if (top && !paper) out.push_back(current);
  };
  while (r.next()) {
    if (r.code() == 2 && r.isValue("ENTITIES")) inEntities = true;
    if (!inEntities) continue;
    if (r.code() == 0) {
      flush();
      // VERTEX and SEQEND follow their polyline; they start no top-level entity, so their handles
      // and layers are never recorded.
      top = !r.isValue("VERTEX") && !r.isValue("SEQEND") && !r.isValue("ENDSEC");
      paper = false;
      current = {};
      // The break comes after flush, so the section's last entity is kept.
      if (r.isValue("ENDSEC")) break;
    }
    if (r.code() == 5) current.first = r.handle();
    if (r.code() == 8) current.second = r.text();
    // A 67 value of 1 marks paper space; any other value leaves the entity in model space.
    if (r.code() == 67) paper = r.integer() == 1;
  }
  return out;
}

// Model space is compared with the file's list by position: at each index the layer and the handle
// must match.
TEST(DxfReader, ModelSpaceHoldsTheFileEntitiesInOrderWithTheirHandles) {
  for (const char* name : {"kinds_r2000.dxf", "kinds_r2000_bin.dxf", "kinds_r12.dxf"}) {
    SCOPED_TRACE(name);
    std::string path = dxftest::fixture(name).string();
    OdDbDatabasePtr db = dxf::readDxfFile(path);
    auto inFile = entitiesInFile(path);
    auto ms = modelSpace(db.get());
    ASSERT_EQ(ms.size(), inFile.size());
    for (std::size_t i = 0; i < ms.size(); ++i) {
      EXPECT_EQ(ms[i].first, inFile[i].second);
      EXPECT_EQ(ms[i].second->getDbHandle().value(), inFile[i].first);
    }
    // The database's next handle must be greater than the handle of the file's last entity.
    EXPECT_GT(db->handseed().value(), inFile.back().first);
  }
}

// Handles in either case, padded with blanks, up to the 16 digits of the largest.
TEST(DxfReader, HandlesAreReadInEveryHexForm) {
  // Upper and lower case, blanks on either side, leading zeros, and a full 16 digits.
  const std::pair<const char*, std::uint64_t> cases[] = {{"1F", 0x1F},
                                                         {"1f", 0x1F},
                                                         {" aB09 ", 0xAB09},
                                                         {"0000A", 0xA},
                                                         {"FFFFFFFFFFFFFFFE", 0xFFFFFFFFFFFFFFFE}};
  dxftest::ScratchDir dir;
  for (const auto& [text, value] : cases) {
    SCOPED_TRACE(text);
    // A minimal file: one POINT with the handle under test and an x of 1.
    dxftest::writeAll(dir / "h.dxf", std::string("  0\nSECTION\n  2\nENTITIES\n  0\nPOINT\n  5\n") +
                                         text + "\n 10\n1\n  0\nENDSEC\n  0\nEOF\n");
    OdDbDatabasePtr db = dxf::readDxfFile((dir / "h.dxf").string());
    auto ms = modelSpace(db.get());
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_EQ(ms[0].second->getDbHandle().value(), value);
  }
}

// The fixture holds an entity on layer PAPER in paper space and one on IN_BLOCK inside block BLK;
// neither may show in model space.
TEST(DxfReader, PaperSpaceAndBlockEntitiesAreNotInModelSpace) {
  OdDbDatabasePtr db = dxf::readDxfFile(dxftest::fixture("kinds_r2000.dxf").string());
  for (auto& [layer, e] : modelSpace(db.get())) {
    EXPECT_NE(layer, "PAPER");
    EXPECT_NE(layer, "IN_BLOCK");
  }
  OdDbBlockTableRecordPtr block = db->getBlockTableRecordId(L"BLK").safeOpenObject();
  // BLK must hold exactly one entity, the point on IN_BLOCK at (5, 5, 5).
  ASSERT_EQ(block->entityCount(), 1u);
  OdDbEntityPtr inBlock = block->newIterator()->objectId().safeOpenObject();
  EXPECT_EQ(inBlock->layer(), OdString(L"IN_BLOCK"));
  EXPECT_EQ(OdDbPoint::cast(inBlock)->position(), OdGePoint3d(5, 5, 5));
  OdDbBlockTableRecordPtr paper = db->getPaperSpaceId().safeOpenObject();
  bool found = false;
  for (OdDbObjectIteratorPtr it = paper->newIterator(); !it->done(); it->step()) {
    // found stays true once any entity on PAPER is seen.
    found = found || it->entity()->layer() == OdString(L"PAPER");
  }
  EXPECT_TRUE(found);
}

TEST(DxfReader, TextInTheDrawingsCodePageOrUtf8BecomesWideText) {
  // Each fixture holds one TEXT entity whose string must come out as these wide characters.
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"text_cp1251_r2000.dxf", L"Привет"},     {"text_cp932_r2000.dxf", L"日本語"},
      {"text_cp1252_r2000.dxf", L"Grüße €"},    {"text_escape_r2000.dxf", L"Ωmega"},
      {"text_utf8_r2018.dxf", L"Grüße Ω 日本"},
  };
  for (const auto& [file, text] : cases) {
    SCOPED_TRACE(file);
    OdDbDatabasePtr db = dxf::readDxfFile(dxftest::fixture(file).string());
    auto ms = modelSpace(db.get());
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_EQ(OdDbText::cast(ms[0].second)->textString().wide(), std::wstring(text));
  }
}

// Hand-written R12 and R2007 files: raw code-page bytes, both escapes, and broken UTF-8.
TEST(DxfReader, TextBytesAndEscapesDecodeByVersionAndCodePage) {
  const struct {
    const char* version;
    const char* codePage;
    std::string bytes;
    std::wstring text;
  } cases[] = {
      {"AC1009", "ANSI_1251", "\xCF\xF0\xE8", L"При"},
      {"AC1009", "ANSI_1252", "caf\xE9 \\U+03A9", L"café Ω"},
      {"AC1015", "ANSI_1252", "\\M+18341!", L"ア!"},        // Shift-JIS 0x8341
      {"AC1015", "", "\xE9t\xE9", L"été"},                  // no code page: the format's default
      {"AC1021", "ANSI_1251", "\xC3\xA9\xFF", L"é\uFFFD"},  // UTF-8 from R2007 on
  };
  dxftest::ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.version) + " " + c.codePage);
    // Each case writes $ACADVER and $DWGCODEPAGE in a header, then one TEXT whose group 1 value is
    // the raw bytes; an empty code page writes an empty value.
    std::string header = std::string("  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\n") +
                         c.version + "\n  9\n$DWGCODEPAGE\n  3\n" + c.codePage + "\n  0\nENDSEC\n";
    std::string body =
        "  0\nSECTION\n  2\nENTITIES\n  0\nTEXT\n  1\n" + c.bytes + "\n  0\nENDSEC\n  0\nEOF\n";
    std::string path = (dir / "text.dxf").string();
    dxftest::writeAll(path, header + body);
    OdDbDatabasePtr db = dxf::readDxfFile(path);
    auto ms = modelSpace(db.get());
    ASSERT_EQ(ms.size(), 1u);
    EXPECT_EQ(OdDbText::cast(ms[0].second)->textString().wide(), c.text);
  }
}

}  // namespace

// Numbers come out bit for bit as the standard library's correctly rounded conversion gives them,
// whichever way the reader takes them: short decimals, long mantissas, exponents, signs, zeros.
TEST(DxfReader, NumbersAreReadExactly) {
  // Fixed texts: signed zeros, a point at either end, a leading plus, leading and trailing zeros,
  // up to 16 digits, an exponent in either case, and blanks on both sides.
  std::vector<std::string> texts = {"0",
                                    "-0",
                                    "-0.0",
                                    "5.",
                                    ".5",
                                    "+1.5",
                                    "00012.50",
                                    "1e5",
                                    "-2.5E-3",
                                    "123456789012345",
                                    "1234567890123456",
                                    "0.1",
                                    "0.30000000000000004",
                                    "5196203.1591",
                                    "-497627.353",
                                    "  42.25  "};
  // A fixed seed, so every run reads the same texts.
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    // Up to 17 digits, cut to a random length of at least one, with the point set anywhere
    // including either end: digits "1234" with point 0 give ".1234", with point 4 "1234.".
    std::string digits = std::to_string(random() % 100000000000000000ull);
    digits = digits.substr(0, 1 + random() % digits.size());
    std::size_t point = random() % (digits.size() + 1);
    std::string text =
        (random() % 2 ? "-" : "") + digits.substr(0, point) + "." + digits.substr(point);
    texts.push_back(text);
  }
  std::string file;
  // The tag reader is used on its own, so the file needs no sections: just pairs of 10 and a
  // number.
  for (const std::string& t : texts) file += " 10\n" + t + "\n";
  dxftest::ScratchDir dir;
  dxftest::writeAll(dir / "numbers.dxf", file);
  dxf::DxfTagReader reader((dir / "numbers.dxf").string(), "numbers.dxf");
  for (const std::string& t : texts) {
    ASSERT_TRUE(reader.next());
    // The expected value comes from the reader's trimmed text; from_chars accepts no leading '+',
    // so it is removed first.
    std::string_view s = reader.trimmed();
    if (s.front() == '+') s.remove_prefix(1);
    double expected = 0;
    std::from_chars(s.data(), s.data() + s.size(), expected);
    double got = reader.real();
    // memcmp compares bits, so -0 read as +0 fails, which == would let pass.
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0)
        << t << ": " << got << " vs " << expected;
  }
}
