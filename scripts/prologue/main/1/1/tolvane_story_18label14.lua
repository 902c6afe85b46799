local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_7.jpg"],"sounds":["sound/qk_04_00_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('廊下が汚れたのは、そのせいです。……申し\n訳ありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの足跡、タムリゼルさんのものだったんで\nすね……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(謝ってくれた……ちょっと意外かも)');","KWA();","NAM('$OWNER');","NAR('四人は、まるで昔からここに住んでいたかの\nような顔で、居間に陣取っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(追い出せる雰囲気じゃ、全然ない……)');","KWA();","STO('0');","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
