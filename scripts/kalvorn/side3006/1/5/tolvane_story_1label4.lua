local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('そうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。なんだか、いつもと違う人みたいで。');","KWA();","NAM('カルヴォルン');","MES('この羽織は、こおと（ｺｰﾄ）と申すものら\nしい。軽いのに、妙に暖かい。');","KWA();","EEN('label5');"] ]]
function story_3300600010005()
	setupResource(a)
	startScript(b)
end
story_3300600010005()
