local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('時計の針が、ゆっくりと進んでいく。');","KWA();","NAM('$OWNER');","NAR('ショーウインドウに映る自分の顔が、なんだ\nか落ち着かない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(マフラー、曲がってないかな)');","KWA();","EEN('label3');"] ]]
function story_3300600010008()
	setupResource(a)
	startScript(b)
end
story_3300600010008()
