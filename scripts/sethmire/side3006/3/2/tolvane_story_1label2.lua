local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s052_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よし、いいぞ。そこの太い枝に座れ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わ、高い……。');","KWA();","EEN('label3');"] ]]
function story_3300600030002()
	setupResource(a)
	startScript(b)
end
story_3300600030002()
