local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('榊さんは黙って、会社のビルを見上げた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなは、本当は四百年前の人なんだ)');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
