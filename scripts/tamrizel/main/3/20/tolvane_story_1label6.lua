local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct103.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('四人が並ぶと、まるで雑誌の一ページみたい\nだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(四百年前のお侍さんだなんて、誰も思わな\nいよね)');","KWA();","EEN('label7');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
