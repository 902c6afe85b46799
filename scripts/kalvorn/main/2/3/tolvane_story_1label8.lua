local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あれは、その……カルヴォルンさんが少し機\n嫌を損ねただけで……。');","KWA();","NAM('タムリゼル');","MES('怒っただけ、ですか。ならばなぜ、あなたは\n今もそのように顔を赤らめているのです。');","KWA();","EEN('label9');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
