local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_00_e1_6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('冗談のつもりはないんだけど……困ったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、どこまで本気なんだろう……)');","KWA();","EEN('label13');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
