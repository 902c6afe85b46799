local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_02c_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('……ははっ。やったな、跳べたじゃねえか！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('跳べ、ました……。');","KWA();","NAM('セスマイア');","MES('怪我はねえか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、平気です。セスマイアさんが、下敷き\nになってくれましたから。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
