local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの木切れ、まだ持ってたんだ……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんのおでこ、赤くなってない\nかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あとで、冷たいお茶で冷やしてあげよう)');","KWA();","EEN('label6');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
