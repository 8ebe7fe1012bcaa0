// Reading a colour table file into the colour table (command 300 of the colour-table menu).
#pragma once

// Lets the user choose a colour table file on unit 20, applies the number of colours and the
// entries it holds, reports and closes the file.
void read_colortable_file();
