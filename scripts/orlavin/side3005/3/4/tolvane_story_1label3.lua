local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f3_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('毎晩、$FIRSTNAMEの想いを受け取る人が、羨ま\nしくて仕方なかった。');","KWA();","NAM('オルラヴィン');","MES('まさか、それが僕だなんて。$FIRSTNAMEには、\nかなわないな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかりやすかったと思いますけど……。');","KWA();","EEN('label4');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
