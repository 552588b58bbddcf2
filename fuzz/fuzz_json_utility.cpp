// The JSON serialiser over a record with a field of every kind it reads.
#include <map>
#include <vector>

#include "FuzzSupport.h"
#include "platform/core/Reflect.h"
#include "platform/io/JsonUtility.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace {
enum class Kind { A, B };
struct Inner {
    int n = 0;
    std::string s;
};
struct Everything {
    bool b = false;
    int i = 0;
    float f = 0;
    std::string s;
    sk::Vector2 v2;
    sk::Vector3 v3;
    sk::Quaternion q;
    sk::Color c;
    Kind k = Kind::A;
    std::vector<int> list;
    std::vector<Inner> records;
    std::map<std::string, float> map;
    Inner inner;
};
}  // namespace

SK_ENUM(Kind, {{"A", Kind::A}, {"B", Kind::B}});
SK_RECORD(Inner) {
    r.Field("n", &Inner::n);
    r.Field("s", &Inner::s);
}
SK_RECORD(Everything) {
    r.Field("b", &Everything::b);
    r.Field("i", &Everything::i);
    r.Field("f", &Everything::f);
    r.Field("s", &Everything::s);
    r.Field("v2", &Everything::v2);
    r.Field("v3", &Everything::v3);
    r.Field("q", &Everything::q);
    r.Field("c", &Everything::c);
    r.Field("k", &Everything::k);
    r.Field("list", &Everything::list);
    r.Field("records", &Everything::records);
    r.Field("map", &Everything::map);
    r.Field("inner", &Everything::inner);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    Everything e;
    sk::JsonUtility::FromJson(sk::fuzz::Text(data, size), e, "fuzz");
    sk::JsonUtility::ToJson(e);
    return 0;
}
