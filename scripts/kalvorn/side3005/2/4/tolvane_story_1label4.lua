local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('私は、ぎゅっと目を閉じた。');","KWA();","NAM('$OWNER');","NAR('手を抜いたら承知せんぞ。最初の日にそう言\nわれたのを、思い出す。');","KWA();","NAM('$OWNER');","NAR('どんな言葉が降ってきても、受け止めるしか\nない。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
