local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_02e_up.png","chara/qk_02_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、私のおかず……。');","KWA();","NAM('セスマイア');","MES('……俺かよ。');","KWA();","NAM('$OWNER');","NAR('夢の中の俺は、どうやら$FIRSTNAMEちゃんのお\nかずを横取りしたらしい。');","KWA();","NAM('セスマイア');","MES('(濡れ衣だ。……いや、昨日の卵焼きは俺が\n取ったか)');","KWA();","EEN('label12');"] ]]
function story_3300100010002()
	setupResource(a)
	startScript(b)
end
story_3300100010002()
