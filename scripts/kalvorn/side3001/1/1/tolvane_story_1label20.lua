local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_01e_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('くるりと背を向けて、$FIRSTNAMEはそれきり黙\nり込んだ。');","KWA();","NAM('カルヴォルン');","MES('ああ。……約束しよう。');","KWA();","NAM('$OWNER');","NAR('耳の先まで赤いのが、月明かりの下でもよく\n見える。');","KWA();","EEN('label21');"] ]]
function story_3300100010001()
	setupResource(a)
	startScript(b)
end
story_3300100010001()
