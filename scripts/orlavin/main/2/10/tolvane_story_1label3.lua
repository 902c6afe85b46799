local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('はい。ありがとうございます！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(言っちゃった……。でも、胸の中がすっと\nしてる)');","KWA();","NAM('$OWNER');","NAR('編集長が席に戻ると、隣の先輩がこっそり親\n指を立ててくれた。');","KWA();","EEN('label4');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
