local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('目を丸くしているね。電車という乗り物にも\n乗ったんだよ。');","KWA();","NAM('オルラヴィン');","MES('切符の買い方は、隣にいた小さな子に習って\nね。');","KWA();","NAM('オルラヴィン');","MES('あの子にはお礼をしなきゃ。……呆れてる？');","KWA();","EEN('label6');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
