local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言うなり、セスマイアさんは私のほうへぐっ\nと身を寄せてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃっ……！\u3000ちょ、ちょっと、セスマイア\nさん！？');","KWA();","EEN('label3');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
