local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('タムリゼル');","MES('お座りなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('た、タムリゼルさん？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(朝から、二人きり……)');","KWA();","EEN('label7');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
