local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('ん……あと、一行……。');","KWA();","NAM('$OWNER');","NAR('寝言だ。夢の中でまで、$FIRSTNAMEちゃんは原\n稿を書いてるらしい。');","KWA();","NAM('$OWNER');","NAR('起こすのもかわいそうで、俺はしばらく戸口\nに突っ立ってた。');","KWA();","EEN('label8');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
