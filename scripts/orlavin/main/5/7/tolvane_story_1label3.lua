local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('金髪の女性');","MES('Then show me your proposal by noon.');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(企画書を見せろ……って、言ったのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の企画書、全部日本語で書いてあるのに)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
