local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、夕方とは何刻のことだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('七時……じゃなくて、日が暮れて少ししたら\n帰ります。');","KWA();","EEN('label4');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
