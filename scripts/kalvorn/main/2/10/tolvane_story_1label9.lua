local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、隣の家の玄関が、がちゃりと音を立\nてて開いた。');","KWA();","NAM('コルダヴィル');","MES('ちょっと、こんな夜更けに何の騒ぎ？');","KWA();","EEN('label10');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
