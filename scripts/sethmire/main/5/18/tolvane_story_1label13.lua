local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_05ea_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('あいつは昔から、本当につらいときほど一人\nになりたがるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さん……。');","KWA();","NAM('榊');","MES('でも、君になら、きっと話す。頼んだよ、\n$LASTNAMEさん。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
