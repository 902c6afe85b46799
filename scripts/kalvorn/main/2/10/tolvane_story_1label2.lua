local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('遅いぞ、$FIRSTNAME！\u3000日が暮れて少ししたら\nと申したのは、どの口だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！？\u3000どうして外に……。');","KWA();","NAM('カルヴォルン');","MES('お前があまりに遅いゆえ、探しに出ていたと\nころだ。');","KWA();","EEN('label3');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
