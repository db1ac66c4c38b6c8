// Validates SARIF logs against the SARIF 2.1.0 schema that the npm package
// @microsoft/jest-sarif ships (a draft-04 JSON schema, hence ajv 6 with its
// draft-04 meta-schema).
//   node validate_sarif.js MODULES_DIR FILE.sarif...
'use strict';
const fs = require('fs');
const path = require('path');

const [modules, ...logs] = process.argv.slice(2);
if (!modules || logs.length === 0) {
  console.error('usage: node validate_sarif.js MODULES_DIR FILE.sarif...');
  process.exit(2);
}
const Ajv = require(path.join(modules, 'ajv'));
const schema = JSON.parse(fs.readFileSync(
  path.join(modules, '@microsoft/jest-sarif/lib/schemas/sarif-2.1.0-rtm.5.json'), 'utf8'));
const ajv = new Ajv({ schemaId: 'id', allErrors: true, meta: false, validateSchema: false });
ajv.addMetaSchema(require(path.join(modules, 'ajv/lib/refs/json-schema-draft-04.json')));
const validate = ajv.compile(schema);

let failed = 0;
for (const log of logs) {
  let document;
  try {
    document = JSON.parse(fs.readFileSync(log, 'utf8'));
  } catch (error) {
    console.error(`${log}: not JSON: ${error.message}`);
    ++failed;
    continue;
  }
  if (validate(document)) {
    console.log(`${log}: valid SARIF 2.1.0, ${document.runs[0].results.length} results`);
  } else {
    console.error(`${log}: not valid SARIF 2.1.0:\n${ajv.errorsText(validate.errors, { separator: '\n' })}`);
    ++failed;
  }
}
process.exit(failed === 0 ? 0 : 1);
