local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次の日の夜。会社帰りに寄り道をして、私は\n両手に紙袋を提げて帰ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(板チョコと生クリームと、ココアの粉)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(型と、ラッピングの箱も買っちゃった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなに見つからないように、こっそり部\n屋まで運ばなきゃ)');","KWA();","NAM('$OWNER');","NAR('門をくぐると、玄関の明かりはまだついてい\nた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
