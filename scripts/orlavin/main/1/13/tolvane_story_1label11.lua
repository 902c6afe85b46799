local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('改めて見回すと、部屋の惨状は想像以上だっ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これ、片づけるだけで何時間かかるんだろ\nう……)');","KWA();","NAM('$OWNER');","NAR('思わず頭を抱えたその時、後ろから申し訳な\nさそうな声がした。');","KWA();","EEN('label12');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
