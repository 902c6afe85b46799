local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('帰る手立ては己が探し出す。そう申したのは\n貴様であったな。');","KWA();","NAM('タムリゼル');","MES('はい。確かに申しました。');","KWA();","NAM('タムリゼル');","MES('書に通じた私が、手立てを探し出すと。');","KWA();","EEN('label9');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
