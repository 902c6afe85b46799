local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct05.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('雨に濡れた馬が、タムリゼルさんのほうへ、\n静かに首を差し伸べた。');","KWA();","EEN('label14');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
