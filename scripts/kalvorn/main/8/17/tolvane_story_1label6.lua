local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_01ad_up.png","chara/qk_01_f8a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……なぜだ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは刀を納め、馬から飛び降\nりて私の前に膝をついた。');","KWA();","NAM('カルヴォルン');","MES('なぜ、ここにおる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('追いかけて、きちゃいました。');","KWA();","EEN('label7');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
