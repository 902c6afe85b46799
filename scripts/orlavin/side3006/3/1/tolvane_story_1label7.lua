local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました。');","KWA();","NAM('$OWNER');","NAR('けれど、どこからも返事はなく、家の中には\n人の気配がなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、みんなまだ帰っていないんだ)');","KWA();","EEN('label8');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
