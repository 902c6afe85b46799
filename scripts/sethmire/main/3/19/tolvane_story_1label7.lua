local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('虹色の玉を目で追った先に、誰かが立ってい\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人……)');","KWA();","EEN('label8');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
