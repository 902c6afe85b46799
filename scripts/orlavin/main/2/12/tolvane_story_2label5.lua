local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、いい人なんて言われて、驚いた？');","KWA();","NAM('オルラヴィン');","MES('困った顔をしている君も、本当にかわいかっ\nたよ。');","KWA();","EEN('label6');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
