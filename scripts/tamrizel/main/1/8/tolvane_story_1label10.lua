local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f20_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('ならば貴様は、いつなら戻れると言うのだ。');","KWA();","NAM('タムリゼル');","MES('今はまだ、お答えできません。ですが、必ず\n見つけ出します。');","KWA();","NAM('カルヴォルン');","MES('……必ず、だな。');","KWA();","NAM('タムリゼル');","MES('私が言葉を違えたことが、ありましたか。');","KWA();","EEN('label11');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
