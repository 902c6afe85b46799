local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よう、おかえり。$FIRSTNAMEちゃん、怪我はね\nえか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、おかげさまで。セスマイアさん、さっ\nきは本当にありがとうございました。');","KWA();","EEN('label9');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
