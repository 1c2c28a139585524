// pictures.h - each picture family writes its files into the assets folder.
#pragma once

#include <string>

namespace artwork {

void writeBanner(const std::string& folder);
void writeSmallButtons(const std::string& folder);
void writeLargeButtons(const std::string& folder);
void writeWindowIcon(const std::string& folder);
void writeHandIcon(const std::string& folder);

}  // namespace artwork
