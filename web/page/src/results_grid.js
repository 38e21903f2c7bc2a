// StringGrid1: the window's results table, its heading row and 100 rows of four cells, the texts
// exactly as the core makes them.

const ROWS = 101;
const COLUMNS = 4;
const HEADING = ['T[K]', 'EF(T)[eV]', 'n(T)', 'p(T)'];

export function createGrid(table) {
  table.replaceChildren();
  const head = table.createTHead().insertRow();
  for (const text of HEADING) {
    const cell = document.createElement('th');
    cell.textContent = text;
    head.append(cell);
  }
  const body = table.createTBody();
  for (let row = 1; row < ROWS; row++) {
    const line = body.insertRow();
    for (let column = 0; column < COLUMNS; column++) line.insertCell();
  }
}

// The rows of carrier-sweep's table text (its heading row first), a tab between the cells.
export function showTableText(table, text) {
  const lines = text.replace(/\n$/, '').split('\n');
  const rows = table.rows;
  lines.forEach((line, row) => {
    if (row >= rows.length) return;
    line.split('\t').forEach((cell, column) => {
      if (column < COLUMNS) rows[row].cells[column].textContent = cell;
    });
  });
}

// The table as carrier-sweep prints it: every row, the cells between tabs, a line each.
export function tableText(table) {
  return Array.from(table.rows, (row) => Array.from(row.cells, (cell) => cell.textContent).join('\t'))
    .join('\n') + '\n';
}

export function hasRows(table) {
  return table.rows.length > 1 && table.rows[1].cells[0].textContent !== '';
}
