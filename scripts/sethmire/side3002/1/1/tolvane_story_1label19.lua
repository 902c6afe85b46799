local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('観念したのか、布団の山からようやく\n$FIRSTNAMEちゃんの頭がのぞいた。');","KWA();","NAM('セスマイア');","MES('やっと起きたか、$FIRSTNAMEちゃん。おはよう\nさん。');","KWA();","EEN('label20');"] ]]
function story_3300200010002()
	setupResource(a)
	startScript(b)
end
story_3300200010002()
