local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ありがとう、$FIRSTNAME。やっぱり君は、とて\nも優しい人だね。');","KWA();","NAM('オルラヴィン');","MES('芽が出たら、一番に君に見せるよ。楽しみに\nしていて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……なんだか、うまく丸め込まれちゃった\n気がする)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
