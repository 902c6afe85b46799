local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_03ac_up.png","chara/qk_03_f4a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('家主さんのところ、じゃないかな。');","KWA();","NAM('オルラヴィン');","MES('今夜は遅くまで仕事だって、言っていたから\nね。');","KWA();","EEN('label10');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
