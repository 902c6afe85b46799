local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今、地面が揺れた……？)');","KWA();","NAM('$OWNER');","NAR('一瞬、庭の木々がぐにゃりと歪んで見えた。\n気がつくと、榊さんの腕に支えられていた。');","KWA();","EEN('label2');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
