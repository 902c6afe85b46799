local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうぞ。よろしければ、この場で包みを開け\nてごらんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これ……櫛、ですか？');","KWA();","NAM('$OWNER');","NAR('包みの中から出てきたのは、梅の花が彫られ\nた小さな木の櫛だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(きれい……)');","KWA();","EEN('label2');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
