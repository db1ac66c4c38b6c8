// DuckDB's import of a CSV file: every row read and typed (sample_size=-1,
// so the types come from the whole file, as fielddef-import's do) into a
// table; prints the types found.
//   node duckdb_scan.mjs FILE.csv
import { DuckDBInstance } from '@duckdb/node-api';

const path = process.argv[2];
const instance = await DuckDBInstance.create(':memory:');
const connection = await instance.connect();
await connection.run(`CREATE TABLE imported AS SELECT * FROM read_csv('${path.replaceAll("'", "''")}', sample_size = -1)`);
const described = await connection.runAndReadAll('DESCRIBE imported');
console.log(described.getRows().map((row) => `${row[0]}: ${row[1]}`).join(', '));
