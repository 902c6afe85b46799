local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたは、一人きりで戦に行くのではありま\nせん。');","KWA();","NAM('タムリゼル');","MES('お帰りを、ここで待っております。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(背中を押してもらったんだ。だから、きっ\nと大丈夫)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
