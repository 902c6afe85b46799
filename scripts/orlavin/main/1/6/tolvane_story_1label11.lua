local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":["sound/qk_03_01_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('そうだね。でも、嵐の夜に君の家へ落ちてき\nたのは、きっと偶然じゃない。');","KWA();","NAM('$OWNER');","NAR('穏やかな声なのに、その言葉には思いがけな\nい重みがあった。');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
