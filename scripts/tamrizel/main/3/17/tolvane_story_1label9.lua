local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg","chara/qk_04e_up.png","chara/qk_04_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('‥‥！');","KWA();","NAM('$OWNER');","NAR('不意に声をかけられて、タムリゼルさんの手\nからタブレットが滑り落ちた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ご、ごめんなさい！\u3000驚かせるつもりじゃな\nかったんです。');","KWA();","EEN('label10');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
