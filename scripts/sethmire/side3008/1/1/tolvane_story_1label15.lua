local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……よし。');","KWA();","NAM('$OWNER');","NAR('しばらくして筆を置いたセスマイアさんは、\nなぜか半紙を胸元に隠した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ？\u3000見せてくれないのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よっぽど自信作なのかも)');","KWA();","EEN('label16');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
