local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('口を塞ぐ。その一言で、私の中で何かがぷつ\nりと切れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いい加減にしてください！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昨日からずっと命令ばかり。人の家に勝手に\n住みついて、刀まで振り回して！');","KWA();","EEN('label13');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
