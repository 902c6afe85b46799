local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('数日後の夜。夕食のあと、居間ではみんなが\nそれぞれにくつろいでいた。');","KWA();","NAM('$OWNER');","NAR('お茶を淹れていると、ソファからじっとこち\nらを見る視線に気づく。');","KWA();","EEN('label2');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
