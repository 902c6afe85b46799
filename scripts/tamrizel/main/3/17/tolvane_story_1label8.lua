local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04e_lg_m.png","chara/qk_04_f4_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('光の正体は、タブレットの画面だった。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが一人、明かりもつけずに、\nじっと見入っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん……？');","KWA();","EEN('label9');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
