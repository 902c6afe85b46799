local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('黙って見ていたタムリゼルさんが、すっと立\nち上がった。');","KWA();","EEN('label7');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
