#pragma once

namespace sk {

// The links among the assets (a folder read under two spellings), made again in the packed
// assets: the packer keeps only what they point at.
void MakeAssetLinks(const char* assetsDir);

}  // namespace sk
