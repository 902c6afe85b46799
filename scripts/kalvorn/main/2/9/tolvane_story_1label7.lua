local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(馬に乗った、髪の長い男の人……。それに\n刀……)');","KWA();","NAM('$OWNER');","NAR('思い当たる人物は、一人しかいなかった。');","KWA();","EEN('label8');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
