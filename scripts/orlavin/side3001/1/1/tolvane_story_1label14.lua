local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(だめだよ。見るだけって決めたじゃないか)');","KWA();","NAM('$OWNER');","NAR('そう言い聞かせたのに、気づけば僕は、\n$FIRSTNAMEの隣に体を横たえていた。');","KWA();","EEN('label15');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
