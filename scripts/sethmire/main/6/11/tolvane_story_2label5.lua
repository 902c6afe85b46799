local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct223.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、窓の外の景色が、ぐにゃりと歪ん\nだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","EEN('label6');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
