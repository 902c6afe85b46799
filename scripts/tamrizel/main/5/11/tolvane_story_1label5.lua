local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_d_top_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('社長');","MES('$LASTNAMEさんも、名前は知っているだろう。\nこの会社を作った人だよ。');","KWA();","NAM('社長');","MES('引退してからは、どこにも顔を出さない方な\nんだが……。');","KWA();","NAM('$OWNER');","NAR('社長は震える手で封を切り、便箋に目を走ら\nせた。');","KWA();","NAM('社長');","MES('……なんと。これは、推薦状じゃないか。');","KWA();","EEN('label6');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
