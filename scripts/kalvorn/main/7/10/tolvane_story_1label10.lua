local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg","chara/qk_05ea_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん。家まで送っていくよ。');","KWA();","NAM('榊');","MES('帰ったら今日はもう、何も考えずにゆっくり\n休みなさい。');","KWA();","NAM('榊');","MES('困ったら、いつでも俺を呼んで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます、榊さん。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
