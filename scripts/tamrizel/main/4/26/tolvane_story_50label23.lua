local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(謝らなきゃ。でも、何て言えば……)');","KWA();","NAM('$OWNER');","NAR('慌てて身を起こして頭を下げようとすると、\n危うく額がぶつかりそうになる。');","KWA();","EEN('label24');"] ]]
function story_1100040026()
	setupResource(a)
	startScript(b)
end
story_1100040026()
