local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('土手を下りた先の住宅街に、ぶらんこがふた\nつだけの小さな公園があった。');","KWA();","NAM('$OWNER');","NAR('夕焼けの色が、少しずつ濃くなっていく。');","KWA();","NAM('$OWNER');","NAR('私たちは並んでぶらんこに腰かけ、しばらく\n黙って揺られていた。');","KWA();","EEN('label2');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
