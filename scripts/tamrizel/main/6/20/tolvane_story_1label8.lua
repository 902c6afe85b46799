local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('この変わりように気づいているのは、我らと\n蓮司、そしてこの方だけのようです。');","KWA();","NAM('タムリゼル');","MES('町の者は皆、初めからこうであったと思うて\nおります。');","KWA();","NAM('タムリゼル');","MES('昨日までの世を覚えているのは、時を越えた\n者と、そのそばにいた者だけなのでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だから、編集長も、会社のみんなも……)');","KWA();","EEN('label9');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
