local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夕日に染まった川沿いの土手を、私たちは並\nんで歩いた。');","KWA();","NAM('$OWNER');","NAR('手をつないだまま、セスマイアさんは何も聞\nいてこない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……夕焼け、きれいですね。');","KWA();","EEN('label2');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
