local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('暗がりの中で、あの人の横顔が、窓から差し\n込む町の明かりにぼんやり浮かんでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は、どれだけの夜を、帰れない空を\n思って過ごしてきたんだろう)');","KWA();","EEN('label20');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
