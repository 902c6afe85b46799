local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('一歩踏み出されて、私は玄関の壁際まで追い\n詰められる。');","KWA();","NAM('$OWNER');","NAR('逃げ場はない。見上げた先で、鋭い瞳が私を\n射抜いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(斬られる……！)');","KWA();","EEN('label16');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
