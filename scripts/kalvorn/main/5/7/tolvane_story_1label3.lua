local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_01ea_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……ずるい。そんなことを言われたら、追\nい出せない)');","KWA();","EEN('label4');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
