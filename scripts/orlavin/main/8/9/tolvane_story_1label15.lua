local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct187.jpg","chara/qk_03aa_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……うん。約束したね。');","KWA();","NAM('$OWNER');","NAR('しずくの伝う額を私の額に寄せて、泣きそう\nな顔で笑う。');","KWA();","EEN('label16');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
