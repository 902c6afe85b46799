local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s001_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('フォークで口に運ぶと、生クリームがふんわ\nりとほどけていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おいしい……。苺まで甘い)');","KWA();","EEN('label6');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
