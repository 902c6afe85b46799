local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_sup.png","chara/qk_04_f4_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('わ、わかりまひた……。');","KWA();","NAM('$OWNER');","NAR('頬を挟まれたまま、私はこくこくと何度もう\nなずいた。');","KWA();","EEN('label13');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
