// The window's error box: its text as the core words it, an OK button; the box at fault keeps
// its mark until it is changed.

const box = () => document.getElementById('ErrorBox');
let afterClose = null;

export function showError(message, focusAfter = null) {
  document.getElementById('ErrorText').textContent = message;
  afterClose = focusAfter;
  box().hidden = false;
  document.getElementById('ErrorOk').focus();
}

export function closeError() {
  box().hidden = true;
  if (afterClose) afterClose.focus();
  afterClose = null;
}

export function setUpErrorBox() {
  document.getElementById('ErrorOk').addEventListener('click', closeError);
  box().addEventListener('keydown', (event) => {
    if (event.key === 'Escape' || event.key === 'Enter') {
      event.preventDefault();
      closeError();
    }
  });
}
