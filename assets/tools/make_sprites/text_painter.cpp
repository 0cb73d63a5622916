/*
 * Lays out and draws text operations with two FreeType faces that stay open for the painter's
 * lifetime. The constructor opens them and wraps each for cairo; paint sets one on the context,
 * splits the text with linesOf and places each line by the font's measurements. linesOf measures
 * with whatever font the context holds, so face and size must be set before it runs.
 */
#include "text_painter.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "colour.h"

namespace tools {
namespace {

constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

// Cairo does not take ownership of the FT_Face, so it is handed back through `kept` for the
// destructor to close.
cairo_font_face_t* openFace(FT_Library library, const std::string& file, void*& kept) {
  FT_Face face = nullptr;
  const std::string path = kFontFolder + file;
  if (FT_New_Face(library, path.c_str(), 0, &face) != 0)
    throw std::runtime_error(path + ": cannot be opened (is fonts-dejavu-core installed?)");
  kept = face;
  return cairo_ft_font_face_create_for_ft_face(face, 0);
}

// Lines of `text`: its own line breaks, then words packed up to `wrap` wide.
std::vector<std::string> linesOf(cairo_t* cr, const std::string& text, double wrap) {
  std::vector<std::string> lines;
  std::istringstream paragraphs(text);
  for (std::string paragraph; std::getline(paragraphs, paragraph);) {
    // Without a wrap width the line keeps its spacing as written; the word loop below turns each
    // run of blanks into one space.
    if (wrap <= 0) {
      lines.push_back(paragraph);
      continue;
    }
    std::istringstream words(paragraph);
    std::string line;
    for (std::string word; words >> word;) {
      const std::string longer = line.empty() ? word : line + " " + word;
      cairo_text_extents_t extents;
      cairo_text_extents(cr, longer.c_str(), &extents);
      // A word wider than `wrap` gets a line of its own: the emptiness test stops a blank line
      // from being pushed before it.
      if (!line.empty() && extents.x_advance > wrap) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    // Pushes the last, unfinished line. A blank paragraph pushes an empty one, so it still takes
    // up height.
    lines.push_back(line);
  }
  if (lines.empty()) lines.push_back("");
  return lines;
}

}  // namespace

TextPainter::TextPainter() {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
  library_ = library;
  regular_ = openFace(library, "DejaVuSans.ttf", faces_[0]);
  bold_ = openFace(library, "DejaVuSans-Bold.ttf", faces_[1]);
}

// Release runs against the order of creation: the cairo faces use the FreeType faces, which in
// turn belong to the library.
TextPainter::~TextPainter() {
  cairo_font_face_destroy(regular_);
  cairo_font_face_destroy(bold_);
  for (void* face : faces_)
    if (face) FT_Done_Face(static_cast<FT_Face>(face));
  FT_Done_FreeType(static_cast<FT_Library>(library_));
}

void TextPainter::paint(cairo_t* cr, const nlohmann::json& op) const {
  const std::string text = op.at("text").get<std::string>();
  const double x = op.at("at").at(0).get<double>(), y = op.at("at").at(1).get<double>();
  const std::string align = op.value("align", "left"), valign = op.value("valign", "top");
  if (align != "left" && align != "center" && align != "right")
    throw std::invalid_argument("align must be left, center or right");
  if (valign != "top" && valign != "middle" && valign != "bottom")
    throw std::invalid_argument("valign must be top, middle or bottom");
  const Colour c = parseColour(op.value("fill", std::string("#000000")));

  cairo_save(cr);
  cairo_set_font_face(cr, face(op.value("bold", false)));
  cairo_set_font_size(cr, op.value("size", 20.0));
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const std::vector<std::string> lines = linesOf(cr, text, op.value("wrap", -1.0));
  // With a height of 24, three lines make a block of 72; for y = 100 the top is then 100, 64 or 28
  // for top, middle or bottom.
  const double block = font.height * double(lines.size());
  double top = y;
  if (valign == "middle") top = y - block / 2;
  if (valign == "bottom") top = y - block;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr, lines[i].c_str(), &extents);
    // Each line is aligned on its own by its advance: at x = 100 an advance of 40 starts at 80
    // when centred and at 60 when right-aligned.
    double left = x;
    if (align == "center") left = x - extents.x_advance / 2;
    if (align == "right") left = x - extents.x_advance;
    // Each line sits in a box of the font's height, its baseline at the ascent.
    cairo_move_to(cr, left, top + font.height * double(i) + font.ascent);
    cairo_show_text(cr, lines[i].c_str());
  }
  cairo_restore(cr);
}

}  // namespace tools
