local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAME、それで会社のほうはどうだったん\nだよ？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('コラム、次の号に載せてもらえることになり\nました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、次の回も書いていいそうです。');","KWA();","EEN('label12');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
