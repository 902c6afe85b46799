local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(一人で四人の相手をするより、味方がいて\nくれるほうが心強いかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……よろしくお願いします。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
