local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おかえり、$FIRSTNAME。驚いたかい？\u3000僕も、\nさっき腰を抜かしかけたよ。');","KWA();","EEN('label11');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
