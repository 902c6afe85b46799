local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct51.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('大丈夫。……大丈夫、だから。');","KWA();","NAM('$OWNER');","NAR('自分に言い聞かせるように呟いて、最後の一\n枚に手を伸ばした時だった。');","KWA();","NAM('$OWNER');","NAR('編集部の入り口のほうが、急にざわめき始め\nた。');","KWA();","EEN('label2');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
