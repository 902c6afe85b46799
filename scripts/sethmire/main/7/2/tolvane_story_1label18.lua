local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('文なら、もう食卓に置いといた。');","KWA();","NAM('セスマイア');","MES('何を書いたかは……聞かねえでくれ。');","KWA();","EEN('label19');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
