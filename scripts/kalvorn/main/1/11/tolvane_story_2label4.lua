local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_4.jpg"],"sounds":["sound/qk_01_01_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('お前は俺の側仕えだ。俺の許しなく死ぬこと\nはならぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……勝手なことばかり言わないでください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なのに、どうしてこんなに胸が痛いの……)');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
