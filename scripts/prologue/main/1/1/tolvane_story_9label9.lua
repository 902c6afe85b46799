local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02ab_sup.png","chara/qk_02_f8a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('？？？');","MES('あいつがいるなら話は早い。で、どこにいる\nんだ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっき、物音を確かめに行くって出ていきま\nした……。');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
