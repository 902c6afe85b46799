local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":["sound/qk_04_3020_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('息を吸って、吐くときに筆を下ろします。よ\nろしいですか。');","KWA();","NAM('$OWNER');","NAR('耳のすぐ後ろで、静かな声がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('は、はい……。');","KWA();","NAM('$OWNER');","NAR('重ねられた手に導かれて、筆先がすうっと紙\nの上をすべっていく。');","KWA();","STO('0');","EEN('label16');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
