local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そして君は、この国の姫君。僕たちは、嵐で\n遥々ここまで流されてきたわけだ。');","KWA();","EEN('NULL');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
