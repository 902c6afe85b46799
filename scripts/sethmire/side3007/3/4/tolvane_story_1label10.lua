local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('小さくうなずくと、セスマイアさんは子ども\nみたいに顔をくしゃくしゃにして笑った。');","KWA();","NAM('$OWNER');","NAR('花びらの降りしきる中、私はその笑顔と満開\nの桜を、いつまでも見つめていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700030004()
	setupResource(a)
	startScript(b)
end
story_3300700030004()
