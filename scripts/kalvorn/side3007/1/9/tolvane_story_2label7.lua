local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('並木を抜けると、川べりの土手は花見の人で\nいっぱいだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごい人……。みんな、どこでしょう。');","KWA();","EEN('label8');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
