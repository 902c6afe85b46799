local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('ほら、仕事に遅れるぞ。行ってこい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。行ってきます！');","KWA();","EEN('label15');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
