// vexmor lsp driven by vscode-languageserver-protocol, the protocol's own
// client library (pinned in package-lock.json): a whole editing session,
// incremental edits, pulled diagnostics, semantic tokens and their deltas, a
// cancelled request, the bad input the library lets a client send, the
// progress of a generated profile's first lint, and a client that goes away
// without shutdown.
//   node node_client.mjs VEXMOR SESSION_PROFILE
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import assert from "node:assert/strict";
import protocol from "vscode-languageserver-protocol/node.js";

const {
  createProtocolConnection, StreamMessageReader, StreamMessageWriter, CancellationTokenSource, ResponseError,
  InitializeRequest, InitializedNotification, ShutdownRequest, ExitNotification, DidOpenTextDocumentNotification,
  DidChangeTextDocumentNotification, DidCloseTextDocumentNotification, PublishDiagnosticsNotification, HoverRequest,
  CompletionRequest, DefinitionRequest, ReferencesRequest, RenameRequest, PrepareRenameRequest,
  DocumentSymbolRequest, FoldingRangeRequest, InlayHintRequest, CodeActionRequest, ErrorCodes,
  DocumentDiagnosticRequest, SemanticTokensRequest, SemanticTokensDeltaRequest, WorkDoneProgressCreateRequest,
  WorkDoneProgress, DiagnosticRefreshRequest, DidChangeWatchedFilesNotification,
} = protocol;

const [tool, sessionProfile] = process.argv.slice(2);
const deadline = setTimeout(() => { console.error("node client: the session took over 240 s"); process.exit(1); }, 240000);

// The profile the session edits; each line's number is noted where it is used.
const TEXT = readFileSync(sessionProfile, "utf8");

function start(options = []) {
  const child = spawn(tool, ["lsp", "--stdio", ...options], { stdio: ["pipe", "pipe", "inherit"] });
  const connection = createProtocolConnection(new StreamMessageReader(child.stdout), new StreamMessageWriter(child.stdin));
  const published = [];
  const waiting = [];
  connection.onNotification(PublishDiagnosticsNotification.type, (params) => {
    published.push(params);
    for (const wait of waiting.splice(0)) wait();
  });
  connection.listen();
  const exited = new Promise((resolve) => child.on("exit", (status) => resolve(status)));
  // The next diagnostics of `uri` whose version is `version`.
  async function diagnostics(uri, version) {
    for (;;) {
      const at = published.findIndex((p) => p.uri === uri && (version === undefined || p.version === version));
      if (at >= 0) return published.splice(at, 1)[0];
      await new Promise((resolve) => waiting.push(resolve));
    }
  }
  return { child, connection, published, diagnostics, exited };
}

const uri = "file:///work/profile.ini";
const doc = { uri };
const at = (line, character) => ({ textDocument: doc, position: { line, character } });

// Applies TextEdits to a text as a client does, the last first.
function applyEdits(text, edits) {
  const lines = text.split("\n");
  const offset = (p) => lines.slice(0, p.line).reduce((n, l) => n + l.length + 1, 0) + p.character;
  const sorted = [...edits].sort((a, b) => offset(b.range.start) - offset(a.range.start));
  for (const edit of sorted) text = text.slice(0, offset(edit.range.start)) + edit.newText + text.slice(offset(edit.range.end));
  return text;
}

async function expectError(promise, code, what) {
  try {
    await promise;
  } catch (error) {
    assert.ok(error instanceof ResponseError, what);
    assert.equal(error.code, code, what + ": " + error.message);
    return error;
  }
  assert.fail(what + ": no error");
}

async function session() {
  const { connection, published, diagnostics, exited } = start();
  const init = await connection.sendRequest(InitializeRequest.type, {
    processId: process.pid, rootUri: null,
    capabilities: {
      textDocument: {
        inlayHint: {}, hover: { contentFormat: ["markdown"] },
        semanticTokens: { requests: { full: { delta: true } }, tokenTypes: [], tokenModifiers: [], formats: ["relative"] },
      },
    },
  });
  const caps = init.capabilities;
  assert.deepEqual(caps.diagnosticProvider, { identifier: "vexmor", interFileDependencies: true, workspaceDiagnostics: false });
  assert.deepEqual(caps.semanticTokensProvider.full, { delta: true });
  const legend = caps.semanticTokensProvider.legend.tokenTypes;
  assert.equal(caps.positionEncoding, "utf-16");
  assert.equal(caps.documentFormattingProvider, undefined, "formatting is not offered");
  assert.equal(caps.textDocumentSync.change, 2, "incremental sync");
  await connection.sendNotification(InitializedNotification.type, {});

  await connection.sendNotification(DidOpenTextDocumentNotification.type, {
    textDocument: { uri, languageId: "ini", version: 1, text: TEXT } });
  const first = await diagnostics(uri, 1);
  const found = first.diagnostics.map((d) => `${d.code}@${d.range.start.line}:${d.range.start.character}`);
  for (const want of ["missing-office-section@3:0", "unknown-country-entry@8:32", "unknown-key@10:0"]) {
    assert.ok(found.includes(want), `diagnostic ${want} in ${found}`);
  }
  const entry = first.diagnostics.find((d) => d.code === "unknown-country-entry");
  assert.deepEqual(entry.range.end, { line: 8, character: 37 }, "the range ends with the entry");
  assert.equal(entry.severity, 1);

  // Pulled diagnostics: the published ones, then unchanged under their result id.
  const pulled = await connection.sendRequest(DocumentDiagnosticRequest.type, { textDocument: doc });
  assert.equal(pulled.kind, "full");
  assert.deepEqual(pulled.items, first.diagnostics, "the same findings pulled as published");
  const unchanged = await connection.sendRequest(DocumentDiagnosticRequest.type, {
    textDocument: doc, previousResultId: pulled.resultId });
  assert.deepEqual(unchanged, { kind: "unchanged", resultId: pulled.resultId });

  // Semantic tokens, read back as a client reads them: the section, the keys
  // read and unknown, a country in a list (not the zero-padded one), a number.
  const tokens = await connection.sendRequest(SemanticTokensRequest.type, { textDocument: doc });
  const typeAt = (data, line, character) => decodeTokens(data, legend).find((t) => t.line === line && t.character === character);
  assert.deepEqual(typeAt(tokens.data, 5, 1), { line: 5, character: 1, length: 12, type: "namespace" });
  assert.equal(typeAt(tokens.data, 9, 0).type, "property", "RegistrationLocalPhoneNumber is read");
  assert.equal(typeAt(tokens.data, 10, 0).type, "comment", "RegistrationLocalPhonNumber is no key");
  assert.deepEqual(typeAt(tokens.data, 8, 27), { line: 8, character: 27, length: 4, type: "enumMember" });
  assert.equal(typeAt(tokens.data, 8, 32), undefined, "01014 names no country");
  assert.deepEqual(typeAt(tokens.data, 9, 29), { line: 9, character: 29, length: 12, type: "number" });

  // Hover: an office, a country in a list, a key, a web address.
  const office = await connection.sendRequest(HoverRequest.type, at(1, 2));
  assert.match(office.contents.value, /Example GmbH/);
  assert.match(office.contents.value, /Germany \(1080\)/);
  assert.deepEqual(office.range, { start: { line: 1, character: 0 }, end: { line: 1, character: 6 } });
  const country = await connection.sendRequest(HoverRequest.type, at(15, 29));
  assert.match(country.contents.value, /1220 United Kingdom/);
  assert.match(country.contents.value, /Phone: 020 7946 0190 — Example Ltd\. \(United Kingdom\), local/);
  const key = await connection.sendRequest(HoverRequest.type, at(9, 5));
  assert.match(key.contents.value, /telephone number/);
  assert.match(key.contents.value, /take their entry from this office: Germany \(1080\)$/);
  const site = await connection.sendRequest(HoverRequest.type, at(19, 3));
  assert.match(site.contents.value, /Countries that get this address: Austria \(1014\), Germany \(1080\)$/);

  // Completion: keys a section lacks, countries by name, sections, offices.
  const keys = await connection.sendRequest(CompletionRequest.type, at(11, 0));
  const labels = keys.items.map((i) => i.label);
  assert.ok(labels.includes("RegistrationLocalFaxNumber") && !labels.includes("RegistrationLocalPhoneNumber"));
  assert.match(keys.items.find((i) => i.label === "RegistrationLocalFaxNumber").detail, /fax number/);
  await change(connection, 2, [{ range: range(11, 0, 11, 0), text: "RegistrationForeignCountries=Germ" }]);
  // The tokens' delta after the edit: what a full request gives.
  const delta = await connection.sendRequest(SemanticTokensDeltaRequest.type, {
    textDocument: doc, previousResultId: tokens.resultId });
  assert.ok(delta.edits, "a delta from the tokens sent");
  const full = await connection.sendRequest(SemanticTokensRequest.type, { textDocument: doc });
  assert.deepEqual(applyTokenEdits(tokens.data, delta.edits), full.data);
  assert.equal(typeAt(full.data, 11, 0).type, "property", "the key typed is read");
  const countries = await connection.sendRequest(CompletionRequest.type, at(11, 33));
  assert.deepEqual(countries.items.map((i) => [i.label, i.detail]), [["1080", "Germany"]]);
  assert.deepEqual(countries.items[0].textEdit.range, range(11, 29, 11, 33));
  await change(connection, 3, [{ range: range(11, 0, 11, 33), text: "" }]);
  const sections = await connection.sendRequest(CompletionRequest.type, (await change(connection, 4, [
    { range: range(4, 0, 4, 0), text: "[" }]), at(4, 1)));
  assert.ok(sections.items.some((i) => i.label === "OfficeParis"), "the listed office's missing section");
  await change(connection, 5, [{ range: range(4, 0, 4, 1), text: "" }]);

  // Definition and references between [Offices] and the section.
  const definition = await connection.sendRequest(DefinitionRequest.type, at(2, 1));
  assert.deepEqual(definition.range, range(12, 7, 12, 13));
  const references = await connection.sendRequest(ReferencesRequest.type, { ...at(12, 9), context: { includeDeclaration: true } });
  assert.deepEqual(references.map((l) => l.range.start.line), [2, 12]);

  // Rename both places, and refuse a name that is taken or no key.
  const prepared = await connection.sendRequest(PrepareRenameRequest.type, at(5, 9));
  assert.equal(prepared.placeholder, "Berlin");
  const renamed = await connection.sendRequest(RenameRequest.type, { ...at(5, 9), newName: "Munich" });
  assert.deepEqual(renamed.changes[uri].map((e) => [e.range.start.line, e.newText]), [[1, "Munich"], [5, "Munich"]]);
  await expectError(connection.sendRequest(RenameRequest.type, { ...at(1, 1), newName: "London" }),
    ErrorCodes.RequestFailed ?? -32803, "a name taken");
  await expectError(connection.sendRequest(RenameRequest.type, { ...at(1, 1), newName: "Mu=nich" }), -32803, "a '='");

  // The outline, folds and inlay hints.
  const symbols = await connection.sendRequest(DocumentSymbolRequest.type, { textDocument: doc });
  assert.deepEqual(symbols.map((s) => s.name), ["Offices", "OfficeBerlin", "OfficeLondon", "WebSites"]);
  assert.equal(symbols[1].children.length, 5);
  const folds = await connection.sendRequest(FoldingRangeRequest.type, { textDocument: doc });
  assert.deepEqual(folds.map((f) => [f.startLine, f.endLine]), [[0, 3], [5, 10], [12, 16], [18, 20]]);
  const hints = await connection.sendRequest(InlayHintRequest.type, { textDocument: doc, range: range(0, 0, 21, 0) });
  assert.deepEqual(hints.map((h) => h.label), ["Germany", "United Kingdom", "Germany", "Austria", "every country"]);

  // A quick fix, applied as an editor applies it, as one incremental change;
  // the fixes come with the diagnostics of the text.
  await diagnostics(uri, 5);
  const actions = await connection.sendRequest(CodeActionRequest.type, {
    textDocument: doc, range: range(8, 0, 8, 0), context: { diagnostics: [] } });
  // It gives Austria a number: not preferred, and its title says so.
  const fix = actions.find((a) => a.title.startsWith("Write 1014 for 01014"));
  assert.ok(fix, "the zero-padded identifier's fix: " + actions.map((a) => a.title));
  assert.equal(fix.title, "Write 1014 for 01014 (changes Austria's Registration phone: (none) \u2192 030 5550 181)");
  assert.equal(fix.isPreferred, false);
  const fixed = applyEdits(TEXT, fix.edit.changes[uri]);
  await change(connection, 6, fix.edit.changes[uri].map((e) => ({ range: e.range, text: e.newText })));
  const after = await diagnostics(uri, 6);
  assert.ok(!after.diagnostics.some((d) => d.code === "unknown-country-entry"), "mended");
  assert.ok(fixed.includes("=1080|1014\n"));

  // Typing, one keystroke at a time: only the last version is linted.
  const typed = "\nInstantSalesLocalCountries=1080";
  for (let i = 0; i < typed.length; i++) {
    const where = i === 0 ? [10, 40] : [11, i - 1];
    await change(connection, 7 + i, [{ range: range(...where, ...where), text: typed[i] }]);
  }
  const last = 6 + typed.length;
  const settled = await diagnostics(uri, last);
  assert.ok(settled.diagnostics.length > 0);
  assert.ok(!published.some((p) => p.uri === uri && p.version > 6 && p.version < last), "no lint mid-burst");
  const outline = await connection.sendRequest(DocumentSymbolRequest.type, { textDocument: doc });
  assert.equal(outline[1].children.at(-1).name, "InstantSalesLocalCountries", "the server's text follows the edits");

  // vexmor/showCountry: what vexmor show --json prints for the same text.
  const current = applyEdits(fixed, [{ range: range(10, 40, 10, 40), newText: typed }]);
  const folder = mkdtempSync(join(tmpdir(), "vexmor-lsp-"));
  writeFileSync(join(folder, "profile.ini"), current);
  const shown = JSON.parse(execFileSync(tool, ["show", "--json", join(folder, "profile.ini"), "1080"]));
  const answered = await connection.sendRequest("vexmor/showCountry", { textDocument: doc, country: "germany" });
  assert.deepEqual({ ...answered, profile: "" }, { ...shown, profile: "" });
  await expectError(connection.sendRequest("vexmor/showCountry", { textDocument: doc, country: "Germny" }), -32602, "no such country");

  // A cancelled request: answered as cancelled or, when it was answered
  // before the cancellation came, with its result; the server goes on.
  const source = new CancellationTokenSource();
  const cancelled = connection.sendRequest(HoverRequest.type, at(1, 2), source.token);
  source.cancel();
  try {
    const result = await cancelled;
    assert.match(result.contents.value, /Example GmbH/);
  } catch (error) {
    assert.equal(error.code, -32800, "RequestCancelled");
  }

  // The bad input a client library lets through.
  await expectError(connection.sendRequest("textDocument/hover", { textDocument: doc, position: "here" }), -32602, "a position that is no object");
  await expectError(connection.sendRequest("textDocument/hover", { textDocument: { uri: "file:///none" }, position: { line: 0, character: 0 } }), -32602, "a document not open");
  await expectError(connection.sendRequest("vexmor/noSuchThing", {}), -32601, "an unknown method");
  await connection.sendNotification(DidChangeTextDocumentNotification.type, { textDocument: { uri: "file:///none", version: 1 }, contentChanges: [{ text: "x" }] });
  const clamped = await connection.sendRequest(HoverRequest.type, at(5000, 5000));
  assert.equal(clamped, null, "past the end: clamped, nothing there");

  await connection.sendNotification(DidCloseTextDocumentNotification.type, { textDocument: doc });
  assert.deepEqual((await diagnostics(uri)).diagnostics, [], "closing clears the diagnostics");
  await connection.sendRequest(ShutdownRequest.type);
  await connection.sendNotification(ExitNotification.type);
  assert.equal(await exited, 0, "exit after shutdown: status 0");
  connection.dispose();
}

// Semantic tokens' numbers as tokens with absolute positions and type names.
function decodeTokens(data, legend) {
  const tokens = [];
  let line = 0;
  let character = 0;
  for (let i = 0; i < data.length; i += 5) {
    character = data[i] === 0 ? character + data[i + 1] : data[i + 1];
    line += data[i];
    tokens.push({ line, character, length: data[i + 2], type: legend[data[i + 3]] });
  }
  return tokens;
}

// A delta's edits applied as a client applies them, the last first.
function applyTokenEdits(data, edits) {
  const result = [...data];
  for (const edit of [...edits].sort((a, b) => b.start - a.start)) result.splice(edit.start, edit.deleteCount, ...(edit.data ?? []));
  return result;
}

// Offices with a few keys each: a profile whose first lint takes a while.
function generatedProfile(offices) {
  const parts = ["[Offices]\n"];
  for (let i = 0; i < offices; i++) parts.push(`Office${i}=\n`);
  for (let i = 0; i < offices; i++) {
    const country = 1000 + (i % 236);
    parts.push(`\n[OfficeOffice${i}]\nOffice=Office ${i}\nCountry=${country}\nRegistrationLocalCountries=${country}\n` +
      `RegistrationLocalPhoneNumber=030 5550 ${i}\nSupportForeignCountries=${1000 + ((i + 1) % 236)}\n` +
      `SupportForeignFaxNumber=030 5551 ${i}\nRegistrationLocalMailAddress=Office ${i}|@Department@|Road\n`);
  }
  return parts.join("");
}

// The first lint of a large document reports its progress, for a client that
// declares it: a token asked for, begun with the file's name, ended; no
// progress for the lints while its author types.
async function progressSession() {
  // Shown from the start, however fast this machine lints.
  const { connection, diagnostics, exited } = start(["--progress-after-ms", "0"]);
  const events = [];
  let ended;
  const end = new Promise((resolve) => { ended = resolve; });
  connection.onRequest(WorkDoneProgressCreateRequest.type, ({ token }) => {
    events.push({ kind: "create", token });
    connection.onProgress(WorkDoneProgress.type, token, (value) => {
      events.push({ ...value, token });
      if (value.kind === "end") ended();
    });
  });
  await connection.sendRequest(InitializeRequest.type, {
    processId: process.pid, rootUri: null, capabilities: { window: { workDoneProgress: true } } });
  await connection.sendNotification(InitializedNotification.type, {});
  const big = "file:///work/generated.ini";
  await connection.sendNotification(DidOpenTextDocumentNotification.type, {
    textDocument: { uri: big, languageId: "ini", version: 1, text: generatedProfile(500) } });
  await diagnostics(big, 1);
  await end;
  assert.deepEqual(events.map((e) => e.kind).filter((k) => k !== "report"), ["create", "begin", "end"], JSON.stringify(events));
  assert.ok(events.every((e) => e.token === events[0].token), "one token throughout");
  assert.equal(events[1].title, "Checking generated.ini");
  assert.match(events.at(-1).message, /^\d+ findings?$/);
  await connection.sendNotification(DidChangeTextDocumentNotification.type, {
    textDocument: { uri: big, version: 2 }, contentChanges: [{ range: range(1, 0, 1, 0), text: "Extra=\n" }] });
  await diagnostics(big, 2);
  assert.equal(events.filter((e) => e.kind === "create").length, 1, "no progress once the document was linted");
  await connection.sendRequest(ShutdownRequest.type);
  await connection.sendNotification(ExitNotification.type);
  assert.equal(await exited, 0);
  connection.dispose();
}

// A client that pulls diagnostics gets none published beside them, and is
// asked to pull again when a changed vexmor.toml changes the findings of an
// unchanged text.
async function pullSession() {
  const folder = mkdtempSync(join(tmpdir(), "vexmor-pull-"));
  const profile = join(folder, "profile.ini");
  writeFileSync(profile, TEXT);
  const own = { uri: "file://" + profile };
  const { connection, published, exited } = start();
  let refreshed;
  const refresh = new Promise((resolve) => { refreshed = resolve; });
  connection.onRequest(DiagnosticRefreshRequest.type, () => { refreshed(); return null; });
  await connection.sendRequest(InitializeRequest.type, {
    processId: process.pid, rootUri: null,
    capabilities: { textDocument: { diagnostic: {} }, workspace: { diagnostics: { refreshSupport: true } } } });
  await connection.sendNotification(InitializedNotification.type, {});
  await connection.sendNotification(DidOpenTextDocumentNotification.type, {
    textDocument: { uri: own.uri, languageId: "ini", version: 1, text: TEXT } });
  const pulled = await connection.sendRequest(DocumentDiagnosticRequest.type, { textDocument: own });
  assert.equal(pulled.kind, "full");
  assert.ok(pulled.items.some((d) => d.code === "unknown-key"), JSON.stringify(pulled.items));
  // The lint's publication would have come before the pull's answer.
  assert.equal(published.length, 0, "nothing published to a client that pulls");

  writeFileSync(join(folder, "vexmor.toml"), 'ignore = ["unknown-key"]\n');
  await connection.sendNotification(DidChangeWatchedFilesNotification.type, {
    changes: [{ uri: "file://" + join(folder, "vexmor.toml"), type: 1 }] });
  await refresh;
  const again = await connection.sendRequest(DocumentDiagnosticRequest.type, {
    textDocument: own, previousResultId: pulled.resultId });
  assert.equal(again.kind, "full", "new findings under a new result id");
  assert.notEqual(again.resultId, pulled.resultId);
  assert.ok(!again.items.some((d) => d.code === "unknown-key"), "vexmor.toml's ignore applies");
  assert.equal(published.length, 0, "nothing published after the refresh either");
  await connection.sendRequest(ShutdownRequest.type);
  await connection.sendNotification(ExitNotification.type);
  assert.equal(await exited, 0);
  connection.dispose();
}

function range(l1, c1, l2, c2) {
  return { start: { line: l1, character: c1 }, end: { line: l2, character: c2 } };
}

async function change(connection, version, contentChanges) {
  await connection.sendNotification(DidChangeTextDocumentNotification.type, { textDocument: { uri, version }, contentChanges });
}

// A client that goes away without shutdown or exit: the server ends, status 1.
async function vanishingClient() {
  const { child, connection, diagnostics, exited } = start();
  await connection.sendRequest(InitializeRequest.type, { processId: null, rootUri: null, capabilities: {} });
  await connection.sendNotification(DidOpenTextDocumentNotification.type, { textDocument: { uri, languageId: "ini", version: 1, text: TEXT } });
  await diagnostics(uri, 1);
  connection.dispose();
  child.stdin.end();
  assert.equal(await exited, 1, "no shutdown: status 1");
}

await session();
await pullSession();
await progressSession();
await vanishingClient();
clearTimeout(deadline);
console.log("node client: the session passed");
