local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('雨の幕を突き破るように、一頭の馬が駆けて\nきた。');","KWA();","NAM('$OWNER');","NAR('庭で暮らしていた、あの馬だった。');","KWA();","EEN('label6');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
