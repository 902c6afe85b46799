local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なんだよ、助けてやろうと思ったのに。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(テレビが無事でよかった……。買い替える\nお金なんて、どこにもないもん)');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
