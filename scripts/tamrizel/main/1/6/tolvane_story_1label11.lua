local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('よかろう。四百年後の世だと、認めてやる。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは低く息を吐くと、腕を組\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('信じてもらえて、よかったです。');","KWA();","EEN('label12');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
