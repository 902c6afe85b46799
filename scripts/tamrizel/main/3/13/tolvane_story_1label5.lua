local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いいえ。手立てを探すと申したのは私です。\nその務めは、私が負います。');","KWA();","NAM('タムリゼル');","MES('我らの殿が生きておられるなら、一日も早く\nおそばへ戻らねばなりません。');","KWA();","NAM('$OWNER');","NAR('顔を上げたタムリゼルさんの目には、少しの\n迷いもなかった。');","KWA();","EEN('label6');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
