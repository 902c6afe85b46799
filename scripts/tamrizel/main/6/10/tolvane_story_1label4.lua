local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ba_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('それより、蓮司から聞いたぜ。元の部署に戻\nれたんだってな。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんの顔が、ぱっと明るくなる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。今日から、また編集部です。');","KWA();","EEN('label5');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
