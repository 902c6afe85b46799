local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('母親に手を引かれながら、男の子は手を振っ\nて帰っていった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさんも、家に戻ってください。');","KWA();","EEN('label5');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
