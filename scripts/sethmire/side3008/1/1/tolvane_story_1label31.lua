local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……できた！');","KWA();","NAM('$OWNER');","NAR('絵の隣には、何行かの文字が書き添えられて\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どんなことを書いてくれたんだろう)');","KWA();","EEN('label32');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
