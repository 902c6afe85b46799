local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('あの人は何も言わず、海へ目をそらした。');","KWA();","NAM('$OWNER');","NAR('月明かりに照らされた横顔は、少しも笑って\nいなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(昔の話をしてくれたあの夜より、もっと寂\nしそうな顔)');","KWA();","EEN('label8');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
