// The stored save store, the preference string "data_center".
#include "FuzzSupport.h"
#include "data/TransformDictionary.h"
#include "platform/io/JsonUtility.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    sk::fuzz::Init();
    sk::Debug::Capture quiet;
    sk::TransformDictionary dictionary;
    if (sk::JsonUtility::FromJson(sk::fuzz::Text(data, size), dictionary, "data_center"))
        if (auto items = dictionary.ToDictionary()) sk::JsonUtility::ToJson(sk::TransformDictionary(*items));
    return 0;
}
