local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g19_s001_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEが会社で困らないように、だよね。');","KWA();","NAM('オルラヴィン');","MES('昨日の騒ぎで、君の顔はもう覚えられてるだ\nろうし。');","KWA();","EEN('label9');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
