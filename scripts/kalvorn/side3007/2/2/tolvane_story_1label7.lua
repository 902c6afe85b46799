local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人が指さした先に、ひときわ立派な枝ぶり\nの桜が見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの桜の下に、色とりどりの旗が立ってる)');","KWA();","EEN('label8');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
